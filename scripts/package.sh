#!/usr/bin/env bash
# Installs what is missing, builds a Release and writes dist/noosle_<version>_<arch>.deb.
# The program goes to /usr/games/noosle as Debian places games; the game itself and its data stay together
# in /usr/lib/noosle, since it finds its data beside its own executable.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh package
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# Debian's own hardening flags, as a package built by dpkg-buildpackage would get them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DNOOSLE_SYSTEM_INSTALL=ON \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_LIBDIR=lib "${launcher[@]}" > /dev/null
cmake --build build-package -j"$(nproc)" --target noosle noosle_docs
rm -f dist/noosle_*.deb
(cd build-package && cpack -G DEB -B "$PWD/../dist" > /dev/null)
rm -rf dist/_CPack_Packages
ls dist/noosle_*.deb
