"""Ceramic lines: the block lines ZENTA, ZENTA LUXA, BRIO, BRIO VELOR, FLAV, ZENTA-FLAV and
KAMIR.

Height values: A (field 22) is the flue liner stack, B (field 23) the stack of the second flue,
C (field 24) the block stack. Every element of one flue carries its diameter in fields 6 and 7
and its height in both A and B, so the flue separation keeps it in the stack of its own flue
only; the elements both flues share are listed in the installation settings."""

from __future__ import annotations

from core import Catalogue, Element, Module, money, num

G_BLOCK, G_LINER, G_INS, G_BASE, G_CONN, G_TOP, G_ACC, G_MAT = (
    "Tvárnice", "Vložky", "Izolácia", "Založenie", "Napojenie", "Ústie", "Príslušenstvo", "Materiál")

ZENTA_DESC = ("Univerzálny keramický komínový systém ZENTA s izolovanou keramickou vložkou "
              "pre všetky druhy palív.")


class Maker:
    """Creates the elements of one line, one code per element."""

    def __init__(self, cat: Catalogue, line: str, lc: str, family: str, material: str, ref: float = 160):
        self.cat, self.line, self.lc, self.family, self.material, self.ref = cat, line, lc, family, material, ref

    def flue(self, tcode: str, d: int, name: str, price: float, weight: float, kind: str, group: str,
             h: int = 0, scale: float = 1.0, **kw) -> str:
        """An element of one flue of diameter d (height h in both stacks A and B)."""
        ratio = d / self.ref
        return self.cat.add(Element(
            line=self.line, group=group, code=f"{self.lc}-{tcode}-{d}", name=name.replace("{d}", str(d)),
            price=money(price * ratio ** scale), weight=round(weight * ratio ** min(scale, 1.0), 2),
            desc=kw.pop("desc", self.material), dn1=str(d), dn2=str(d), material=self.material,
            picture=self.pic(kind), a=h, b=h, **kw))

    def plain(self, tcode: str, name: str, price: float, weight: float, kind: str, group: str,
              dn: str = "", **kw) -> str:
        """An element that belongs to no single flue."""
        return self.cat.add(Element(
            line=self.line, group=group, code=f"{self.lc}-{tcode}", name=name, price=money(price),
            weight=weight, desc=kw.pop("desc", self.material if group in (G_BLOCK, G_BASE, G_TOP) else ""),
            dn1=dn, material=kw.pop("material", self.material if group in (G_BLOCK, G_TOP) else ""),
            picture=self.pic(kind), **kw))

    def pic(self, kind: str) -> str:
        return kind[1:] + ".jpg" if kind.startswith("=") else f"{self.family}_{kind}.jpg"


def values(mod: Module, col: int, c64: float, c65: float, c66: float) -> None:
    mod.put(64, col, num(c64), "tmel kg/m")
    mod.put(65, col, num(c65), "malta kg/m")
    mod.put(66, col, num(c66), "kartuše ks/10 m")


# Consumption per metre of one flue: acid-proof putty (kg), mortar (kg), cartridges per 10 m.
ZENTA_USE = {140: (0.5, 9, 3), 160: (0.6, 10, 4), 180: (0.7, 11, 4), 200: (0.8, 12, 5), 250: (1.0, 16, 6),
             300: (1.2, 19, 7)}


def shared_materials(m: Maker, mod: Module, col: int, cladding: str, cladding_shaft: str | None,
                     size: str, cover: str, vent: bool) -> None:
    """Mortar, putty, label, cover and the roof-part cladding of a block line."""
    mod.put(63, col, m.plain("BET", "Zálievkový betón 25 kg", 6.9, 25, "=vrece", G_MAT), "d_prisl8", "0")
    mod.put(67, col, m.plain("MAL", f"Murovacia malta {m.line} 25 kg", 8.9, 25, "=vrece", G_MAT),
            "d_uzaver_izo2", "1")
    mod.put(70, col, m.plain("TM3", "Kyselinovzdorný tmel 3 kg", 18.5, 3, "=tmel", G_MAT), "d_uzaver_izo1", "1")
    mod.put(77, col, m.plain("TMK", "Kyselinovzdorný tmel v kartuši 310 ml", 12.9, 0.45, "=silikon", G_MAT),
            "d_prisl6", "0")
    mod.put(72, col, cover, "d_prisl1", "1")
    mod.put(75, col, m.plain("STI", "Štítok komína", 4.5, 0.05, "=stitok", G_ACC), "d_prisl4", "1")
    for row, (t, what, price) in zip((78, 79, 80), (("L", "lícová tehla", 14), ("KH", "klinker hladký", 19),
                                                  ("KR", "klinker rustikálny", 22))):
        mod.put(row, col, m.plain(f"OB{cladding}-{t}", f"Obklad nadstrešnej časti {size} – {what} (1 rad)",
                                  price * {"5": 1.35, "2": 1.6}.get(cladding[:1], 1.0), 9.5, "=obklad", G_ACC),
                f"d_prisl{ {78: 2, 79: 3, 80: 7}[row] }", "0")
        if cladding_shaft:
            mod.put(row + 3, col, m.plain(f"OB{cladding_shaft}-{t}",
                                          f"Obklad nadstrešnej časti {size} so šachtou – {what} (1 rad)",
                                          price * 1.3, 12, "=obklad", G_ACC),
                    f"d_prisl{ {78: 2, 79: 3, 80: 7}[row] } (šachta)", "0")
    if vent:
        mod.put(68, col, m.plain("VMV", "Vetracia mriežka šachty – prívod vzduchu", 14, 0.4, "=mriezka", G_ACC),
                "d_rura1000meranie", "0")
        mod.put(71, col, m.plain("VMO", "Vetracia mriežka šachty – výstup, nerez", 19, 0.5, "=mriezka", G_ACC),
                "d_rura_nastavitelna", "0")


SECOND_FLUE = {"d_napo45": "d_napo45_2", "d_napo90": "d_napo90_2", "d_dvierkovy_diel": "d_dvierkovy_diel2",
               "d_miska1": "d_miska_2", "d_Meidinger": "d_Meidinger2", "d_kominove_ustie": "d_kominove_ustie2",
               "d_izo_z45": "d_izo_z452", "d_izo_z90": "d_izo_z902", "dRura_500mm": "d_rura2"}


def zenta_flue(m: Maker, mod: Module, col: int, d: int, second: bool) -> None:
    """The elements of one ZENTA flue; rows of the second flue when second is set."""
    def row(first: int, other: int) -> int:
        return other if second else first

    def put(r: int, code: str, label: str, mark: str) -> None:
        mod.put(r, col, code, SECOND_FLUE.get(label, label) if second else label, mark)
    if not second:
        mod.put(15, col, m.flue("VL", d, "Keramická vložka ZENTA DN{d}, 1000 mm", 32, 12.5, "vlozka", G_LINER,
                                h=1000, scale=1.2), "dRura_500mm", "1")
        mod.put(9, col, zenta_insulation(m, d), "dRura_1000mm", "1")
    else:
        mod.put(16, col, m.flue("VL", d, "Keramická vložka ZENTA DN{d}, 1000 mm", 32, 12.5, "vlozka", G_LINER,
                                h=1000, scale=1.2), "d_rura2", "1")
        mod.put(10, col, zenta_insulation(m, d), "d_izo2", "1")
    put(row(18, 19), m.flue("P45", d, "Pripojovací diel ZENTA 45° DN{d}", 52, 9, "pripojovaci45",
                                     G_CONN, h=330, scale=1.1), "d_napo45", "1")
    put(row(20, 21), m.flue("P90", d, "Pripojovací diel ZENTA 90° DN{d}", 46, 8, "pripojovaci90",
                                     G_CONN, h=330, scale=1.1), "d_napo90", "1")
    put(row(23, 24), m.flue("CD", d, "Čistiaci diel ZENTA DN{d}", 42, 7.5, "cistiaci_diel", G_CONN,
                                     h=330, scale=1.1), "d_dvierkovy_diel", "1")
    put(row(25, 26), m.flue("KM", d, "Kondenzátna miska ZENTA DN{d} s odtokom", 14, 2.5, "miska",
                                     G_BASE, h=100), "d_miska1", "1")
    put(row(34, 35), m.flue("MH", d, "Meidingerova hlavica ZENTA DN{d}", 79, 3.2, "meidinger", G_TOP,
                                     scale=0.8), "d_Meidinger", "0")
    put(row(36, 37), m.flue("UK", d, "Kónus ústia vložky ZENTA DN{d}", 35, 2.8, "ustie", G_TOP,
                                     scale=0.8), "d_kominove_ustie", "1")
    put(row(55, 56), m.flue("IP45", d, "Izolácia pripojovacieho dielu ZENTA 45° DN{d}", 9.5, 0.4,
                                     "izolacia_pripoj", G_INS, scale=0.6), "d_izo_z45", "1")
    put(row(57, 58), m.flue("IP90", d, "Izolácia pripojovacieho dielu ZENTA 90° DN{d}", 9.5, 0.4,
                                     "izolacia_pripoj", G_INS, scale=0.6), "d_izo_z90", "1")


def zenta_insulation(m: Maker, d: int) -> str:
    if d == 300:  # counted in centimetres of the liner stack
        return m.flue("IZ", d, "Izolácia vložky ZENTA DN{d} (1 cm výšky)", 0.19, 0.02, "izolacia", G_INS,
                      scale=0.0, desc="Minerálna izolácia, cena za 1 cm výšky prieduchu")
    return m.flue("IZ", d, "Izolačná polškrupina ZENTA DN{d}, 333 mm", 2.6, 0.35, "izolacia", G_INS)


def zenta(cat: Catalogue, cols: list[tuple[str, int]]) -> Module:
    m = Maker(cat, "ZENTA", "ZEN", "zenta", "ľahčený betón, keramická vložka, minerálna izolácia")
    mod = Module("ZENTA", cols, ZENTA_DESC)
    for text, col in cols:
        mod.put(3, col, "ZENTA", "názov systému")
        if len(text) == 3:
            d = int(text)
            fam = "36" if d <= 200 else "50"
            size = "36/36" if d <= 200 else "50/50"
            mod.put(4, col, text, "DN I")
            if d == 300:
                block = m.plain("T50N", "Komínová tvárnica ZENTA 50/50 nízka, výška 240 mm", 24, 29,
                                "tvarnica", G_BLOCK, c=240)
            else:
                block = m.plain(f"T{fam}", f"Komínová tvárnica ZENTA {size}", 18.5 if fam == "36" else 29,
                                23 if fam == "36" else 38, "tvarnica", G_BLOCK, c=333)
            mod.put(6, col, block, "dRura_250mm / d_tvarXX", "1")
            shaft = d <= 200
            if shaft:
                mod.put(7, col, m.plain("T36S", "Komínová tvárnica ZENTA 36/50 s vetracou šachtou", 26, 32,
                                        "tvarnica_sachta", G_BLOCK, c=333), "dRura_250mm (šachta)", "1")
                mod.put(41, col, m.plain("PM36S", "Protidažďová manžeta ZENTA 36/50 so šachtou", 59, 3.4,
                                         "=manzeta", G_TOP), "d_protidazdova_manzeta (šachta)", "1")
            zenta_flue(m, mod, col, d, second=False)
            mod.put(13, col, m.plain(f"ZD{fam}", f"Betónová základová doska ZENTA {size}", 29 if fam == "36" else 42,
                                     31, "=zakl_doska", G_BASE), "d_konzola", "0")
            mod.put(14, col, m.plain(f"VD{fam}", f"Vynášacia doska ZENTA {size}", 48 if fam == "36" else 66, 36,
                                     "=zakl_doska", G_BASE), "d_vynasaci_diel", "0")
            mod.put(22, col, m.plain("NK", "Zberná nádoba kondenzátu ZENTA", 24, 1.2, "=nadoba", G_BASE),
                    "d_jimkaflav", "0")
            mod.put(27, col, m.plain(f"DV{fam}", f"Komínové dvierka ZENTA {size}", 38 if fam == "36" else 52, 4.5,
                                     "=dvierka", G_CONN), "d_dvierka", "1")
            mod.put(40, col, m.plain(f"PM{fam}", f"Protidažďová manžeta ZENTA {size}", 48 if fam == "36" else 66,
                                     2.9, "=manzeta", G_TOP), "d_protidazdova_manzeta", "1")
            cover = m.plain(f"KD{fam}", f"Krycia doska ZENTA {size}", 62 if fam == "36" else 84, 38,
                            "=krycia_doska", G_TOP)
            mod.put(76, col, m.plain(f"STR{fam}", f"Komínová strieška nerezová ZENTA {size}",
                                     69 if fam == "36" else 89, 4.0, "=strieska", G_ACC), "d_prisl5", "0")
            shared_materials(m, mod, col, fam, "36S" if shaft else None, f"ZENTA {size}", cover, vent=shaft)
            values(mod, col, *ZENTA_USE[d])
        else:
            d1, d2 = int(text[:3]), int(text[3:])
            mod.put(4, col, str(d1), "DN I")
            mod.put(5, col, str(d2), "DN II")
            big = max(d1, d2) > 180
            size = "40/74" if big else "36/66"
            mod.put(6, col, m.plain("T2-40" if big else "T2-36",
                                    f"Komínová tvárnica ZENTA II {size} dvojprieduchová", 35 if big else 31,
                                    46 if big else 40, "tvarnica2", G_BLOCK, c=333), "dRura_250mm / d_tvarXX", "1")
            zenta_flue(m, mod, col, d1, second=False)
            if d1 != d2:
                zenta_flue(m, mod, col, d2, second=True)
            else:  # the same elements serve the second flue; its liners come with the first flue's
                for r in (19, 21, 24, 26, 35, 37, 56, 58):
                    mod.put(r, col, mod.cells[(r - 1, col)], SECOND_FLUE.get(mod.labels[r - 1], ""), mod.marks[r - 1])
            mod.put(13, col, m.plain("2ZD", "Základová doska ZENTA II", 39, 45, "=zakl_doska", G_BASE, a=150, b=150),
                    "d_konzola", "0")
            mod.put(14, col, m.plain("2VD", "Vynášacia doska ZENTA II", 64, 52, "=zakl_doska", G_BASE),
                    "d_vynasaci_diel", "0")
            mod.put(22, col, m.plain("NK", "Zberná nádoba kondenzátu ZENTA", 24, 1.2, "=nadoba", G_BASE),
                    "d_jimkaflav", "0")
            door = m.plain("DV36", "Komínové dvierka ZENTA 36/36", 38, 4.5, "=dvierka", G_CONN)
            mod.put(27, col, door, "d_dvierka", "1")
            mod.put(28, col, door, "d_dvierka2", "1")
            mod.put(29, col, m.plain("2PV", "Podstavec vložiek ZENTA II", 34, 6, "=podstavec", G_BASE, a=150, b=150),
                    "d_predlz3", "1")
            mod.put(40, col, m.plain("2PM", "Protidažďová manžeta ZENTA II", 69, 4.2, "=manzeta", G_TOP, a=150, b=150),
                    "d_protidazdova_manzeta", "1")
            cover = m.plain("2KD", "Krycia doska ZENTA II", 89, 62, "=krycia_doska", G_TOP, a=150, b=150)
            mod.put(76, col, m.plain("STR2", "Komínová strieška nerezová ZENTA II", 99, 6.1, "=strieska", G_ACC),
                    "d_prisl5", "0")
            shared_materials(m, mod, col, "2-40" if big else "2-36", None, f"ZENTA II {size}", cover, vent=False)
            u1, u2 = ZENTA_USE[d1], ZENTA_USE[d2]
            values(mod, col, u1[0] + u2[0], max(u1[1], u2[1]) + 6, u1[2] + u2[2])
    return mod


def simple_block_line(cat: Catalogue, line: str, lc: str, family: str, cols: list[tuple[str, int]],
                      description: str, block: tuple[str, str, float, float, int, str], liner_name: str,
                      liner_price: float, liner_a: int, insulation: tuple[str, str, float, float] | None,
                      material: str) -> tuple[Module, Maker]:
    """ZENTA LUXA, BRIO and BRIO VELOR: one flue of 160, 180 or 200 mm in one block size."""
    m = Maker(cat, line, lc, family, material)
    mod = Module(line, cols, description)
    for text, col in cols:
        d = int(text)
        mod.put(3, col, line, "názov systému")
        mod.put(4, col, text, "DN I")
        tcode, bname, bprice, bweight, bheight, size = block
        mod.put(6, col, m.plain(tcode, bname, bprice, bweight, "tvarnica", G_BLOCK, c=bheight),
                "dRura_250mm / d_tvarXX", "1")
        mod.put(15, col, m.flue("VL", d, liner_name, liner_price, 12.5, "vlozka", G_LINER, h=liner_a, scale=1.2),
                "dRura_500mm", "1")
        if insulation:
            icode, iname, iprice, iweight = insulation
            if "{d}" in iname:
                mod.put(9, col, m.flue(icode, d, iname, iprice, iweight, "izolacia", G_INS), "dRura_1000mm", "1")
            else:
                mod.put(9, col, m.plain(icode, iname, iprice, iweight, "=kolik", G_MAT), "dRura_1000mm", "1")
        mod.put(18, col, m.flue("P45", d, f"Pripojovací diel {line} 45° DN{{d}}", 54, 9, "pripojovaci45", G_CONN,
                                h=330, scale=1.1), "d_napo45", "1")
        mod.put(20, col, m.flue("P90", d, f"Pripojovací diel {line} 90° DN{{d}}", 48, 8, "pripojovaci90", G_CONN,
                                h=330, scale=1.1), "d_napo90", "1")
        mod.put(23, col, m.flue("CD", d, f"Čistiaci diel {line} DN{{d}}", 44, 7.5, "cistiaci_diel", G_CONN,
                                h=330, scale=1.1), "d_dvierkovy_diel", "1")
        mod.put(25, col, m.flue("KM", d, f"Kondenzátna miska {line} DN{{d}} s odtokom", 15, 2.5, "miska", G_BASE,
                                h=100), "d_miska1", "1")
        mod.put(34, col, m.flue("MH", d, f"Meidingerova hlavica {line} DN{{d}}", 82, 3.2, "meidinger", G_TOP,
                                scale=0.8), "d_Meidinger", "0")
        mod.put(36, col, m.flue("UK", d, f"Kónus ústia vložky {line} DN{{d}}", 36, 2.8, "ustie", G_TOP,
                                scale=0.8), "d_kominove_ustie", "1")
        mod.put(55, col, m.flue("IP45", d, f"Izolácia pripojovacieho dielu {line} 45° DN{{d}}", 9.9, 0.4,
                                "izolacia_pripoj", G_INS, scale=0.6), "d_izo_z45", "1")
        mod.put(57, col, m.flue("IP90", d, f"Izolácia pripojovacieho dielu {line} 90° DN{{d}}", 9.9, 0.4,
                                "izolacia_pripoj", G_INS, scale=0.6), "d_izo_z90", "1")
        mod.put(13, col, m.plain("ZD", f"Betónová základová doska {line}", 32, 33, "=zakl_doska", G_BASE),
                "d_konzola", "0")
        mod.put(27, col, m.plain("DV", f"Komínové dvierka {line}", 41, 4.6, "=dvierka", G_CONN), "d_dvierka", "1")
        mod.put(40, col, m.plain("PM", f"Protidažďová manžeta {line}", 52, 3.0, "=manzeta", G_TOP),
                "d_protidazdova_manzeta", "1")
        mod.put(76, col, m.plain("STR", f"Komínová strieška nerezová {line}", 74, 4.2, "=strieska", G_ACC),
                "d_prisl5", "0")
        cover = m.plain("KD", f"Krycia doska {line}", 66, 40, "=krycia_doska", G_TOP)
        shared_materials(m, mod, col, "", None, f"{line} {size}", cover, vent=False)
        values(mod, col, *ZENTA_USE[d])
    return mod, m


FLAV_SIZE = {100: "20/20", 140: "25/25", 200: "32/32", 250: "36/36"}
FLAV_USE = {100: (0.3, 6, 2), 140: (0.4, 7, 3), 200: (0.5, 9, 3), 250: (0.6, 11, 4)}


def flav_flue(m: Maker, d: int) -> dict[str, str]:
    """The elements of one FLAV flue by role."""
    return {
        "liner": m.flue("VL", d, "Keramická vložka FLAV DN{d}, 1000 mm", 24, 7.5, "vlozka", G_LINER, h=1000,
                        scale=1.1),
        "spacer": m.flue("DO", d, "Strediaca objímka vložky FLAV DN{d}", 3.9, 0.2, "objimka", G_LINER, l25=1000,
                         scale=0.6),
        "insulation": m.flue("IZ", d, "Izolácia vložky FLAV DN{d}, 1000 mm", 12.5, 1.1, "izolacia", G_INS,
                             l26=1000, scale=0.9),
        "t45": m.flue("P45", d, "Pripojovací diel FLAV 45° DN{d}", 39, 5.5, "pripojovaci45", G_CONN, h=330),
        "t90": m.flue("P90", d, "Pripojovací diel FLAV 90° DN{d}", 34, 5, "pripojovaci90", G_CONN, h=330),
        "sump": m.flue("JK", d, "Jímka kondenzátu FLAV DN{d} s odtokom", 29, 3.5, "jimka", G_BASE, h=150),
        "check": m.flue("KD", d, "Kontrolný diel FLAV DN{d}", 38, 5.5, "cistiaci_diel", G_CONN, h=330),
        "door": m.plain("DV", "Komínové dvierka FLAV 140×250 mm", 33, 2.6, "=dvierka", G_CONN),
        "ext": m.flue("NP", d, "Pripojovací nadstavec FLAV DN{d}", 16, 1.2, "nadstavec", G_CONN, scale=0.8),
        "seal": m.flue("TS", d, "Tesnenie pripojenia FLAV DN{d}", 4.9, 0.05, "tesnenie", G_CONN, scale=0.5),
        "cap": m.flue("UZ", d, "Uzáver kontrolného dielu FLAV DN{d}", 12, 0.6, "uzaver", G_CONN, scale=0.6),
        "top": m.flue("UK", d, "Ukončovací kus FLAV DN{d}, nerez", 42, 1.4, "ustie", G_TOP, scale=0.8),
        "cowl": m.flue("MH", d, "Meidingerova hlavica FLAV DN{d}", 69, 2.4, "meidinger", G_TOP, scale=0.8),
    }


def flav(cat: Catalogue, cols: list[tuple[str, int]]) -> Module:
    m = Maker(cat, "FLAV", "FLA", "flav", "ľahčený betón, tenkostenná keramická vložka", ref=140)
    mod = Module("FLAV", cols, "Keramický komín FLAV na odvod spalín plynových a kondenzačných kotlov, "
                               "aj s viacerými napojeniami.")
    for text, col in cols:
        d = int(text)
        size = FLAV_SIZE[d]
        fam = size[:2]
        e = flav_flue(m, d)
        mod.put(3, col, "FLAV", "názov systému")
        mod.put(4, col, text, "DN I")
        mod.put(6, col, m.plain(f"T{fam}", f"Komínová tvárnica FLAV {size}", 11 + int(fam) * 0.3, 9 + int(fam) * 0.4,
                                "tvarnica", G_BLOCK, c=333), "dRura_250mm / d_tvarXX", "1")
        shaft = d in (140, 200)
        if shaft:
            mod.put(7, col, m.plain(f"T{fam}S", f"Komínová tvárnica FLAV {fam}/{int(fam) + 15} s vetracou šachtou",
                                    16 + int(fam) * 0.3, 13 + int(fam) * 0.4, "tvarnica_sachta", G_BLOCK, c=333),
                    "dRura_250mm (šachta)", "1")
            mod.put(41, col, m.plain(f"PM{fam}S", f"Protidažďová manžeta FLAV {fam}/{int(fam) + 15} so šachtou",
                                     44, 2.8, "=manzeta", G_TOP), "d_protidazdova_manzeta (šachta)", "1")
        mod.put(9, col, e["spacer"], "dRura_1000mm", "1")
        mod.put(13, col, m.plain(f"ZD{fam}", f"Betónová základová doska FLAV {size}", 19 + int(fam) * 0.3, 18,
                                 "=zakl_doska", G_BASE), "d_konzola", "0")
        mod.put(15, col, e["liner"], "dRura_500mm", "1")
        mod.put(18, col, e["t45"], "d_napo45", "1")
        mod.put(20, col, e["t90"], "d_napo90", "1")
        mod.put(22, col, e["sump"], "d_jimkaflav", "1")
        mod.put(23, col, e["check"], "d_dvierkovy_diel", "1")
        mod.put(27, col, e["door"], "d_dvierka", "1")
        mod.put(29, col, e["ext"], "d_predlz3", "1")
        mod.put(32, col, e["seal"], "dFlavtesnenie", "1")
        mod.put(33, col, e["cap"], "dFlavUzaver", "1")
        mod.put(34, col, e["cowl"], "d_Meidinger", "0")
        mod.put(36, col, e["top"], "d_kominove_ustie", "1")
        mod.put(40, col, m.plain(f"PM{fam}", f"Protidažďová manžeta FLAV {size}", 36, 2.2, "=manzeta", G_TOP),
                "d_protidazdova_manzeta", "1")
        cover = m.plain(f"KRD{fam}", f"Krycia doska FLAV {size}", 29 + int(fam), 18 + int(fam) * 0.5,
                        "=krycia_doska", G_TOP)
        shared_materials(m, mod, col, fam, f"{fam}S" if shaft else None, f"FLAV {size}", cover, vent=shaft)
        values(mod, col, *FLAV_USE[d])
    return mod


def zenta_flav(cat: Catalogue, cols: list[tuple[str, int]]) -> tuple[Module, list[str]]:
    """ZENTA flue and FLAV flue in one block; returns the module and the FLAV-flue codes that
    carry a height (for the equal-diameter flue separation)."""
    z = Maker(cat, "ZENTA", "ZEN", "zenta", "ľahčený betón, keramická vložka, minerálna izolácia")
    f = Maker(cat, "FLAV", "FLA", "flav", "ľahčený betón, tenkostenná keramická vložka", ref=140)
    k = Maker(cat, "ZENTA-FLAV", "ZFL", "kombi", "ľahčený betón, keramická vložka ZENTA a FLAV")
    mod = Module("ZENTA-FLAV", cols, "Kombinovaný komín ZENTA-FLAV: prieduch ZENTA pre tuhé palivá a prieduch "
                                     "FLAV pre plynový kotol v jednej tvárnici.")
    flav_b: list[str] = []
    for text, col in cols:
        d1, d2 = int(text[:3]), int(text[3:])
        e = flav_flue(f, d2)
        mod.put(3, col, "ZENTA-FLAV", "názov systému")
        mod.put(4, col, str(d1), "DN I (ZENTA)")
        mod.put(5, col, str(d2), "DN II (FLAV)")
        mod.put(6, col, k.plain(f"T-{d1}-{d2}", f"Kombinovaná tvárnica ZENTA DN{d1} + FLAV DN{d2}",
                                32 + d1 * 0.02 + d2 * 0.02, 41, "tvarnica_kombi", G_BLOCK, c=333),
                "dRura_250mm / d_tvarXX", "1")
        zenta_flue(z, mod, col, d1, second=False)
        mod.put(10, col, e["insulation"], "d_izo2 (FLAV)", "1")
        mod.put(16, col, e["liner"], "d_rura2 (FLAV)", "1")
        mod.put(21, col, e["t90"], "d_napo90_2 (FLAV)", "1")
        mod.put(22, col, e["sump"], "d_jimkaflav (FLAV)", "1")
        mod.put(24, col, e["check"], "d_dvierkovy_diel2 (FLAV)", "1")
        mod.put(28, col, e["door"], "d_dvierka2 (FLAV)", "1")
        mod.put(30, col, e["ext"], "d_predlz4 (FLAV)", "1")
        mod.put(32, col, e["seal"], "dFlavtesnenie", "1")
        mod.put(33, col, e["cap"], "dFlavUzaver", "1")
        mod.put(37, col, e["top"], "d_kominove_ustie2 (FLAV)", "1")
        if d2 in (140, 200):
            for role in ("liner", "t90", "check", "sump"):
                if e[role] not in flav_b:
                    flav_b.append(e[role])
        mod.put(13, col, k.plain("ZD", "Betónová základová doska ZENTA-FLAV", 39, 44, "=zakl_doska", G_BASE),
                "d_konzola", "0")
        mod.put(27, col, z.plain("DV36", "Komínové dvierka ZENTA 36/36", 38, 4.5, "=dvierka", G_CONN),
                "d_dvierka", "1")
        mod.put(40, col, k.plain("PM", "Protidažďová manžeta ZENTA-FLAV", 62, 3.8, "=manzeta", G_TOP),
                "d_protidazdova_manzeta", "1")
        cover = k.plain("KRD", "Krycia doska ZENTA-FLAV", 78, 52, "=krycia_doska", G_TOP)
        mod.put(76, col, k.plain("STR", "Komínová strieška nerezová ZENTA-FLAV", 92, 5.6, "=strieska", G_ACC),
                "d_prisl5", "0")
        shared_materials(z, mod, col, "36", None, "ZENTA 36/36", cover, vent=False)
        # The roof-part cladding of the combined block is its own size.
        for row, (t, what, price) in zip((78, 79, 80), (("L", "lícová tehla", 14), ("KH", "klinker hladký", 19),
                                                      ("KR", "klinker rustikálny", 22))):
            mod.cells[(row, col)] = k.plain(f"OB-{t}", f"Obklad nadstrešnej časti ZENTA-FLAV – {what} (1 rad)",
                                            price * 1.5, 14, "=obklad", G_ACC)
        zu, fu = ZENTA_USE[d1], FLAV_USE[d2]
        values(mod, col, zu[0] + fu[0], zu[1] + 4, zu[2] + fu[2])
    return mod, flav_b


KAMIR_CONVERTER = {120: 140, 140: 160, 160: 180, 180: 200, 200: 225, 250: 270}
KAMIR_TYPES = [  # row of the block, row of the reinforcement, code, name, largest liner
    (6, 10, "BEZ", "bez výstupkov", 250),
    (100, 106, "SV", "s výstupkami", 250),
    (101, 107, "400", "400/400", 200),
    (102, 108, "360", "360/360", 160),
    (103, 109, "380", "380/380", 180),
    (104, 110, "400SV", "400/400 s výstupkom", 200),
]


def kamir(cat: Catalogue, cols: list[tuple[str, int]]) -> tuple[Module, list[str]]:
    """Square ceramic liners in KAMIR blocks; returns the module and the elements both flues share."""
    m = Maker(cat, "KAMIR", "KAM", "kamir", "betónová tvárnica, šamotová vložka štvorcového prierezu")
    mod = Module("KAMIR", cols, "Univerzálny komínový systém KAMIR so šamotovou vložkou štvorcového prierezu, "
                                "tvárnice v šiestich vyhotoveniach.")
    shared: list[str] = []

    def liner(d: int) -> str:
        return m.flue("VL", d, "Šamotová vložka KAMIR {d}/{d}, 1000 mm", 34, 16, "vlozka", G_LINER, h=1000,
                      scale=1.2)

    def insulation(d: int, half: bool = False) -> str:
        if half:
            return m.flue("IZ05", d, "Tepelná izolácia KAMIR {d}/{d}, dĺžka 500 mm", 7.9, 0.6, "izolacia",
                          G_INS, scale=0.9)
        return m.flue("IZ", d, "Tepelná izolácia KAMIR {d}/{d}, dĺžka 1000 mm", 14.5, 1.2, "izolacia", G_INS,
                      scale=0.9)

    def flue_parts(d: int, second: bool) -> None:
        o = 1 if second else 0

        def put(r: int, code: str, label: str, mark: str) -> None:
            mod.put(r, col, code, SECOND_FLUE.get(label, label) if second else label, mark)

        put(20 + o, m.flue("P90", d, "Pripojovací diel KAMIR 90° {d}/{d}", 49, 11, "pripojovaci90",
                                    G_CONN, h=330, scale=1.1), "d_napo90", "1")
        put(23 + o, m.flue("CD", d, "Čistiaci diel KAMIR {d}/{d}", 45, 10, "cistiaci_diel", G_CONN, h=330,
                                    scale=1.1), "d_dvierkovy_diel", "1")
        put(25 + o, m.flue("KM", d, "Kondenzátna miska KAMIR {d}/{d}", 16, 3, "miska", G_BASE, h=100),
                "d_miska1", "1")
        put(36 + o, m.flue("UK", d, "Kónus ústia KAMIR {d}/{d}", 37, 3, "ustie", G_TOP, scale=0.8),
                "d_kominove_ustie", "1")
        put(57 + o, m.flue("IP90", d, "Izolácia pripojovacieho dielu KAMIR 90° {d}/{d}", 9.9, 0.4,
                                    "izolacia_pripoj", G_INS, scale=0.6), "d_izo_z90", "1")
        put(15 + o, liner(d), "d_rura2" if second else "dRura_500mm", "1")

    for text, col in cols:
        mod.put(3, col, "KAMIR", "názov systému")
        door = m.plain("DV", "Komínové dvierka KAMIR 140×250 mm", 39, 4.6, "=dvierka", G_CONN)
        common = {
            13: (m.plain("ZD", "Betónová základová doska KAMIR", 34, 36, "=zakl_doska", G_BASE), "d_konzola", "0"),
            14: (m.plain("VD", "Vynášacia doska KAMIR", 52, 41, "=zakl_doska", G_BASE), "d_vynasaci_diel", "0"),
            17: (m.plain("SIF", "Sifón KAMIR s napojením na kanalizáciu", 27, 0.8, "=sifon", G_BASE),
                 "d_tvarXX", "0"),
            22: (m.plain("NK", "Nádoba na kondenzát KAMIR", 24, 1.3, "=nadoba", G_BASE), "d_jimkaflav", "0"),
            27: (door, "d_dvierka", "1"),
            33: (m.plain("HAD", "Odvodná hadica kondenzátu KAMIR", 11, 0.4, "=hadica", G_BASE),
                 "drr1 / drr2 / dFlavUzaver", "0"),
            63: (m.plain("SPT", "Spona tvárnic KAMIR", 0.9, 0.05, "=kolik", G_MAT), "d_prisl7", "0"),
            67: (m.plain("MAL", "Murovacia malta KAMIR 25 kg", 8.9, 25, "=vrece", G_MAT), "d_uzaver_izo2", "1"),
            70: (m.plain("TM35", "Kyselinovzdorný tmel KAMIR 3,5 kg", 21, 3.5, "=tmel", G_MAT), "d_uzaver_izo1", "1"),
            71: (m.plain("TM5", "Kyselinovzdorný tmel KAMIR 5 kg", 28, 5, "=tmel", G_MAT), "d_prisl2", "0"),
            72: (m.plain("TM25", "Kyselinovzdorný tmel KAMIR 25 kg", 119, 25, "=tmel", G_MAT), "d_prisl3", "0"),
            75: (m.plain("STI", "Štítok komína", 4.5, 0.05, "=stitok", G_ACC), "d_prisl4", "1"),
            76: (m.plain("BET", "Zálievkový betón 25 kg", 6.9, 25, "=vrece", G_MAT), "d_prisl8", "0"),
            77: (m.plain("TMK", "Kyselinovzdorný tmel v kartuši 310 ml", 12.9, 0.45, "=silikon", G_MAT),
                 "d_prisl6", "0"),
            95: (m.plain("VM", "Vetracia mriežka šachty KAMIR", 15, 0.4, "=mriezka", G_ACC),
                 "d_rura1000meranie", "0"),
        }
        for row, (code, label, mark) in common.items():
            mod.put(row, col, code, label, mark)
        if "-" not in text:
            d = int(text.split("/")[0])
            mod.put(4, col, str(d), "DN I")
            for brow, rrow, t, tname, largest in KAMIR_TYPES:
                if d > largest:
                    continue
                mod.put(brow, col, m.flue(f"T{t}", d, f"Komínová tvárnica KAMIR {tname} pre vložku {{d}}/{{d}}",
                                          16 if t == "BEZ" else 19, 24, "tvarnica", G_BLOCK, scale=0.8, c=330),
                        "dRura_250mm / rb_t", "1" if brow == 100 else "0")
                mod.put(rrow, col, m.plain(f"VO-{t}", f"Výstužná tyč 1000 mm pre tvárnicu KAMIR {tname}", 3.4, 0.9,
                                           "=vyztuz", G_MAT), "d_izo2", "1")
            if d <= 180:
                mod.put(7, col, m.flue("TS", d, "Komínová tvárnica KAMIR s vetracou šachtou pre vložku {d}/{d}", 25,
                                       31, "tvarnica_sachta", G_BLOCK, scale=0.8, c=330), "dRura_250mm (šachta)", "1")
                mod.put(105, col, m.plain("VO-S", "Výstužná tyč 1000 mm pre tvárnicu KAMIR so šachtou", 3.6, 0.9,
                                          "=vyztuz", G_MAT), "d_izo2 (šachta)", "1")
                mod.put(35, col, m.flue("MH", d, "Meidingerova hlavica KAMIR {d}/{d}", 81, 3.2, "meidinger", G_TOP,
                                        scale=0.8), "d_Meidinger (šachta)", "0")
                mod.put(41, col, m.plain("PMS", "Protidažďová manžeta KAMIR so šachtou", 61, 3.5, "=manzeta", G_TOP),
                        "d_protidazdova_manzeta (šachta)", "1")
            if d in (160, 180):  # block type "bez" of these sizes takes the insulation alone
                mod.put(8, col, insulation(d), "dRura_1000mm / d_izo2 (bez, 160 a 180)", "1")
            mod.put(9, col, insulation(d), "dRura_1000mm", "1")
            flue_parts(d, second=False)
            mod.put(34, col, m.flue("MH", d, "Meidingerova hlavica KAMIR {d}/{d}", 81, 3.2, "meidinger", G_TOP,
                                    scale=0.8), "d_Meidinger", "0")
            mod.put(40, col, m.plain("PM", "Protidažďová manžeta KAMIR", 49, 3.0, "=manzeta", G_TOP),
                    "d_protidazdova_manzeta", "1")
            mod.put(74, col, m.plain("KD", "Krycia doska KAMIR", 64, 39, "=krycia_doska", G_TOP), "d_prisl1", "1")
            mod.put(92, col, insulation(d, half=True), "drr3", "0")
            mod.put(93, col, m.plain("VO05", "Výstužná tyč 500 mm pre tvárnicu KAMIR", 1.9, 0.45, "=vyztuz",
                                     G_MAT), "drr4", "0")
            mod.put(94, col, m.flue("PREV", d, f"Prevodník KAMIR {{d}}/{{d}} na DN{KAMIR_CONVERTER[d]}", 58, 4.2,
                                    "prevodnik", G_TOP, scale=0.8), "d_rura_nastavitelna", "1")
            values(mod, col, 0.9, 12, 4)
        else:
            d1, d2 = (int(part.split("/")[0]) for part in text.split("-"))
            mod.put(4, col, str(d1), "DN I")
            mod.put(5, col, str(d2), "DN II")
            mod.put(6, col, m.plain(f"T2-{d1}-{d2}", f"Komínová tvárnica KAMIR dvojprieduchová {d1}/{d1} + {d2}/{d2}",
                                    33 + (d1 + d2) * 0.03, round(38 + (d1 + d2) * 0.02, 1), "tvarnica2", G_BLOCK,
                                    dn=str(d1), c=330), "dRura_250mm / rb_t", "0")
            mod.put(9, col, insulation(d1), "dRura_1000mm", "1")
            mod.put(10, col, insulation(d2), "d_izo2", "1")
            flue_parts(d1, second=False)
            flue_parts(d2, second=True)
            mod.put(28, col, door, "d_dvierka2", "1")
            stand = m.plain("2PV", "Podstavec vložiek KAMIR II", 36, 7, "=podstavec", G_BASE, a=150, b=150)
            cover = m.plain("2KD", "Krycia doska KAMIR II", 94, 64, "=krycia_doska", G_TOP, a=150, b=150)
            for code in (stand, cover):
                if code not in shared:
                    shared.append(code)
            mod.put(29, col, stand, "d_predlz3", "1")
            mod.put(34, col, m.flue("MH", d1, "Meidingerova hlavica KAMIR {d}/{d}", 81, 3.2, "meidinger", G_TOP,
                                    scale=0.8), "d_Meidinger", "0")
            mod.put(40, col, m.plain("PM2", "Protidažďová manžeta KAMIR II", 72, 4.3, "=manzeta", G_TOP),
                    "d_protidazdova_manzeta", "1")
            mod.put(74, col, cover, "d_prisl1", "1")
            mod.put(92, col, insulation(d1, half=True), "drr3", "0")
            mod.put(93, col, insulation(d2, half=True), "drr4", "0")
            mod.put(94, col, m.flue("PREV", d1, f"Prevodník KAMIR {{d}}/{{d}} na DN{KAMIR_CONVERTER[d1]}", 58, 4.2,
                                    "prevodnik", G_TOP, scale=0.8), "d_rura_nastavitelna", "1")
            values(mod, col, 1.8, 18, 6)
    return mod, shared


def build(cat: Catalogue, dn_table: dict[str, list[tuple[str, int]]]) -> tuple[list[Module], dict]:
    mods = [zenta(cat, dn_table["ZENTA"])]
    luxa, _ = simple_block_line(
        cat, "ZENTA LUXA", "ZLX", "luxa", dn_table["ZENTA LUXA"],
        "Prémiový keramický komínový systém ZENTA LUXA s nízkou tvárnicou a zosilnenou izoláciou.",
        ("T", "Komínová tvárnica ZENTA LUXA 40/40, výška 250 mm", 21, 24, 250, "40/40"),
        "Keramická vložka ZENTA LUXA DN{d}, 1000 mm", 36, 1000,
        ("IZ", "Tepelná izolácia ZENTA LUXA DN{d}, 1000 mm", 11.5, 1.3),
        "ľahčený betón, keramická vložka, zosilnená minerálna izolácia")
    brio, _ = simple_block_line(
        cat, "BRIO", "BRI", "brio", dn_table["BRIO"],
        "Keramický komín BRIO pre spotrebiče na pevné palivá.",
        ("T", "Komínová tvárnica BRIO 36/36", 17, 22, 333, "36/36"),
        "Keramická vložka BRIO DN{d}, 1000 mm", 30, 1000,
        ("IZ", "Izolačná polškrupina BRIO DN{d}, 333 mm", 2.4, 0.35),
        "ľahčený betón, keramická vložka, minerálna izolácia")
    velor, velor_maker = simple_block_line(
        cat, "BRIO VELOR", "BRV", "velor", dn_table["BRIO VELOR"],
        "Keramický komín BRIO VELOR s hrdlovými vložkami pre krby a kachle.",
        ("T", "Komínová tvárnica BRIO VELOR 40/40", 19.5, 25, 333, "40/40"),
        "Keramická vložka BRIO VELOR DN{d}, 1000 mm (účinná dĺžka 950 mm)", 33, 950,
        ("KOL", "Spojovací kolík tvárnic BRIO VELOR", 0.45, 0.03),
        "ľahčený betón, hrdlová keramická vložka")
    short = {}
    for text, _ in dn_table["BRIO VELOR"]:
        d = int(text)
        short[text] = velor_maker.flue("VK", d, "Keramická vložka BRIO VELOR DN{d}, 500 mm (účinná dĺžka 441 mm)",
                                       21, 6.5, "vlozka", G_LINER, h=441, scale=1.2)
    mods += [luxa, brio, velor]
    kamir_mod, kamir_shared = kamir(cat, dn_table["KAMIR"])
    mods.append(kamir_mod)
    mods.append(flav(cat, dn_table["FLAV"]))
    zf_mod, flav_b = zenta_flav(cat, dn_table["ZENTA-FLAV"])
    mods.append(zf_mod)

    fixed = {
        "prvok_k_manzete_A": cat.add(Element(
            line="ZENTA", group=G_TOP, code="ZEN-MSM", name="Montážna sada protidažďovej manžety",
            price=12, weight=0.4, desc="Nerezové skrutky, hmoždinky a tesniaca páska k manžete",
            picture="montazna_sada.jpg")),
        "prvok_k_manzete_B": cat.add(Element(
            line="BRIO", group=G_TOP, code="BRI-MSM", name="Montážna sada manžety BRIO",
            price=14, weight=0.5, desc="Nerezové skrutky, kotvy a tesniaca páska k manžete BRIO",
            picture="montazna_sada.jpg")),
        "prvok_prislusenstva_LUXA": cat.add(Element(
            line="ZENTA LUXA", group=G_ACC, code="ZLX-SADA", name="Montážna sada ZENTA LUXA",
            price=19, weight=1.2, desc="Pracovné rukavice, hubka, tesniaca páska a návod na montáž",
            picture="montazna_sada.jpg")),
        "dvojprieduch_prvky_AB": ["ZEN-2PV", "ZEN-2ZD", "ZEN-2PM", "ZEN-2KD"] + kamir_shared,
        "dvojprieduch_prvok_AB_250": "ZEN-2PV",
        "kombinovany_prvky_prieduchu_B": flav_b,
        "prvok_BRIO_VELOR_podla_DN": short,
        "Kody_beznych_metrov": [f"ZEN-VL-{d}" for d in (140, 160, 180, 200, 250, 300)],
    }
    return mods, fixed
