#!/usr/bin/python3
"""Cuts the Noto CJK collection down to the characters the game can show.

The browser build ships the font with the page, and the whole collection is 20 MB. The
subset keeps the faces the game uses at the same indices (Japanese, Korean, Simplified,
Traditional), each with exactly the characters of the language files plus digits and
signs, and one shared set of outlines, so the collection stays one small file.

SDL_ttf draws without a shaping engine (no HarfBuzz in the build), so the layout tables
are dropped too: it only reads the character map, the advances and the outlines.

Runs on Debian's python3-fonttools (/usr/bin/python3):
    tools/subset_fonts.py --font /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc \\
        --out build-web/fonts/NotoSansCJK-Bold.ttc assets/Text/*.json
"""
import argparse
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

# Faces of the collection in the order the game numbers them.
FACES = [0, 1, 2, 3]

# Digits and the ASCII signs (the short number forms, times, "x2", "+", "%"), spaces, and
# the typographic signs a translator may type that a language file may not hold today.
SIGNS = "".join(chr(c) for c in range(0x20, 0x7F)) + (
    "\u00a0\u00b7\u00d7\u2013\u2014\u2018\u2019\u201c\u201d\u2022\u2026\u2190\u2191\u2192\u2193"
    "\u2605\u2606\u3000\u300c\u300d\u301c\uff01\uff08\uff09\uff0c\uff1a\uff1f\uff5e")

DROPPED_TABLES = ["GSUB", "GPOS", "GDEF", "BASE", "VORG", "vhea", "vmtx", "JSTF", "DSIG"]


def text_characters(paths):
    chars = set()

    def walk(value):
        if isinstance(value, str):
            chars.update(value)
        elif isinstance(value, list):
            for v in value:
                walk(v)
        elif isinstance(value, dict):
            for v in value.values():
                walk(v)

    for path in paths:
        with open(path, encoding="utf-8") as f:
            try:
                walk(json.load(f))
            except json.JSONDecodeError as e:
                sys.exit(f"subset_fonts: {path} is not valid JSON: {e}")
    return chars


def subset_options():
    options = subset.Options()
    options.drop_tables += DROPPED_TABLES
    options.layout_features = []
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    options.ignore_missing_unicodes = True
    return options


def cut(font_path, glyphs, unicodes):
    """The collection's game faces subset to `glyphs` and `unicodes`, and the characters
    no face has a glyph for."""
    source = TTCollection(font_path, lazy=False)
    if len(source.fonts) <= max(FACES):
        sys.exit(f"subset_fonts: {font_path} has {len(source.fonts)} faces, needs {max(FACES) + 1}")
    out = TTCollection()
    missing = set(unicodes)
    for i in FACES:
        font = source.fonts[i]
        missing -= set(font.getBestCmap())
        s = subset.Subsetter(subset_options())
        s.populate(glyphs=sorted(glyphs), unicodes=unicodes)
        s.subset(font)
        out.fonts.append(font)
    return out, missing


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--font", required=True, help="the Noto CJK collection (.ttc)")
    ap.add_argument("--out", required=True, help="the subset collection to write")
    ap.add_argument("texts", nargs="+", help="the language files")
    args = ap.parse_args()

    if not os.path.isfile(args.font):
        sys.exit(f"subset_fonts: font {args.font} not found (Debian package fonts-noto-cjk)")
    chars = text_characters(args.texts) | set(SIGNS)
    chars -= {"\n", "\r", "\t"}
    unicodes = sorted(ord(c) for c in chars)

    # One glyph set for every face: each region maps some characters to glyphs of its own
    # (and its variation sequences pull in more), so the set is the union of what each
    # face keeps. Subset alike, the faces' outline tables come out identical and the
    # collection stores them once. The union is grown until every face keeps just it.
    glyphs = {".notdef"}
    while True:
        out, missing = cut(args.font, glyphs, unicodes)
        kept = [set(font.getGlyphOrder()) for font in out.fonts]
        union = set().union(*kept)
        if all(k == union for k in kept):
            break
        glyphs = union

    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    tmp = args.out + ".tmp"
    out.save(tmp, shareTables=True)
    os.replace(tmp, args.out)
    print(f"subset_fonts: {len(chars)} characters, {len(union)} glyphs, {len(out.fonts)} faces: "
          f"{os.path.getsize(args.out) / 1e6:.2f} MB ({os.path.getsize(args.font) / 1e6:.1f} MB before)")
    if missing:
        shown = "".join(chr(u) for u in sorted(missing))
        print(f"subset_fonts: warning: the font has no glyph for {len(missing)} characters: {shown}",
              file=sys.stderr)


if __name__ == "__main__":
    main()
