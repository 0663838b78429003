#!/usr/bin/env bash
# Noosle in a browser. `bash scripts/web.sh build` installs what is missing (Debian's emscripten; with
# `build-tests` also chromium and the tests' puppeteer-core) and builds the page into build-web/;
# `bash scripts/web.sh` builds it and serves it on http://127.0.0.1:8640/ until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")/.."
action=${1:-serve}
port=${NOOSLE_WEB_PORT:-8640}
out=${NOOSLE_WEB_BUILD:-build-web}  # the tests build their own copy beside their build

build() {  # extra CMake options, e.g. the tests' -DNOOSLE_WERROR=ON
  bash scripts/install-deps.sh web
  # Debian's emscripten finds its JavaScript tools (acorn, terser) through node's global folder.
  export NODE_PATH=/usr/share/nodejs
  local launcher=()
  if command -v ccache > /dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  # emcmake's own emulator flag is refused by node 20: the table maker runs under plain node.
  emcmake cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node \
    -DNODE_JS=/usr/bin/node "${launcher[@]}" "$@" > /dev/null
  cmake --build "$out" -j"${NOOSLE_WEB_JOBS:-2}"
}

case "$action" in
  build)
    build
    ;;
  build-tests)
    bash scripts/install-deps.sh web-test
    # The browser's compiler (clang) warns where the desktop's does not: the tests hold it to no warning.
    build -DNOOSLE_WERROR=ON
    ;;
  serve)
    build
    echo "Noosle: open http://127.0.0.1:$port/ in a browser (Ctrl+C ends)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
    ;;
  *)
    echo "usage: bash scripts/web.sh [build | build-tests | serve]" >&2
    exit 2
    ;;
esac
