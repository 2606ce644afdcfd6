#!/usr/bin/env python3
"""Generates the text data of the sample installation in sample-installation/settings/.

    python3 tools/sample_data/generate.py [--duno-cli build/bin/duno-cli]

Writes the element catalogue, the module file and diameter list of every line, the reduction
lists, the sample part of the installation settings and the list of element pictures that
tools/render_pictures draws. The output is deterministic: running it twice gives the same files.
With --duno-cli it also makes the sample quotations of sample-installation/ponuky/ with that
build of the command-line tool (quotations.py).
"""

from __future__ import annotations

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import ceramic  # noqa: E402
import stainless  # noqa: E402
from core import REPO, SETTINGS, Catalogue, read_dn_columns, write_text  # noqa: E402

SETTINGS_MARK = "# --- Údaje ukážkovej inštalácie: generuje tools/sample_data/generate.py ---"
WEB = "https://www.duno-plus.example"
FOOTER_ADDRESS = "DUNO Plus s.r.o., Komínová 12, 010 01 Žilina, Slovenská republika"
FOOTER_CONTACT = "tel.: +421 900 000 000, e-mail: info@duno-plus.example, www.duno-plus.example"
PRINT_LOGO = r"obr\DUNO logo.bmp"
PROGRAM_VERSION = "1,0"     # compared as a number in the user's format (decimal comma)
DATA_VERSION = "2026.12"    # shown only

RVQ_PRESSED = range(80, 251)     # pressed reductions: up to DN 250
RVQ_SEGMENTED = range(200, 501)  # segmented reductions: DN 200 and more


def settings_lines(fixed: dict) -> list[str]:
    def codes(values: list[str]) -> str:
        return ";".join(values)
    by_dn = fixed["prvok_BRIO_VELOR_podla_DN"]
    return [
        SETTINGS_MARK,
        "# Predpony kódov redukcií (BQX 3 znaky, RVQ 2 znaky): predpona + z DN + \"/\" + na DN + \" - \" + typ",
        f"predpona_redukcie_BQX={stainless.PREFIX_BQX}",
        f"predpona_redukcie_RVQ={stainless.PREFIX_RVQ}",
        "# Prvky pridávané k protidažďovej manžete (A: ZENTA, FLAV, ZENTA-FLAV, BRIO VELOR; B: BRIO)",
        f"prvok_k_manzete_A={fixed['prvok_k_manzete_A']}",
        f"prvok_k_manzete_B={fixed['prvok_k_manzete_B']}",
        "# Príslušenstvo ZENTA LUXA pridávané vždy so skupinou Príslušenstvo ku komínu",
        f"prvok_prislusenstva_LUXA={fixed['prvok_prislusenstva_LUXA']}",
        "# Spoločné prvky oboch prieduchov dvojprieduchového komína (kódy oddelené \";\")",
        f"dvojprieduch_prvky_AB={codes(fixed['dvojprieduch_prvky_AB'])}",
        "# Spoločný prvok, ktorý pri rôznych svetlostiach berie 250 mm v každom prieduchu",
        f"dvojprieduch_prvok_AB_250={fixed['dvojprieduch_prvok_AB_250']}",
        "# Prvky prieduchu FLAV kombinovaného komína ZENTA-FLAV",
        f"kombinovany_prvky_prieduchu_B={codes(fixed['kombinovany_prvky_prieduchu_B'])}",
        "# Krátka vložka BRIO VELOR podľa svetlosti (DN:kód oddelené \";\")",
        "prvok_BRIO_VELOR_podla_DN=" + ";".join(f"{dn}:{code}" for dn, code in by_dn.items()),
        "# Prvky tlačené v bežných metroch (\" m\" namiesto \" ks\")",
        f"Kody_beznych_metrov={codes(fixed['Kody_beznych_metrov'])}",
        "# Päta tlačenej ponuky: adresa a kontakt výrobcu; logo v hlavičke stránky",
        f"paticka_adresa={FOOTER_ADDRESS}",
        f"paticka_kontakt={FOOTER_CONTACT}",
        f"logo_tlace={PRINT_LOGO}",
    ]


def update_settings(fixed: dict) -> None:
    """Keeps every line above the generated block (other keys of the installation) as it is."""
    path = SETTINGS / "instalacia.txt"
    kept: list[str] = []
    if path.exists():
        for line in path.read_bytes().decode("cp1250").splitlines():
            if line == SETTINGS_MARK:
                break
            if line.startswith("web_adresa="):
                line = f"web_adresa={WEB}"
            kept.append(line)
    while kept and not kept[-1]:
        kept.pop()
    write_text(path, kept + settings_lines(fixed))


def main() -> None:
    dn_table = read_dn_columns()
    cat = Catalogue()
    modules = stainless.build(cat, dn_table)
    ceramic_modules, fixed = ceramic.build(cat, dn_table)
    modules += ceramic_modules

    write_text(SETTINGS / "databaza.csv", cat.lines())
    for mod in modules:
        write_text(SETTINGS / f"{mod.line}.csv", mod.lines())
    for line, cols in dn_table.items():
        write_text(SETTINGS / f"DN_{line}.txt", [text for text, _ in cols])

    bqx = [t for t, _ in dn_table["BQX"]]
    write_text(SETTINGS / "bqx red dn3.txt", [f"{d}/{int(d) + 50}" for d in bqx])
    rvq = [t for t, _ in dn_table["RVQ"]]
    write_text(SETTINGS / "rvq red dn3 R.txt", [d for d in rvq if int(d) in RVQ_PRESSED])
    write_text(SETTINGS / "rvq red dn3 S.txt", [d for d in rvq if int(d) in RVQ_SEGMENTED])
    write_text(SETTINGS / "rvq red dn3 .txt", rvq)

    update_settings(fixed)
    write_text(SETTINGS / "ver_duno.dpx", [PROGRAM_VERSION])
    write_text(SETTINGS / "ver_dat.dpx", [DATA_VERSION])

    pictures = sorted({el.picture for el in cat.items.values() if el.picture})
    manifest = REPO / "tools/render_pictures/element_pictures.txt"
    manifest.parent.mkdir(parents=True, exist_ok=True)
    manifest.write_text("".join(p + "\n" for p in pictures), encoding="utf-8")
    print(f"{len(cat.items)} elements, {len(modules)} module files, {len(pictures)} element pictures")
    if len(sys.argv) == 3 and sys.argv[1] == "--duno-cli":
        import quotations
        quotations.build(sys.argv[2])
    elif len(sys.argv) > 1:
        raise SystemExit("usage: generate.py [--duno-cli PATH]")


if __name__ == "__main__":
    main()
