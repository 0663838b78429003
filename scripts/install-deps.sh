#!/usr/bin/env bash
# Installs the Debian packages that are missing for: run (build and play) or test (build and test).
set -euo pipefail

want=(g++ cmake make pkg-config libsdl2-dev libsdl2-mixer-dev zenity)
if [[ "${1:-run}" == "test" ]]; then
  want+=(libgtest-dev googletest libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils wmctrl clang imagemagick libpng-dev)
fi

missing=()
for package in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
