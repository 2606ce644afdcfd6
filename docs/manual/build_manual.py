#!/usr/bin/env python3
"""Builds the user manual's PDF from its Markdown chapters and the screenshots.

    build_manual.py --obrazky DIR --verzia X --pdf OUT.pdf CHAPTER.md ...

Pictures are named in the chapters as obrazky/NAME.png. The PDF is written next to its
target and renamed over it, so "Manuál v PDF" never opens half a file.
"""

from __future__ import annotations

import argparse
import html
import os
import re
from pathlib import Path

import markdown
from weasyprint import CSS, HTML

HERE = Path(__file__).resolve().parent


def chapter_title(text: str, path: str) -> str:
    first = text.lstrip().splitlines()[0] if text.strip() else ""
    if not first.startswith("# "):
        raise SystemExit(f"{path}: a chapter begins with its title ('# …')")
    return first[2:].strip()


def main() -> None:
    ap = argparse.ArgumentParser()
    ap.add_argument("--obrazky", required=True)
    ap.add_argument("--verzia", required=True)
    ap.add_argument("--pdf", required=True)
    ap.add_argument("chapters", nargs="+")
    a = ap.parse_args()

    chapters = sorted(a.chapters, key=lambda p: Path(p).name)
    toc, bodies = [], []
    for n, path in enumerate(chapters, 1):
        text = Path(path).read_text(encoding="utf-8")
        title = chapter_title(text, path)
        body = markdown.markdown(text, extensions=["tables", "attr_list"])
        # The chapter's title gets its number and an anchor for the contents.
        body = re.sub(r"<h1>.*?</h1>", f'<h1 id="k{n}">{n}. {html.escape(title)}</h1>', body,
                      count=1, flags=re.S)
        toc.append(f'<li><a href="#k{n}">{n}. {html.escape(title)}</a></li>')
        bodies.append(f'<section class="kapitola">{body}</section>')

    page = f"""<!DOCTYPE html>
<html lang="sk"><head><meta charset="utf-8"><title>DUNO komíny – používateľská príručka</title></head>
<body>
<section class="titul">
  <p class="program">DUNO komíny</p>
  <p class="nazov">Používateľská príručka</p>
  <p class="podnazov">Kalkulačný program komínových systémov DUNO, verzia {html.escape(a.verzia)}</p>
</section>
<section class="obsah"><h2>Obsah</h2><ol>{''.join(toc)}</ol></section>
{''.join(bodies)}
</body></html>"""

    out = Path(a.pdf)
    out.parent.mkdir(parents=True, exist_ok=True)
    temp = out.with_name(out.name + ".novy")
    base = Path(a.obrazky).resolve().parent
    if Path(a.obrazky).resolve().name != "obrazky":
        raise SystemExit("--obrazky must be a folder named obrazky")
    HTML(string=page, base_url=str(base) + "/").write_pdf(
        str(temp), stylesheets=[CSS(filename=str(HERE / "manual.css"))])
    os.replace(temp, out)


if __name__ == "__main__":
    main()
