# The browser build's steps for ./play --web, ./test --web and ./bench --web: install what
# it needs (Debian packages, then the npm packages pinned in package-lock.json), build
# build-web/ with emscripten and assemble build-web/site/. Sourced after common.sh.

# Debian 12's nodejs from the archive comes without npm; NodeSource's carries its own.
ensure_web_packages() {
  ensure_packages "${WISHWELL_WEB_PACKAGES[@]}"
  if ! command -v npm >/dev/null 2>&1; then
    ensure_packages npm
  fi
}

# The npm packages of the browser tests, exactly as locked (only when they changed).
ensure_npm_packages() {
  if [ -f node_modules/.package-lock.json ] && cmp -s package-lock.json node_modules/.wishwell-lock; then
    say "npm packages: all present"
    return 0
  fi
  say "installing npm packages (package-lock.json)"
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.wishwell-lock
}

# emscripten needs NODE_PATH for its own node modules (acorn) on Debian.
build_web() {
  export NODE_PATH=/usr/share/nodejs
  if [ ! -f build-web/CMakeCache.txt ]; then
    say "configuring (web, emscripten)"
    emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  say "building (web) into build-web/site/"
  cmake --build build-web -j "$(nproc)"
}
