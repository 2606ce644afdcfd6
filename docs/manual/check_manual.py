#!/usr/bin/env python3
"""Checks the built manual: every picture a chapter names was taken, and the PDF's text
(pdftotext) holds every chapter's title.

    check_manual.py --obrazky DIR --pdf manual.pdf CHAPTER.md ...
"""

from __future__ import annotations

import argparse
import re
import subprocess
import sys
from pathlib import Path


def words(s: str) -> str:
    return " ".join(s.split())


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--obrazky", required=True)
    ap.add_argument("--pdf", required=True)
    ap.add_argument("chapters", nargs="+")
    a = ap.parse_args()
    text = words(subprocess.run(["pdftotext", "-enc", "UTF-8", a.pdf, "-"], check=True,
                                capture_output=True, text=True).stdout)
    faults = []
    for path in a.chapters:
        md = Path(path).read_text(encoding="utf-8")
        title = md.lstrip().splitlines()[0][2:].strip()
        if words(title) not in text:
            faults.append(f"{Path(path).name}: the title '{title}' is not in the PDF")
        for picture in re.findall(r"!\[[^\]]*\]\(obrazky/([^)\s]+)\)", md):
            if not (Path(a.obrazky) / picture).is_file():
                faults.append(f"{Path(path).name}: the picture {picture} was not taken")
    for f in faults:
        print(f, file=sys.stderr)
    print(f"{len(a.chapters)} chapters checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
