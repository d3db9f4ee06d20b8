#!/usr/bin/env python3
"""Prints every character the game can show, for subsetting the page's font.

    tools/web/font_chars.py SRC_DIR

Printable ASCII and every character of the sources' texts (string literals, comments and the
question catalogue alike: a few spare glyphs cost less than a missing one); the names the
player reads are the sources' (the map names its places by their enumeration names).
Characters the subset lacks (a name typed in edit mode) fall back to the browser's own face.
"""
import os
import sys


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    chars = set(chr(c) for c in range(0x20, 0x7F))
    for root, _, files in os.walk(argv[1]):
        for name in files:
            if name.endswith((".cpp", ".h", ".txt")):
                with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as f:
                    chars.update(c for c in f.read() if ord(c) >= 0xA0)
    # Dutch letters with marks and typographic quotes and dashes that texts may come to use.
    chars.update("áäéèëíïóöúüÁÄÉÈËÍÏÓÖÚÜ‘’“”–—…€")
    sys.stdout.write("".join(sorted(c for c in chars if c.isprintable())))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
