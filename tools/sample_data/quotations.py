"""The sample quotations in sample-installation/ponuky/, made by duno-cli from the sample data.

    python3 tools/sample_data/generate.py --duno-cli build/bin/duno-cli

Each quotation is built by `duno-cli zostava … --ulozit` on a temporary copy of the sample
installation (its logs stay out of the repository), its dates are set to a fixed day so the
files do not change from run to run, and it is read back by `duno-cli ponuka`.
"""

from __future__ import annotations

import shutil
import subprocess
import tempfile
from pathlib import Path

from core import REPO

PONUKY = REPO / "sample-installation" / "ponuky"
DATES = {"datum_dna": "1.12.2026", "datum_platnosti": "1.1.2027"}

# File name and the options of `duno-cli zostava`; docs/cli.md uses the first one.
QUOTATIONS = [
    ("RVQ 150 s dopravou", ["--tlacidlo", "TL_rvq", "--dn", "150", "--vyska", "8",
                   "--text", "SU_doprava=40"]),
    ("ZENTA 160 rodinný dom", ["--tlacidlo", "TL_ZENTA", "--dn", "160", "--vyska", "8",
                               "--text", "CB_nadstresna1=200"]),
    ("BQX 150 s redukciou", ["--tlacidlo", "TL_bqx", "--dn", "150", "--vyska", "8",
                             "--klik", "d_Redukcie", "--text", "dCB_RTYP=I",
                             "--text", "dR_DN3=300/350", "--klik", "d_red1"]),
]


def fix_dates(path: Path) -> None:
    """Sets the creation and validity dates of a saved quotation (its key-value rows)."""
    data = path.read_bytes().decode("cp1250")
    lines = data.split("\r\n")
    rows = {}
    for line in lines:
        parts = line.split("|", 2)
        if len(parts) == 3 and parts[0] == "2" and parts[2] in DATES:
            rows[parts[1]] = DATES[parts[2]]
    if set(rows.values()) != set(DATES.values()):
        raise SystemExit(f"{path.name}: the date rows were not found")
    out = []
    for line in lines:
        parts = line.split("|", 2)
        if len(parts) == 3 and parts[0] == "3" and parts[1] in rows:
            line = f"3|{parts[1]}|{rows[parts[1]]}"
        out.append(line)
    path.write_bytes("\r\n".join(out).encode("cp1250"))


def build(cli: str) -> None:
    with tempfile.TemporaryDirectory(prefix="duno_sample_") as tmp:
        inst = Path(tmp) / "instalacia"
        for old in PONUKY.glob("*.dcx"):
            old.unlink()
        # The quotation number counts the files in ponuky: every file is made as the first.
        shutil.copytree(REPO / "sample-installation", inst)
        for name, options in QUOTATIONS:
            target = PONUKY / f"{name}.dcx"
            subprocess.run([cli, "--cesta", str(inst), "zostava", *options, "--ulozit", str(target)],
                           check=True, stdout=subprocess.DEVNULL)
            fix_dates(target)
            backup = target.with_name(target.name + ".bak")
            if backup.exists():
                backup.unlink()
            subprocess.run([cli, "--cesta", str(inst), "ponuka", str(target)], check=True,
                           stdout=subprocess.DEVNULL)
    print(f"{len(QUOTATIONS)} sample quotations in {PONUKY.relative_to(REPO)}")
