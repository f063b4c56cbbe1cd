# The browser driver and the page: the core built by emscripten with src/web/ into
# wishwell.js + wishwell.wasm, then the static site assembled in build-web/site/.
message(STATUS "web build: core only so far")
