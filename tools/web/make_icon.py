#!/usr/bin/env python3
"""Draws the game's home-screen icon: a map pin on the sea's blue, as a PNG.

    tools/web/make_icon.py SIZE OUT.png

Plain Python (zlib), four samples per pixel along each axis for smooth edges.
"""
import math
import struct
import sys
import zlib

SEA = (0x3A, 0x78, 0xB5)
LAND = (0x7F, 0xB6, 0x5A)
PIN = (0xE8, 0x5D, 0x2A)
WHITE = (0xFF, 0xFF, 0xFF)


def colour_at(x, y):
    """The colour at a point of the unit square (y down)."""
    # A band of land low in the picture behind a gently curved coast, then the pin: a round
    # head over a point.
    colour = SEA
    if y > 0.70 + 0.03 * math.sin(x * 2 * math.pi * 1.5):
        colour = LAND
    cx, cy, r = 0.5, 0.38, 0.22
    dx, dy = x - cx, y - cy
    in_head = dx * dx + dy * dy <= r * r
    # The point: between the tangents from the tip (0.5, 0.84) to the head.
    tip = 0.84
    in_point = cy <= y <= tip and abs(dx) <= r * (tip - y) / (tip - cy) * 0.92
    if in_head or in_point:
        colour = PIN
        if dx * dx + dy * dy <= (r * 0.42) ** 2:
            colour = WHITE
    return colour


def render(size):
    samples = 4
    rows = []
    for py in range(size):
        row = bytearray([0])  # filter: none
        for px in range(size):
            acc = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size)
                    for i in range(3):
                        acc[i] += c[i]
            row += bytes(round(v / (samples * samples)) for v in acc)
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    size = int(argv[1])
    with open(argv[2], "wb") as out:
        out.write(png(size, render(size)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
