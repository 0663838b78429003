#!/usr/bin/env bash
# Installs the Debian packages that are missing for: run (build and play), package (build the .deb),
# test (build and test, the package test included), tools (the asset generators of tools/, which remake
# fonts, pictures, sounds and the word file), measure (scripts/measure.sh), web (the browser build of
# scripts/web.sh) or web-test (the browser build and what its tests drive it with).
set -euo pipefail

want=(g++ cmake make pkg-config libsdl2-dev libsdl2-mixer-dev libx11-dev libsystemd-dev zenity)
packaging=(build-essential debhelper)
if [[ "${1:-run}" == "package" ]]; then
  want+=("${packaging[@]}")
fi
if [[ "${1:-run}" == "test" ]]; then
  want+=(libgtest-dev googletest libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils wmctrl clang imagemagick
         passwd util-linux wngerman sound-theme-freedesktop libx11-dev openbox libpng-dev dbus gettext)
  # The Wayland test: a real compositor, and the GL that SDL draws a Wayland window's surface with.
  want+=(weston libegl-mesa0 libgl1-mesa-dri)
  want+=("${packaging[@]}" lintian desktop-file-utils appstream autopkgtest)
fi
# The browser build: Debian's emscripten; its tests run it in Debian's chromium, driven by puppeteer-core
# from npm (installed below into tests/web/node_modules, as tests/web/package-lock.json names it).
web=(emscripten cmake make python3)
web_test=("${web[@]}" chromium nodejs)
case "${1:-run}" in
  web) want=("${web[@]}") ;;
  web-test) want=("${web_test[@]}") ;;
  test) want+=("${web_test[@]}") ;;
esac
if [[ "${1:-run}" == "tools" ]]; then
  want+=(libfreetype-dev fonts-comic-neue imagemagick)
fi
if [[ "${1:-run}" == "measure" ]]; then
  want+=(libbenchmark-dev xvfb x11-utils xdotool openbox wngerman)
fi

missing=()
# Node's own packages bring npm with them; Debian's nodejs has it apart.
if [[ " ${want[*]} " == *" nodejs "* ]] && ! command -v npm > /dev/null; then
  want+=(npm)
fi
for package in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

npm_packages() {
  if [[ " ${want[*]} " == *" chromium "* ]]; then
    local web_tests
    web_tests="$(cd "$(dirname "$0")/../tests/web" && pwd)"
    if [[ ! -d "$web_tests/node_modules/puppeteer-core" ]]; then
      echo "Installing puppeteer-core into tests/web/node_modules"
      npm ci --prefix "$web_tests" --no-audit --no-fund --loglevel=error
    fi
  fi
}

if ((${#missing[@]} == 0)); then
  npm_packages
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
npm_packages
