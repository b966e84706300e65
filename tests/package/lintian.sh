#!/usr/bin/env bash
# lintian finds no error in the built package (warnings are shown).
#   lintian.sh BUILD_DIR
set -euo pipefail
command -v lintian >/dev/null || { echo "lintian not installed: skipped"; exit 77; }
deb=$(ls "$1"/package/*.deb)
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "lintian: no errors"
