#!/usr/bin/python3
"""Cuts Debian's fonts down to the characters the game can show, as WOFF2 for the page.

Every text the game shows is written in its sources (interface texts, item names in three
languages, star signs); counts add only digits and signs. So the characters are the
printable ASCII range plus every other character found in src/. DejaVu Sans (regular and
bold) covers Latin, Cyrillic and the star signs; WenQuanYi Micro Hei the Chinese ones it
lacks. Writes ww-sans.woff2, ww-sans-bold.woff2, ww-cjk.woff2 and chars.json (every
character some face has, for the page's missing-glyph count).
"""
import argparse
import json
import pathlib
import re
import sys

import logging

from fontTools import subset
from fontTools.ttLib import TTFont

FACES = {
    "ww-sans": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "ww-sans-bold": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
}
CJK = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def game_characters(sources: pathlib.Path) -> set[int]:
    chars = set(range(0x20, 0x7F))
    for path in sorted(sources.rglob("*")):
        if path.suffix in (".cpp", ".h"):
            text = path.read_text(encoding="utf-8")
            chars.update(ord(c) for c in text if ord(c) > 0x7F)
            # Characters written as escapes ("\u00A0 %", "\u2726") are shown too.
            chars.update(int(h, 16) for h in re.findall(r"\\u([0-9a-fA-F]{4})", text))
            chars.update(int(h, 16) for h in re.findall(r"\\U([0-9a-fA-F]{8})", text))
    return chars


def cmap_of(path: str) -> set[int]:
    font = TTFont(path, fontNumber=0, lazy=True)
    return set(font.getBestCmap().keys())


def write_subset(src: str, unicodes: set[int], out: pathlib.Path) -> None:
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga", "ccmp", "locl", "mark", "mkmk"]
    options.name_IDs = [1, 2]  # family and style: no copyright text bloat in every file
    options.notdef_outline = True
    options.hinting = False
    options.font_number = 0
    font = subset.load_font(src, options, dontLoadGlyphNames=True)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(unicodes))
    subsetter.subset(font)
    subset.save_font(font, str(out), options)


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--sources", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)

    logging.getLogger("fontTools").setLevel(logging.ERROR)  # "FFTM dropped" per face
    wanted = game_characters(args.sources)
    sans = cmap_of(FACES["ww-sans"])
    cjk = cmap_of(CJK)
    # Like the desktop's chain: DejaVu first, the Chinese face for what it lacks.
    latin = wanted & sans
    chinese = (wanted - sans) & cjk
    for name, path in FACES.items():
        write_subset(path, latin & cmap_of(path), args.out / f"{name}.woff2")
    write_subset(CJK, chinese | set(range(0x30, 0x3A)), args.out / "ww-cjk.woff2")
    covered = sorted(latin | chinese)
    (args.out / "chars.json").write_text(json.dumps("".join(map(chr, covered)), ensure_ascii=False),
                                         encoding="utf-8")
    missing = sorted(wanted - latin - chinese)
    sizes = ", ".join(f"{p.name} {p.stat().st_size // 1024} KB" for p in sorted(args.out.glob("*.woff2")))
    print(f"fonts: {len(covered)} characters ({len(chinese)} Chinese); {sizes}")
    if missing:
        # Characters only in comments (arrows, dashes) land here; a game text never should.
        print("fonts: no face has " + " ".join(f"U+{c:04X}" for c in missing[:40]), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
