#!/usr/bin/env python3
"""Prints every character the game can show, for subsetting the page's font.

    tools/web/font_chars.py SRC_DIR MAP_JSON

Printable ASCII, every character of the sources' texts (string literals, comments and the
question catalogue alike: a few spare glyphs cost less than a missing one) and of the map's
names. Characters the
subset lacks (a name typed in edit mode) fall back to the browser's own face.
"""
import json
import os
import sys


def strings_of(value, out):
    if isinstance(value, str):
        out.update(value)
    elif isinstance(value, dict):
        for k, v in value.items():
            out.update(k)
            strings_of(v, out)
    elif isinstance(value, list):
        for v in value:
            strings_of(v, out)


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    chars = set(chr(c) for c in range(0x20, 0x7F))
    for root, _, files in os.walk(argv[1]):
        for name in files:
            if name.endswith((".cpp", ".h", ".txt")):
                with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as f:
                    chars.update(c for c in f.read() if ord(c) >= 0xA0)
    with open(argv[2], encoding="utf-8") as f:
        strings_of(json.load(f), chars)
    # Dutch letters with marks and typographic quotes and dashes that texts may come to use.
    chars.update("áäéèëíïóöúüÁÄÉÈËÍÏÓÖÚÜ‘’“”–—…€")
    sys.stdout.write("".join(sorted(c for c in chars if c.isprintable())))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
