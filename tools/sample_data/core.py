"""Building blocks of the sample-installation generator: catalogue elements, module tables
and the Windows-1250 / CR LF file writer. Standard library only."""

from __future__ import annotations

import re
from dataclasses import dataclass, field
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
INSTALL = REPO / "sample-installation"
SETTINGS = INSTALL / "settings"

# Module files: every file has the same shape, so a line loaded after another one overwrites
# every cell the previous module set (the module table is not emptied between loads).
MODULE_ROWS = 120
MODULE_COLS = 29          # columns 1..29; the table has 30 (0..29)
MARK_COL = 7              # default tick of an option row
VAT = 1.20                # second price list = first price list with VAT

# Catalogue fields (numbered from 1) that the program reads; all others are carried.
CATALOGUE_FIELDS = 31


def write_text(path: Path, lines: list[str]) -> None:
    """Windows-1250, CR LF after every line, no byte-order mark."""
    path.parent.mkdir(parents=True, exist_ok=True)
    data = "".join(line + "\r\n" for line in lines).encode("cp1250", errors="strict")
    path.write_bytes(data)


def num(value: float, decimals: int = 2) -> str:
    """Number text with a decimal comma and no trailing zeros ("95", "6,45")."""
    text = f"{value:.{decimals}f}".rstrip("0").rstrip(".")
    return text.replace(".", ",") if text not in ("", "-0") else "0"


def money(value: float) -> float:
    """Prices end in whole ten cents."""
    return round(value + 1e-9, 1)


def read_dn_columns() -> dict[str, list[tuple[str, int]]]:
    """The diameter-column table as the program holds it (src/core/config/dn_columns.cpp)."""
    source = (REPO / "src/core/config/dn_columns.cpp").read_text(encoding="utf-8")
    table: dict[str, list[tuple[str, int]]] = {}
    # clang-format may break the entries over lines: any white space between the tokens.
    for m in re.finditer(r'\{"([^"]+)",\s*\{((?:\{"[^"]+",\s*\d+\}(?:,\s*)?)+)\}\}', source):
        table[m.group(1)] = [(t, int(c)) for t, c in re.findall(r'\{"([^"]+)",\s*(\d+)\}', m.group(2))]
    if len(table) != 14:
        raise SystemExit(f"expected 14 lines in dn_columns.cpp, found {len(table)}")
    return table


@dataclass
class Element:
    line: str                 # field 1: product-line name
    group: str                # field 2: catalogue group (not read by the program)
    code: str                 # field 3
    name: str                 # field 8
    price: float              # field 16, EUR without VAT
    weight: float             # field 11, kg per piece
    desc: str = ""            # field 4: description line of the element popup
    dn1: str = ""             # field 6
    dn2: str = ""             # field 7
    unit: str = "ks"          # field 9
    material: str = ""        # field 12 (second information text)
    info: str = ""            # field 14 (INFO 1)
    picture: str = ""         # field 19
    a: int = 0                # field 22: height value A (liner or pipe stack), mm
    b: int = 0                # field 23: height value B (second stack), mm
    c: int = 0                # field 24: height value C (block stack), mm
    l25: int = 0              # field 25: piece length of the first pipe slot of the ceramic lines
    l26: int = 0              # field 26: piece length of the insulation slot
    cls: str = ""             # field 28: "s" joint needing a clamp, "o" joint without one

    def fields(self) -> list[str]:
        f = [""] * CATALOGUE_FIELDS
        f[0], f[1], f[2], f[3] = self.line, self.group, self.code, self.desc
        f[5], f[6], f[7], f[8] = self.dn1, self.dn2, self.name, self.unit
        f[10] = num(self.weight)
        f[11], f[13] = self.material, self.info
        f[15] = num(money(self.price))
        f[16] = num(round(money(self.price) * VAT + 1e-9, 2))
        f[18] = self.picture
        f[21], f[22], f[23], f[24], f[25] = (str(v) for v in (self.a, self.b, self.c, self.l25, self.l26))
        f[27] = self.cls
        for i, text in enumerate(f):
            if ";" in text or "\n" in text or "\r" in text:
                raise ValueError(f"field {i + 1} of {self.code} holds a separator: {text!r}")
        return f


class Catalogue:
    TITLE = ["SYSTEM", "SKUPINA", "KÓD", "POPIS", "TLAČENÝ KÓD", "DN I", "DN II", "NÁZOV", "MJ", "",
             "HMOTNOSŤ kg/ks", "MATERIÁL", "", "INFO 1", "", "CENA EUR bez DPH", "CENA EUR s DPH", "",
             "OBRÁZOK", "", "", "DĹŽKA A mm", "DĹŽKA B mm", "VÝŠKA C mm", "DĹŽKA D mm", "DĹŽKA E mm",
             "", "TRIEDA", "", "", ""]

    def __init__(self) -> None:
        self.items: dict[str, Element] = {}

    def add(self, el: Element) -> str:
        old = self.items.get(el.code)
        if old is None:
            self.items[el.code] = el
        elif old.fields() != el.fields():
            raise ValueError(f"code {el.code} defined twice with different data:\n{old}\n{el}")
        return el.code

    def lines(self) -> list[str]:
        out = [";".join(self.TITLE)]
        out += [";".join(el.fields()) for el in self.items.values()]
        return out


@dataclass
class Module:
    """One module file: option rows hold a code per diameter column and a default mark."""
    line: str
    columns: list[tuple[str, int]]
    description: str
    cells: dict[tuple[int, int], str] = field(default_factory=dict)   # (row, col) -> text
    marks: dict[int, str] = field(default_factory=dict)
    labels: dict[int, str] = field(default_factory=dict)

    def put(self, row: int, col: int, text: str, label: str = "", mark: str | None = None) -> None:
        if not text:
            return
        key = (row, col)
        if key in self.cells and self.cells[key] != text:
            raise ValueError(f"{self.line}: row {row} column {col} set twice ({self.cells[key]} / {text})")
        self.cells[key] = text
        if label:
            self.labels.setdefault(row, label)
        if mark is not None:
            if self.marks.setdefault(row, mark) != mark:
                raise ValueError(f"{self.line}: row {row} has two default marks")

    def lines(self) -> list[str]:
        grid = [[""] * (MODULE_COLS + 1) for _ in range(MODULE_ROWS + 1)]
        grid[1][1], grid[1][2] = "DUNO modul", self.line
        grid[2][1] = "DN"
        for text, col in self.columns:
            grid[2][col] = text
        for (row, col), text in self.cells.items():
            grid[row][col] = text
        for row, mark in self.marks.items():
            grid[row][MARK_COL] = mark
        for row, label in self.labels.items():
            grid[row][1] = label
        grid[89][1], grid[89][3] = "popis", self.description
        out = []
        for row in range(1, MODULE_ROWS + 1):
            cells = grid[row][1:]
            for text in cells:
                if ";" in text:
                    raise ValueError(f"{self.line}: a module cell holds a separator: {text!r}")
            out.append("".join(c + ";" for c in cells))
        return out
