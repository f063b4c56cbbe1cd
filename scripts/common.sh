# Shared by ./play, ./test and ./bench: say what we do, install what is missing from
# Debian's packages, configure and build a preset. Sourced, not run.

say() { printf '==> %s\n' "$*" >&2; }

# Everything the game, its tests and its benchmarks need, all from Debian's archive; the
# last line makes and checks the Debian package (libpng-dev: the icon painter's output).
WISHWELL_PACKAGES=(
  cmake ninja-build g++ pkg-config
  nlohmann-json3-dev libfmt-dev googletest libgtest-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev
  fonts-dejavu-core fonts-wqy-microhei
  clang-14 libclang-rt-14-dev
  libpng-dev
  dpkg-dev file lintian desktop-file-utils appstream man-db bsdextrautils strace
)

# What the browser build and its tests add: emscripten (no ports: its cache is frozen),
# the fonts and the tools that cut them down, node for npm, and the browser the tests drive.
WISHWELL_WEB_PACKAGES=(
  emscripten nodejs chromium python3 python3-fonttools python3-brotli
  nlohmann-json3-dev libfmt-dev fonts-dejavu-core fonts-wqy-microhei
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    say "need root to run: $* (install sudo or run as root)"
    return 1
  fi
}

ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    say "packages: all present"
    return 0
  fi
  say "installing from Debian: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_preset() {
  local preset=$1
  shift
  say "configuring ($preset)"
  cmake --preset "$preset" >/dev/null
  say "building ($preset)"
  cmake --build --preset "$preset" -j "$(nproc)" "$@"
}
