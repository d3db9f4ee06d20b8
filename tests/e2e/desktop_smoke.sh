#!/usr/bin/env bash
# The real game binary in a virtual X display: a couple of seconds of frames, then a
# screenshot. Passes when it exits 0, logs no error and the PNG shows a picture.
#   tests/e2e/desktop_smoke.sh path/to/waarligt
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_setup "$0" "$@"
shot="$work/shot.png"

set +e
timeout 120 "$bin" --frames 120 --size 540x960 --seed 7 --data-dir "$work/data" --screenshot "$shot" \
  >"$work/stdout" 2>"$work/stderr"
rc=$?
set -e
cat "$work/stderr" >&2
if [[ $rc -ne 0 ]]; then
  echo "FAIL: waarligt exited with $rc" >&2
  exit 1
fi
if grep -q '^\[error\]' "$work/stderr"; then
  echo "FAIL: errors in the log" >&2
  exit 1
fi
# No sound card (as in CI): one information line, no driver noise.
if grep -q 'ALSA lib' "$work/stderr" || [[ $(grep -c 'Audio:' "$work/stderr") -gt 1 ]]; then
  echo "FAIL: a missing sound device must cost one information line" >&2
  exit 1
fi
if [[ ! -s "$shot" ]]; then
  echo "FAIL: no screenshot at $shot" >&2
  exit 1
fi
if ! is_png "$shot"; then
  echo "FAIL: the screenshot is not a PNG" >&2
  exit 1
fi

# Not blank: the picture has several colours. Python's zlib decodes it; without Python a
# blank frame is told by its size (one colour compresses to well under 4 KB at 540x960).
if command -v python3 >/dev/null && python3 -c 'import zlib' 2>/dev/null; then
  python3 - "$shot" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
pos, idat, width, height = 8, b"", 0, 0
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        if (depth, colour) != (8, 6):
            sys.exit("FAIL: expected 8-bit RGBA, got depth %d colour type %d" % (depth, colour))
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
raw = zlib.decompress(idat)
stride = width * 4
rows, previous = [], bytearray(stride)
for y in range(height):
    line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
    f, cur = line[0], bytearray(line[1:])
    for i in range(stride):
        a = cur[i - 4] if i >= 4 else 0
        b = previous[i]
        c = previous[i - 4] if i >= 4 else 0
        if f == 1: cur[i] = (cur[i] + a) & 255
        elif f == 2: cur[i] = (cur[i] + b) & 255
        elif f == 3: cur[i] = (cur[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            cur[i] = (cur[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(bytes(cur))
    previous = cur
colours = set()
for row in rows[::8]:
    for x in range(0, stride, 32):
        colours.add(row[x:x + 3])
if (width, height) != (540, 960):
    sys.exit("FAIL: screenshot is %dx%d, expected 540x960" % (width, height))
if len(colours) < 3:
    sys.exit("FAIL: the screenshot is blank (%d colours)" % len(colours))
print("screenshot %dx%d with %d sampled colours" % (width, height, len(colours)))
PY
else
  size=$(stat -c %s "$shot")
  if [[ $size -lt 4096 ]]; then
    echo "FAIL: the screenshot looks blank ($size bytes)" >&2
    exit 1
  fi
fi

# A screenshot that cannot be written (a full disk, as /dev/full) is an error, never reported
# as written.
set +e
timeout 60 "$bin" --headless --frames 2 --data-dir "$work/data" --screenshot /dev/full \
  >"$work/full-stdout" 2>"$work/full-stderr"
rc=$?
set -e
if [[ $rc -ne 1 ]] || grep -q 'Screenshot written' "$work/full-stderr" "$work/full-stdout"; then
  cat "$work/full-stderr" >&2
  echo "FAIL: --screenshot /dev/full exited with $rc (expected 1)" >&2
  exit 1
fi
echo "PASS"
