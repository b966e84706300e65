#!/usr/bin/env bash
# Builds the Debian package from the build folder, as cpack -G DEB does for a
# user, and names the result in BUILD_DIR/package/.
#   buildpackage.sh BUILD_DIR
set -euo pipefail
build=$1
rm -f "$build"/package/*.deb
cd "$build"
cpack -G DEB >/dev/null
deb=$(ls package/*.deb)
dpkg-deb --info "$deb"
