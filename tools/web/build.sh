#!/usr/bin/env bash
# Builds the browser's game (Release, optimised for size) and lays out its page:
#   tools/web/build.sh [--werror]     build-web/ and the page in build-web/site/
# The same build folder serves tools/web/check.sh, so CI compiles the web build once.
# --werror treats warnings as errors (./test and CI); a user's build leaves them warnings.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/web/common.sh

werror=
[[ "${1:-}" == "--werror" ]] && werror=ON
build_dir=build-web
site="$build_dir/site"

wl_web_tools
command -v pyftsubset >/dev/null || { echo "pyftsubset is missing: sudo apt-get install -y fonttools" >&2; exit 1; }
command -v wasm-opt >/dev/null || { echo "wasm-opt is missing: sudo apt-get install -y binaryen" >&2; exit 1; }
mkdir -p "$build_dir"
shim=$(wl_web_json_shim "$build_dir")

# Link-time optimisation and -Oz: the download is what a phone waits for. No exceptions: the
# game throws none, and the library's stop the program either way (the build catches none).
configure=(-DWL_DESKTOP=OFF -DWL_BUILD_TESTS=OFF -DWL_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=MinSizeRel
  "-DCMAKE_CXX_FLAGS_MINSIZEREL=-Oz -DNDEBUG -flto -fno-exceptions" "-DCMAKE_C_FLAGS_MINSIZEREL=-Oz -DNDEBUG -flto"
  "-DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL=-Oz -flto -fno-exceptions" -Dnlohmann_json_DIR:PATH="$shim/cmake")
[[ -n $werror ]] && configure+=(-DWL_WERROR=ON)
# (emcmake names the command it runs on stderr: kept out of the way.)
emcmake cmake -S . -B "$build_dir" -G Ninja "${configure[@]}" >/dev/null 2> >(grep -v "^configure: " >&2)
jobs=${WL_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake --build "$build_dir" -j "$jobs"

# The page: its own files, the game, the map, the font subset to the game's characters and
# the icons; then the service worker with the list of them and a version of their contents.
page=src/app/web/page
mkdir -p "$site/fonts" "$site/map"
cp "$page/boot.js" "$page/manifest.webmanifest" "$site/"
# The tab's icon inside the page: a file the browser fetched for the tab would be fetched again
# by the service worker (the browser keeps it apart), and missing offline.
python3 tools/web/make_icon.py 32 "$build_dir/tab-icon.png"
sed "s|@TAB_ICON@|data:image/png;base64,$(base64 -w0 "$build_dir/tab-icon.png")|" "$page/index.html" >"$site/index.html"
cp "$build_dir/web/waarligt.js" "$site/"
# One more size pass over the linked game: the link's own pass runs before it drops the unused
# exports, so a second one still finds about 3 KB (gzipped) to take out.
if [[ ! -f $site/waarligt.wasm || $build_dir/web/waarligt.wasm -nt $site/waarligt.wasm ]]; then
  wasm-opt -Oz "$build_dir/web/waarligt.wasm" -o "$site/waarligt.wasm"
fi
cp assets/map/nederland.map "$site/map/"
find "$site/map" -type f ! -name 'nederland.map*' -delete  # an older build's forms of the map
chars="$build_dir/font-chars.txt"
python3 tools/web/font_chars.py src >"$chars.new"
if ! cmp -s "$chars.new" "$chars" || [[ ! -f $site/fonts/wl-sans.woff2 || ! -f $site/fonts/wl-sans-bold.woff2 ]]; then
  mv "$chars.new" "$chars"
  for face in "DejaVuSans wl-sans" "DejaVuSans-Bold wl-sans-bold"; do
    read -r from to <<<"$face"
    font=/usr/share/fonts/truetype/dejavu/$from.ttf
    [[ -f $font ]] || { echo "$font is missing: sudo apt-get install -y fonts-dejavu-core" >&2; exit 1; }
    pyftsubset "$font" --text-file="$chars" --flavor=woff2 --layout-features=kern --no-hinting \
      --desubroutinize --output-file="$site/fonts/$to.woff2" 2>/dev/null
  done
fi
rm -f "$chars.new"
for size in 192 512; do
  [[ -f $site/icon-$size.png && $site/icon-$size.png -nt tools/web/make_icon.py ]] ||
    python3 tools/web/make_icon.py "$size" "$site/icon-$size.png"
done

# The scripts minified (terser, tools/web/package.json) before the worker takes their digests.
[[ -d tools/web/node_modules ]] || (cd tools/web && npm ci --no-audit --no-fund --loglevel=error)
node tools/web/minify.mjs "$site" waarligt.js boot.js
version=$(node tools/web/stamp_worker.mjs "$page/sw.js" "$site")
node tools/web/minify.mjs "$site" sw.js
# Brotli and gzip forms beside the files, for a server that sends them as they are.
node tools/web/compress.mjs "$site"
echo "web build: $site (version $version)"
