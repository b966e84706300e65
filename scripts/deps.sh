#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need.
# Idempotent and quiet when everything is already there. Run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qtbase5-dev qttools5-dev qttools5-dev-tools libqt5serialport5-dev
  qttranslations5-l10n libxlsxwriter-dev libqt5charts5-dev libqt5svg5-dev
  python3-openpyxl poppler-utils socat
  # the desktop files, manual pages and Debian package and their checks
  python3 file desktop-file-utils appstream shared-mime-info man-db groff-base lintian
  libqt5sql5-sqlite libqt5sql5-psql postgresql
  # signatures of audit files, and the program that checks them in the tests
  libsodium-dev minisign
)
if [[ "${1:-}" == "--sanitize" || "${1:-}" == "--fuzz" || "${1:-}" == "--list" ]]; then
  packages+=(clang libclang-rt-14-dev)
fi
if [[ "${1:-}" == "--list" ]]; then
  echo "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
