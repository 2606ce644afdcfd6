"""Stainless lines: BQX, BQX-RAL, RVQ, RVQF, RVQM, GMQ, GMQV.

Each line is a list of option rows; a row names an element type whose code, name, price and
weight follow from the diameter. Row numbers are those the mask rules of the stainless lines
read (running metres 6-9, adjustable pipes 10-12, foundation 15-17 and 20/102/107, connection
18-30, clamps 35-52, roof penetrations 45-50, termination 55-58, elbows 60-65, accessories
67-77, reductions 92-98, RVQF accessories 107-113; values in rows 80 and 83)."""

from __future__ import annotations

from dataclasses import dataclass

from core import Catalogue, Element, Module, money

# Reduction code prefixes; the reduction elements' codes begin with them.
PREFIX_BQX = "RBQ"   # three characters
PREFIX_RVQ = "RV"    # two characters


@dataclass
class Row:
    row: int
    tcode: str
    name: str                 # "{dn}" is replaced by the diameter as the line writes it
    price: float              # EUR at the reference diameter
    weight: float             # kg at the reference diameter
    kind: str                 # picture kind
    group: str
    mark: str = "1"
    a: int = 0
    cls: str = ""
    scale: float = 1.0        # price exponent over the diameter ratio
    dnless: bool = False      # one element for all diameters
    only: tuple[str, ...] = ()  # diameters that have the element (empty: all)
    desc: str = ""


@dataclass
class LineDef:
    line: str
    lc: str                   # code prefix of the line's elements
    ref: float                # reference diameter of the prices
    material: str
    info: str
    family: str               # picture family
    description: str
    short: str                # kind of the line, first words of the element descriptions
    rows: list[Row]
    dn2: object = None        # diameter text -> second diameter field (outer jacket)
    price_factor: float = 1.0
    clamp_spacing: str = ""   # row 80
    support_distance: object = None  # row 83, diameter text -> D

    def eq(self, dn: str) -> float:
        parts = [float(p) for p in dn.replace("x", "/").split("/")]
        return parts[-1] if len(parts) > 1 and self.line == "GMQV" else sum(parts) / len(parts)

    def shown(self, dn: str) -> str:
        if self.dn2:
            return f"DN{dn}/{self.dn2(dn)}"
        return f"DN{dn}" if "/" not in dn else dn

    def code_dn(self, dn: str) -> str:
        return dn.replace("/", "x")


# The mask option that each row of a stainless module feeds (column 1 of the module file).
ROW_OPTIONS = {
    6: "dRura_250mm", 7: "dRura_500mm", 8: "dRura_1000mm", 9: "dRura_250mm (BIVAL)", 10: "drr1", 11: "drr2",
    12: "drr3", 15: "d_miska1", 16: "d_konzola", 17: "d_vynasaci_diel", 18: "d_napo90", 19: "d_napo45",
    20: "d_predlz3 / d_konzola2", 24: "d_dvierkovy_diel", 25: "d_dvierka", 26: "D_dvierka_zadna_cast",
    27: "d_prechod_jednoplast1 (200)", 28: "d_prechod_jednoplast2 (300)", 29: "predĺženie 500",
    30: "predĺženie 1000", 35: "d_spona90", 37: "d_spona50", 39: "d_spona250", 40: "d_spona74",
    41: "d_objimka_prestavitelna", 43: "d_objimka_kotviaca", 45: "d_prestup20", 46: "d_prestup35",
    47: "d_prestup50", 48: "d_prestup20o", 49: "d_prestup35o", 50: "d_prestup50o",
    52: "d_objimka_prestavitelna2", 55: "d_Meidinger", 56: "d_Meidinger2", 57: "d_kominove_ustie",
    58: "d_protidazdova_manzeta", 60: "d_koleno90", 61: "d_koleno45", 62: "d_koleno30", 63: "d_koleno90sko",
    64: "d_koleno90n", 65: "d_koleno30n", 67: "d_rura_nastavitelna", 68: "d_rura1000meranie",
    70: "d_uzaver_izo1", 71: "d_uzaver_izo2", 72: "d_prisl1", 73: "d_prisl2", 74: "d_prisl3", 75: "d_prisl4",
    76: "d_prisl5", 77: "d_prisl6", 92: "d_red1", 93: "d_red2", 94: "d_red3", 95: "d_red4", 96: "d_red5",
    97: "d_red6", 98: "d_red7", 102: "d_jimkaflav", 107: "d_miska_2 / d_prisl_rvqf_1",
    108: "d_prisl_rvqf_2", 109: "d_prisl_rvqf_3 (150)", 110: "d_prisl_rvqf_3 (250)",
    111: "d_prisl_rvqf_3 (500)", 112: "d_prisl_rvqf_6", 113: "d_prisl_rvqf_7",
}


def element(ld: LineDef, r: Row, dn: str) -> Element:
    ratio = ld.eq(dn) / ld.ref
    price = money(r.price * ld.price_factor * (ratio ** r.scale if not r.dnless else 1.0))
    weight = round(r.weight * (ratio ** min(r.scale, 1.0) if not r.dnless else 1.0), 2)
    code = f"{ld.lc}-{r.tcode}" if r.dnless else f"{ld.lc}-{r.tcode}-{ld.code_dn(dn)}"
    return Element(
        line=ld.line, group=r.group, code=code, name=r.name.replace("{dn}", ld.shown(dn)),
        price=price, weight=max(weight, 0.01),
        desc=r.desc or (f"{ld.short}, stavebná výška {r.a} mm" if r.a else ld.short),
        dn1="" if r.dnless else dn, dn2="" if r.dnless or not ld.dn2 else ld.dn2(dn),
        material=ld.material if not r.dnless else "", info=ld.info if r.cls == "s" else "",
        picture=f"{ld.family}_{r.kind}.jpg" if not r.kind.startswith("=") else r.kind[1:] + ".jpg",
        a=r.a, cls=r.cls)


R, F, K, U, P, E, Z, X, N = ("Rúry", "Tvarovky", "Kotvenie", "Ústie", "Prestupy", "Kolená",
                             "Založenie", "Príslušenstvo", "Napojenie")

# ---------------------------------------------------------------------------------- BQX
BQX_ROWS = [
    Row(6, "R250", "Rúra BQX 250 mm {dn}", 42, 1.8, "rura", R, a=250, cls="s"),
    Row(7, "R500", "Rúra BQX 500 mm {dn}", 62, 3.2, "rura", R, a=500, cls="s"),
    Row(8, "R1000", "Rúra BQX 1000 mm {dn}", 98, 6.1, "rura", R, a=1000, cls="s"),
    Row(10, "RN300", "Rúra BQX nastaviteľná 230–370 mm {dn}", 78, 2.6, "rura_nast", R, "0", a=300, cls="s"),
    Row(11, "RN450", "Rúra BQX nastaviteľná 370–560 mm {dn}", 92, 3.4, "rura_nast", R, "0", a=450, cls="s"),
    Row(15, "KM", "Kondenzátna miska BQX s odtokom {dn}", 48, 1.6, "miska", Z, a=80, cls="o"),
    Row(16, "KS", "Stenová konzola BQX 300 mm {dn}", 65, 3.5, "konzola", Z, scale=0.5),
    Row(17, "VD", "Vynášací diel BQX {dn}", 85, 2.8, "vynasaci", Z, scale=0.7),
    Row(20, "KSP", "Stenová konzola BQX prestaviteľná 300–500 mm {dn}", 89, 4.2, "konzola", Z, "0", scale=0.5),
    Row(102, "SIF", "Sifón BQX s hadicou na odvod kondenzátu", 24, 0.4, "sifon", Z, "0", dnless=True),
    Row(107, "ZAS", "Spodná záslepka BQX bez odtoku {dn}", 36, 1.2, "miska", Z, "0", a=60, cls="o"),
    Row(18, "T90", "T-kus BQX 90° {dn}", 125, 4.1, "t90", F, a=300, cls="s"),
    Row(19, "T45", "T-kus BQX 45° {dn}", 139, 4.6, "t45", F, a=400, cls="s"),
    Row(24, "RT", "Revízny T-kus BQX s viečkom {dn}", 135, 4.3, "revizia", F, a=300, cls="s"),
    Row(27, "PJ90", "Prechod jednoplášť – BQX pre T-kus 90° {dn}", 28, 0.6, "prechod", N),
    Row(28, "PJ45", "Prechod jednoplášť – BQX pre T-kus 45° {dn}", 28, 0.6, "prechod", N, "0"),
    Row(35, "SP90", "Spojovacia spona BQX 90 mm {dn}", 9.5, 0.25, "spona", K, scale=0.6),
    Row(37, "SP50", "Spojovacia spona BQX 50 mm {dn}", 7.5, 0.18, "spona", K, "0", scale=0.6),
    Row(40, "SP74", "Spojovacia spona BQX 74 mm s tesnením {dn}", 11.5, 0.22, "spona", K, "0", scale=0.6),
    Row(39, "OS250", "Stenová objímka BQX s odstupom 250 mm {dn}", 29, 0.9, "objimka", K, "0", scale=0.6),
    Row(41, "OP50", "Stenová objímka BQX prestaviteľná 50–90 mm {dn}", 22, 0.7, "objimka", K, scale=0.6),
    Row(43, "OK", "Kotviaca objímka BQX s oceľovými lanami {dn}", 39, 1.1, "objimka_kotv", K, "0", scale=0.6),
    Row(52, "OP90", "Stenová objímka BQX prestaviteľná 90–150 mm {dn}", 26, 0.8, "objimka", K, "0", scale=0.6),
    Row(45, "ST20", "Strešný prestup BQX 0–20° {dn}", 68, 2.2, "prestup", P, scale=0.6),
    Row(46, "ST35", "Strešný prestup BQX 20–35° {dn}", 72, 2.4, "prestup", P, "0", scale=0.6),
    Row(47, "ST50", "Strešný prestup BQX 35–50° {dn}", 76, 2.6, "prestup", P, "0", scale=0.6),
    Row(48, "ST20O", "Strešný prestup BQX 0–20° s olovenou lemovkou {dn}", 96, 3.9, "prestup_o", P, "0", scale=0.6),
    Row(49, "ST35O", "Strešný prestup BQX 20–35° s olovenou lemovkou {dn}", 101, 4.1, "prestup_o", P, "0", scale=0.6),
    Row(50, "ST50O", "Strešný prestup BQX 35–50° s olovenou lemovkou {dn}", 106, 4.3, "prestup_o", P, "0", scale=0.6),
    Row(55, "MH", "Meidingerova hlavica BQX {dn}", 89, 1.9, "meidinger", U, "0", a=150),
    Row(56, "MHV", "Meidingerova hlavica BQX so sieťkou proti vtákom {dn}", 98, 2.1, "meidinger", U, "0", a=150),
    Row(57, "UK", "Ústie BQX – ukončovací kónus {dn}", 55, 1.2, "ustie", U, a=100, cls="s"),
    Row(58, "PM", "Protidažďová manžeta BQX {dn}", 32, 0.7, "manzeta", U, "0", scale=0.7),
    Row(60, "K90", "Koleno BQX 90° {dn}", 115, 3.6, "koleno90", E, "0", a=200, cls="s"),
    Row(61, "K45", "Koleno BQX 45° {dn}", 92, 2.8, "koleno45", E, a=150, cls="s"),
    Row(62, "K30", "Koleno BQX 30° {dn}", 88, 2.6, "koleno30", E, "0", a=120, cls="s"),
    Row(63, "K90R", "Koleno BQX 90° s revíznym otvorom {dn}", 149, 4.2, "koleno90", E, "0", a=200, cls="s"),
    Row(64, "K90K", "Koleno BQX 90° krátke {dn}", 109, 3.2, "koleno90", E, "0", a=150, cls="s"),
    Row(65, "K15", "Koleno BQX 15° {dn}", 84, 2.4, "koleno15", E, "0", a=100, cls="s"),
    Row(67, "RN750", "Rúra BQX nastaviteľná 560–950 mm {dn}", 118, 5.1, "rura_nast", X, "0", a=750, cls="s"),
    Row(68, "RM500", "Rúra BQX 500 mm s meracím otvorom {dn}", 79, 3.4, "rura_mer", X, "0", a=500, cls="s"),
    Row(70, "UIH", "Horný uzáver izolácie BQX {dn}", 19, 0.3, "uzaver", X, "0", scale=0.7),
    Row(71, "UID", "Spodný uzáver izolácie BQX {dn}", 19, 0.3, "uzaver", X, "0", scale=0.7),
    Row(72, "ROZ", "Krycia rozeta BQX {dn}", 18, 0.4, "rozeta", X, "0", scale=0.7),
    Row(73, "STR", "Dažďová strieška BQX {dn}", 46, 1.1, "strieska", X, "0", scale=0.8),
    Row(74, "SIL", "Tesniaci silikón 310 ml (do 300 °C)", 9.9, 0.35, "=silikon", X, "0", dnless=True),
    Row(75, "STI", "Štítok komína", 4.5, 0.05, "=stitok", X, dnless=True),
    Row(76, "LI", "Lapač iskier BQX {dn}", 38, 0.6, "lapac", X, "0", scale=0.8),
    Row(77, "DB", "Držiak bleskozvodu BQX {dn}", 14, 0.3, "drziak", X, "0", scale=0.5),
]

# ---------------------------------------------------------------------------------- RVQ
def single_wall_rows(lc: str, name: str, p: dict[str, float], with_door: bool = True) -> list[Row]:
    """The rows every single-wall liner line shares; p holds the line's reference prices."""
    rows = [
        Row(6, "R250", f"Rúra {name} 250 mm {{dn}}", p["r250"], p["w"] * 0.27, "rura", R, a=250, cls="s"),
        Row(7, "R500", f"Rúra {name} 500 mm {{dn}}", p["r500"], p["w"] * 0.52, "rura", R, a=500, cls="s"),
        Row(8, "R1000", f"Rúra {name} 1000 mm {{dn}}", p["r1000"], p["w"], "rura", R, a=1000, cls="s"),
        Row(10, "RN300", f"Rúra {name} nastaviteľná 250–400 mm {{dn}}", p["r1000"] * 0.86, p["w"] * 0.45,
            "rura_nast", R, "0", a=300, cls="s"),
        Row(15, "KM", f"Kondenzátna miska {name} s odtokom {{dn}}", p["r1000"] * 0.5, p["w"] * 0.3, "miska", Z,
            a=100, cls="o"),
        Row(16, "KN", f"Nosná konzola {name} do muriva {{dn}}", p["r1000"] * 0.72, p["w"] * 0.6, "konzola", Z,
            scale=0.5),
        Row(18, "T90", f"T-kus {name} 90° {{dn}}", p["r1000"] * 1.2, p["w"] * 0.7, "t90", F, a=300, cls="s"),
        Row(19, "T45", f"T-kus {name} 45° {{dn}}", p["r1000"] * 1.33, p["w"] * 0.8, "t45", F, a=400, cls="s"),
        Row(24, "RD", f"Revízny diel {name} s dvierkami {{dn}}", p["r1000"] * 1.12, p["w"] * 0.6, "revizia", F,
            a=300, cls="s"),
        Row(27, "PR200", f"Pripojovacie predĺženie {name} 200 mm {{dn}}", p["r1000"] * 0.37, p["w"] * 0.22,
            "predlzenie", N),
        Row(28, "PR300", f"Pripojovacie predĺženie {name} 300 mm {{dn}}", p["r1000"] * 0.44, p["w"] * 0.32,
            "predlzenie", N, "0"),
        Row(29, "PR500", f"Pripojovacie predĺženie {name} 500 mm {{dn}}", p["r1000"] * 0.56, p["w"] * 0.52,
            "predlzenie", N, "0"),
        Row(30, "PR1000", f"Pripojovacie predĺženie {name} 1000 mm {{dn}}", p["r1000"] * 0.85, p["w"],
            "predlzenie", N, "0"),
        Row(55, "MH", f"Meidingerova hlavica {name} {{dn}}", p["r1000"] * 0.94, p["w"] * 0.5, "meidinger", U, "0",
            a=150),
        Row(57, "UK", f"Ukončovací kus {name} s krycou doskou {{dn}}", p["r1000"] * 1.33, p["w"] * 1.1, "ustie",
            U, a=150, cls="s"),
        Row(58, "PM", f"Protidažďová manžeta {name} {{dn}}", p["r1000"] * 0.42, p["w"] * 0.3, "manzeta", U, "0",
            scale=0.7),
        Row(60, "K90", f"Koleno {name} 90° {{dn}}", p["r1000"] * 1.1, p["w"] * 0.55, "koleno90", E, "0", a=200,
            cls="s"),
        Row(61, "K45", f"Koleno {name} 45° {{dn}}", p["r1000"] * 0.85, p["w"] * 0.42, "koleno45", E, a=150,
            cls="s"),
    ]
    if with_door:
        rows.append(Row(25, "DV", "Komínové dvierka 140×250 mm", 36, 2.4, "=dvierka", N, dnless=True))
    return rows


RVQ_ROWS = single_wall_rows("RVQ", "RVQ", {"r250": 24, "r500": 34, "r1000": 52, "w": 1.9}) + [
    Row(11, "RN150", "Rúra RVQ skrátená 150 mm {dn}", 21, 0.4, "rura", R, "0", a=150, cls="s"),
    Row(26, "RDZ", "Revízny diel RVQ so zadným otvorom {dn}", 62, 1.2, "revizia", F, "0", a=300, cls="s"),
    Row(35, "DO", "Distančná objímka RVQ {dn}", 6.5, 0.15, "spona", K, scale=0.6),
    Row(37, "SP50", "Spojovacia spona RVQ 50 mm {dn}", 5.9, 0.12, "spona", K, "0", scale=0.6),
    Row(41, "OP", "Stenová objímka RVQ prestaviteľná 50–90 mm {dn}", 16, 0.5, "objimka", K, "0", scale=0.6),
    Row(56, "MHV", "Meidingerova hlavica RVQ so sieťkou proti vtákom {dn}", 56, 1.1, "meidinger", U, "0", a=150),
    Row(62, "K30", "Koleno RVQ 30° {dn}", 41, 0.7, "koleno30", E, "0", a=120, cls="s"),
    Row(63, "K90R", "Koleno RVQ 90° s revíznym otvorom {dn}", 72, 1.2, "koleno90", E, "0", a=200, cls="s"),
    Row(64, "K90K", "Koleno RVQ 90° krátke {dn}", 54, 0.9, "koleno90", E, "0", a=150, cls="s"),
    Row(65, "K15", "Koleno RVQ 15° {dn}", 39, 0.6, "koleno15", E, "0", a=100, cls="s"),
    Row(67, "RT", "Rúra RVQ teleskopická 350–600 mm {dn}", 62, 1.2, "rura_nast", X, "0", a=450, cls="s"),
    Row(68, "RM", "Rúra RVQ 1000 mm s meracím otvorom {dn}", 64, 2.0, "rura_mer", X, "0", a=1000, cls="s"),
    Row(72, "TK", "Ťahací kónus RVQ na montáž vložky {dn}", 28, 0.4, "tahaci_konus", X, "0", scale=0.5),
    Row(73, "ROZ", "Krycia rozeta RVQ {dn}", 14, 0.3, "rozeta", X, "0", scale=0.7),
    Row(74, "SIL", "Tesniaci silikón 310 ml (do 300 °C)", 9.9, 0.35, "=silikon", X, "0", dnless=True),
    Row(75, "STI", "Štítok komína", 4.5, 0.05, "=stitok", X, dnless=True),
    Row(76, "LI", "Lapač iskier RVQ {dn}", 29, 0.4, "lapac", X, "0", scale=0.8),
    Row(77, "SV", "Sieťka proti vtákom RVQ {dn}", 16, 0.2, "sietka", X, "0", scale=0.6),
]

# --------------------------------------------------------------------------------- RVQF
RVQF_BIVAL = ("130", "150", "180", "200")
RVQF_ROWS = [
    Row(6, "FX", "Flexibilná vložka RVQF jednoplášťová {dn}, 1 m", 26, 0.9, "flexi", R, a=1000),
    Row(9, "FXB", "Flexibilná vložka RVQF dvojplášťová BIVAL {dn}, 1 m", 39, 1.5, "flexi", R, a=1000,
        only=RVQF_BIVAL),
    Row(15, "SK", "Spodný ukončovací kus RVQF s odvodom kondenzátu {dn}", 34, 0.8, "miska", Z, a=100, cls="o"),
    Row(16, "KN", "Nosná konzola RVQF {dn}", 29, 0.9, "konzola", Z, scale=0.5),
    Row(18, "T90", "T-kus RVQF 90° s prechodom na flexi {dn}", 66, 1.4, "t90", F, a=300, cls="s"),
    Row(19, "T45", "T-kus RVQF 45° s prechodom na flexi {dn}", 71, 1.6, "t45", F, a=400, cls="s"),
    Row(24, "RD", "Revízny diel RVQF s dvierkami {dn}", 61, 1.2, "revizia", F, a=300, cls="s"),
    Row(25, "DV", "Komínové dvierka 140×250 mm", 36, 2.4, "=dvierka", N, dnless=True),
    Row(27, "PR200", "Pripojovacie predĺženie RVQF 200 mm {dn}", 19, 0.4, "predlzenie", N),
    Row(28, "PR300", "Pripojovacie predĺženie RVQF 300 mm {dn}", 23, 0.6, "predlzenie", N, "0"),
    Row(29, "PR500", "Pripojovacie predĺženie RVQF 500 mm {dn}", 29, 1.0, "predlzenie", N, "0"),
    Row(30, "PR1000", "Pripojovacie predĺženie RVQF 1000 mm {dn}", 44, 1.9, "predlzenie", N, "0"),
    Row(35, "SP", "Upevňovacia spona RVQF {dn}", 5.5, 0.12, "spona", K, scale=0.6),
    Row(55, "MH", "Meidingerova hlavica RVQF {dn}", 52, 1.0, "meidinger", U, "0", a=150),
    Row(57, "UK", "Ukončovací kus RVQF s krycou doskou {dn}", 72, 2.3, "ustie", U, cls="s"),
    Row(58, "PM", "Protidažďová manžeta RVQF {dn}", 22, 0.5, "manzeta", U, "0", scale=0.7),
    Row(60, "K90", "Koleno RVQF 90° {dn}", 61, 1.1, "koleno90", E, "0", a=200, cls="s"),
    Row(61, "K45", "Koleno RVQF 45° {dn}", 46, 0.8, "koleno45", E, a=150, cls="s"),
    Row(74, "SIL", "Tesniaci silikón 310 ml (do 300 °C)", 9.9, 0.35, "=silikon", X, "0", dnless=True),
    Row(75, "STI", "Štítok komína", 4.5, 0.05, "=stitok", X, dnless=True),
    Row(107, "UKR", "Horný upevňovací kríž RVQF {dn}", 24, 0.6, "kriz", X),
    Row(108, "KP", "Krycí plech ústia RVQF {dn}", 44, 1.8, "krycia_doska", X),
    Row(109, "SJ150", "Spojka flexi – pevná rúra RVQF 150 mm {dn}", 18, 0.3, "predlzenie", X),
    Row(110, "SJ250", "Spojka flexi – pevná rúra RVQF 250 mm {dn}", 21, 0.4, "predlzenie", X),
    Row(111, "SJ500", "Spojka flexi – pevná rúra RVQF 500 mm {dn}", 27, 0.7, "predlzenie", X),
    Row(112, "TK", "Montážny ťahací kónus RVQF {dn}", 26, 0.4, "tahaci_konus", X, "0", scale=0.5),
    Row(113, "ROZP", "Rozperka flexibilnej vložky RVQF {dn}", 7.5, 0.1, "rozperka", X, "0", scale=0.5),
]

# --------------------------------------------------------------------------------- RVQM
RVQM_ROWS = [r for r in single_wall_rows("RVQM", "RVQM", {"r250": 38, "r500": 55, "r1000": 85, "w": 2.6})
             if r.row not in (29, 30, 55)] + [
    Row(92, "PRK", "Prechod RVQM ovál – kruh {dn}", 69, 1.2, "prechod", "Redukcie", "0"),
]

# ---------------------------------------------------------------------------------- GMQ
GMQ_ROWS = [r for r in single_wall_rows("GMQ", "GMQ", {"r250": 16, "r500": 23, "r1000": 34, "w": 1.1})
            if r.row not in (29, 30)] + [
    Row(35, "DO", "Distančná objímka GMQ {dn}", 4.5, 0.1, "spona", K, scale=0.6),
    Row(37, "SP", "Spojovacia spona GMQ {dn}", 4.2, 0.08, "spona", K, "0", scale=0.6),
    Row(41, "OP", "Stenová objímka GMQ prestaviteľná {dn}", 12, 0.4, "objimka", K, "0", scale=0.6),
    Row(62, "K30", "Koleno GMQ 30° {dn}", 22, 0.4, "koleno30", E, "0", a=100, cls="s"),
    Row(63, "K87R", "Koleno GMQ 87° s revíznym otvorom {dn}", 44, 0.7, "koleno90", E, "0", a=150, cls="s"),
    Row(67, "RT", "Rúra GMQ teleskopická 500–900 mm {dn}", 45, 1.0, "rura_nast", X, "0", a=700, cls="s"),
    Row(68, "RM", "Meracia rúra GMQ 250 mm {dn}", 34, 0.4, "rura_mer", X, "0", a=250, cls="s"),
    Row(74, "TES", "Náhradné tesnenie GMQ {dn}", 3.2, 0.02, "tesnenie", X, "0", scale=0.5),
    Row(75, "STI", "Štítok komína", 4.5, 0.05, "=stitok", X, dnless=True),
]

# --------------------------------------------------------------------------------- GMQV
GMQV_ROWS = [
    Row(6, "R250", "Rúra GMQV koaxiálna 250 mm {dn}", 28, 1.1, "rura", R, a=250, cls="s"),
    Row(7, "R500", "Rúra GMQV koaxiálna 500 mm {dn}", 39, 2.0, "rura", R, a=500, cls="s"),
    Row(8, "R1000", "Rúra GMQV koaxiálna 1000 mm {dn}", 58, 3.8, "rura", R, a=1000, cls="s"),
    Row(10, "RN300", "Rúra GMQV nastaviteľná 250–400 mm {dn}", 49, 1.6, "rura_nast", R, "0", a=300, cls="s"),
    Row(15, "KD", "Kondenzátny diel GMQV so sifónom {dn}", 56, 1.4, "miska", Z, a=200, cls="o"),
    Row(16, "KN", "Nosná konzola GMQV {dn}", 42, 1.5, "konzola", Z, scale=0.5),
    Row(18, "T87", "T-kus GMQV koaxiálny 87° {dn}", 79, 2.1, "t90", F, a=250, cls="s"),
    Row(19, "T45", "T-kus GMQV koaxiálny 45° {dn}", 86, 2.4, "t45", F, a=350, cls="s"),
    Row(24, "RD", "Revízny diel GMQV {dn}", 72, 1.9, "revizia", F, a=250, cls="s"),
    Row(27, "PK", "Pripojovací adaptér GMQV ku kotlu {dn}", 36, 0.8, "prechod", N),
    Row(35, "SP", "Spojovacia spona GMQV {dn}", 7.8, 0.15, "spona", K, scale=0.6),
    Row(41, "OP", "Stenová objímka GMQV prestaviteľná {dn}", 16, 0.5, "objimka", K, scale=0.6),
    Row(43, "OK", "Kotviaca objímka GMQV {dn}", 34, 0.9, "objimka_kotv", K, "0", scale=0.6),
    Row(45, "ST20", "Strešná priechodka GMQV 0–20° {dn}", 64, 1.8, "prestup", P, scale=0.6),
    Row(46, "ST35", "Strešná priechodka GMQV 20–35° {dn}", 68, 1.9, "prestup", P, "0", scale=0.6),
    Row(47, "ST50", "Strešná priechodka GMQV 35–50° {dn}", 72, 2.0, "prestup", P, "0", scale=0.6),
    Row(48, "ST20O", "Strešná priechodka GMQV 0–20° s olovenou lemovkou {dn}", 89, 3.1, "prestup_o", P, "0",
        scale=0.6),
    Row(49, "ST35O", "Strešná priechodka GMQV 20–35° s olovenou lemovkou {dn}", 93, 3.3, "prestup_o", P, "0",
        scale=0.6),
    Row(50, "ST50O", "Strešná priechodka GMQV 35–50° s olovenou lemovkou {dn}", 97, 3.5, "prestup_o", P, "0",
        scale=0.6),
    Row(57, "UK", "Koaxiálna koncovka GMQV nad strechu {dn}", 89, 2.6, "ustie", U, a=500, cls="s"),
    Row(58, "PM", "Protidažďová manžeta GMQV {dn}", 24, 0.5, "manzeta", U, "0", scale=0.7),
    Row(60, "K87", "Koleno GMQV koaxiálne 87° {dn}", 52, 1.3, "koleno90", E, "0", a=150, cls="s"),
    Row(61, "K45", "Koleno GMQV koaxiálne 45° {dn}", 46, 1.1, "koleno45", E, a=120, cls="s"),
    Row(62, "K30", "Koleno GMQV koaxiálne 30° {dn}", 44, 1.0, "koleno30", E, "0", a=100, cls="s"),
    Row(67, "RT", "Rúra GMQV teleskopická 500–900 mm {dn}", 78, 2.9, "rura_nast", X, "0", a=700, cls="s"),
    Row(68, "RM", "Meracia rúra GMQV 250 mm {dn}", 62, 1.2, "rura_mer", X, "0", a=250, cls="s"),
    Row(72, "ROZ", "Krycia rozeta GMQV {dn}", 9, 0.2, "rozeta", X, "0", scale=0.7),
    Row(75, "STI", "Štítok komína", 4.5, 0.05, "=stitok", X, dnless=True),
    Row(92, "PS", "Prechod GMQV koaxiálny – separátny {dn}", 58, 1.5, "prechod", "Redukcie", "0"),
]


def bqx_support(dn: str) -> str:
    d = int(dn)
    return "4" if d <= 200 else ("3" if d <= 300 else "2,5")


LINES = [
    LineDef("BQX", "BQX", 150, "vnútro nerez 1.4404 0,5 mm, izolácia 25 mm, plášť nerez 1.4301 0,5 mm",
            "EN 1856-1 T600 N1 D V2-L50050 G50", "bqx",
            "Trojplášťový nerezový komín BQX s minerálnou izoláciou 25 mm pre všetky druhy palív.",
            "Trojplášťový nerezový komín BQX", BQX_ROWS,
            dn2=lambda d: str(int(d) + 50), clamp_spacing="2", support_distance=bqx_support),
    LineDef("BQX-RAL", "BQR", 150, "vnútro nerez 1.4404 0,5 mm, izolácia 25 mm, plášť farba RAL",
            "EN 1856-1 T600 N1 D V2-L50050 G50", "ral",
            "Trojplášťový nerezový komín BQX s plášťom vo farbe RAL podľa objednávky.",
            "Trojplášťový nerezový komín BQX-RAL",
            [Row(r.row, r.tcode, r.name.replace("BQX", "BQX-RAL"), r.price, r.weight, r.kind, r.group, r.mark, r.a,
                 r.cls, r.scale, r.dnless, r.only, r.desc) for r in BQX_ROWS],
            dn2=lambda d: str(int(d) + 50), price_factor=1.25, clamp_spacing="2", support_distance=lambda d: "4"),
    LineDef("RVQ", "RVQ", 150, "nerez 1.4404, hrúbka 0,5 mm", "EN 1856-2 T600 N1 D V2-L50050 G", "nerez",
            "Jednoplášťová nerezová komínová vložka RVQ na vložkovanie murovaných komínov.",
            "Jednoplášťová nerezová vložka RVQ", RVQ_ROWS, clamp_spacing="3"),
    LineDef("RVQF", "RVF", 150, "flexibilná nerez 1.4404, hrúbka 0,12 mm", "EN 1856-2 T600 N1 W V2-L50012 G",
            "flexi", "Flexibilná nerezová komínová vložka RVQF na vložkovanie zalomených komínov.",
            "Flexibilná nerezová vložka RVQF", RVQF_ROWS),
    LineDef("RVQM", "RVM", 180, "nerez 1.4404, hrúbka 0,6 mm, oválny prierez", "EN 1856-2 T600 N1 D V2-L50060 G",
            "oval", "Oválna nerezová komínová vložka RVQM na vložkovanie úzkych murovaných prieduchov.",
            "Oválna nerezová vložka RVQM", RVQM_ROWS),
    LineDef("GMQ", "GMQ", 100, "nerez 1.4404, hrúbka 0,4 mm", "EN 1856-2 T200 P1 W V2-L50040 O", "nerez",
            "Spalinová nerezová vložka GMQ pre kondenzačné kotly na plyn.",
            "Spalinová nerezová vložka GMQ", GMQ_ROWS, clamp_spacing="2,5"),
    LineDef("GMQV", "GMV", 150, "vnútro nerez 1.4404 0,4 mm, plášť pozinkovaný lakovaný",
            "EN 1856-1 T200 P1 W V2-L50040 O", "koax",
            "Koaxiálny vzduchovo-spalinový systém GMQV pre turbo a kondenzačné kotly.",
            "Koaxiálny systém GMQV", GMQV_ROWS, clamp_spacing="2"),
]


# ---------------------------------------------------------------------------------- reductions
RED_TYPES_BQX = {"I": "centrická", "II": "excentrická"}
RED_TYPES_RVQ = {"I": "centrická", "II": "excentrická", "III": "centrická s revíznym otvorom",
                 "IV": "excentrická s revíznym otvorom"}


def reduction_pairs(dns: list[str]) -> list[tuple[str, str]]:
    pairs = []
    for i, a in enumerate(dns):
        for j, b in enumerate(dns):
            if i != j and abs(i - j) <= 2:
                pairs.append((a, b))
    return pairs


def bqx_reductions(cat: Catalogue, dns: list[str]) -> dict[str, dict[str, str]]:
    """Reductions between neighbouring BQX diameters; returns from -> to -> code of type I."""
    made: dict[str, dict[str, str]] = {}
    for a, b in reduction_pairs(dns):
        fa, fb = f"{a}/{int(a) + 50}", f"{b}/{int(b) + 50}"
        for t, kind in RED_TYPES_BQX.items():
            word = "Rozšírenie" if int(b) > int(a) else "Redukcia"
            ending = "é" if word == "Rozšírenie" else "á"
            code = cat.add(Element(
                line="BQX", group="Redukcie", code=f"{PREFIX_BQX}{fa}/{fb} - {t}",
                name=f"{word} BQX {fa} – {fb} {kind[:-1]}{ending}",
                price=money(96 * (max(int(a), int(b)) / 150) * (1.12 if t == "II" else 1.0)),
                weight=round(2.4 * max(int(a), int(b)) / 150, 2),
                desc="Prechod medzi dvoma svetlosťami BQX, typ " + t, dn1=a, dn2=b,
                material="vnútro nerez 1.4404, plášť nerez 1.4301", info="EN 1856-1 T600 N1 D V2-L50050 G50",
                picture="bqx_redukcia.jpg", a=200, cls="s"))
            if t == "I":
                made.setdefault(a, {})[b] = code
    return made


def rvq_reductions(cat: Catalogue, dns: list[str]) -> dict[str, dict[str, str]]:
    """Every reduction the RVQ lists offer: from each diameter to each other one, all four
    types (there is no substitute search for these lines)."""
    made: dict[str, dict[str, str]] = {}
    for a in dns:
        for b in dns:
            if a == b:
                continue
            for t, kind in RED_TYPES_RVQ.items():
                word = "Rozšírenie" if int(b) > int(a) else "Redukcia"
                adj = kind if word == "Redukcia" else kind.replace("centrická", "centrické").replace(
                    "excentrická", "excentrické")
                code = cat.add(Element(
                    line="RVQ", group="Redukcie", code=f"{PREFIX_RVQ}{a}/{b} - {t}",
                    name=f"{word} RVQ DN{a} – DN{b} {adj}",
                    price=money(44 * (max(int(a), int(b)) / 150) * (1.0 if t in ("I", "II") else 1.35)),
                    weight=round(0.9 * max(int(a), int(b)) / 150, 2),
                    desc="Prechod medzi dvoma svetlosťami RVQ, typ " + t, dn1=a, dn2=b,
                    material="nerez 1.4404, hrúbka 0,5 mm", info="EN 1856-2 T600 N1 D V2-L50050 G",
                    picture="nerez_redukcia.jpg", a=200, cls="s"))
                if t == "I":
                    made.setdefault(a, {})[b] = code
    return made


def build(cat: Catalogue, dn_table: dict[str, list[tuple[str, int]]]) -> list[Module]:
    bqx_dns = [t for t, _ in dn_table["BQX"]]
    rvq_dns = [t for t, _ in dn_table["RVQ"]]
    bqx_red = bqx_reductions(cat, bqx_dns)
    rvq_red = rvq_reductions(cat, rvq_dns)
    modules = []
    for ld in LINES:
        cols = dn_table[ld.line]
        mod = Module(ld.line, cols, ld.description)
        for dn, col in cols:
            mod.put(3, col, ld.line, "názov systému")
            mod.put(4, col, dn, "DN I")
            if ld.dn2:
                mod.put(5, col, ld.dn2(dn), "DN II (plášť)")
            for r in ld.rows:
                if r.only and dn not in r.only:
                    continue
                mod.put(r.row, col, cat.add(element(ld, r, dn)), ROW_OPTIONS[r.row], r.mark)
            if ld.clamp_spacing:
                mod.put(80, col, ld.clamp_spacing, "rozostup objímok (m)")
            if ld.support_distance:
                mod.put(83, col, ld.support_distance(dn), "D - vynášacie diely (m)")
            # Fixed reduction options: one size down and one size up.
            table = {"BQX": bqx_red, "BQX-RAL": bqx_red, "RVQ": rvq_red, "RVQF": rvq_red}.get(ld.line)
            if table is not None:
                dns = bqx_dns if ld.line.startswith("BQX") else rvq_dns
                i = dns.index(dn)
                down = dns[i - 1] if i > 0 else None
                up = dns[i + 1] if i + 1 < len(dns) else None
                if down:
                    mod.put(92, col, table[dn][down], ROW_OPTIONS[92], "0")
                if up:
                    mod.put(93, col, table[dn][up], ROW_OPTIONS[93], "0")
        modules.append(mod)
    return modules
