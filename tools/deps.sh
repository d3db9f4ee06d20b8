# Sourced by ./test and ./play: installs the Debian packages the build needs.
WL_DEBIAN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev nlohmann-json3-dev zlib1g-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core
  xvfb xdotool python3
  libstb-dev
  emscripten fonttools
  clang libclang-rt-14-dev clang-format
)
# The browser the web build's tests play in; without it they are skipped.
WL_BROWSER_PACKAGES=(chromium)

wl_missing_packages() {  # [package...]: these, else the build's
  local missing=() wanted=("$@")
  [[ ${#wanted[@]} -eq 0 ]] && wanted=("${WL_DEBIAN_PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

# apt-get install of the packages given, as root; otherwise prints the command and returns 1.
wl_apt_install() {
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: $*" >&2
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >/dev/null
  else
    echo "  sudo apt-get install -y $*" >&2
    return 1
  fi
}

wl_install_deps() {
  local missing
  missing=$(wl_missing_packages)
  [[ -z "$missing" ]] && return 0
  # shellcheck disable=SC2086  # one word per package
  wl_apt_install $missing || { echo "Missing packages: install them with the line above." >&2; exit 1; }
}

# Node.js for the map data tool and browser tests: any installed node will do.
wl_install_node() {
  command -v node >/dev/null && command -v npm >/dev/null && return 0
  wl_apt_install nodejs npm || { echo "Node.js is missing: install it with the line above." >&2; exit 1; }
}

# Debian's chromium for the browser tests (never a browser downloaded by a test driver). As
# root it is installed; otherwise the tests that need it say so and are skipped.
wl_install_browser() {
  local missing
  missing=$(wl_missing_packages "${WL_BROWSER_PACKAGES[@]}")
  [[ -z "$missing" ]] && return 0
  # shellcheck disable=SC2086
  wl_apt_install $missing || echo "The browser tests are skipped without chromium: install it with the line above." >&2
}
