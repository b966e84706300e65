#!/usr/bin/env bash
# Builds the Debian package brinvale-vkl-audit in build/package/ (installing
# the build's packages first; run as root on a fresh machine, as
# scripts/test.sh). Install it with: apt install ./build/package/*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
cd build
rm -f package/*.deb
cpack -G DEB >/dev/null
ls "$PWD"/package/*.deb
