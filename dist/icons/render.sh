#!/usr/bin/env bash
# Renders the application icon of the hicolor theme from the SVG sources in
# resources/svg (the small size from its own simplified drawing). The PNGs
# are committed; the build only installs them. Needs rsvg-convert (Debian
# package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
svg=../../resources/svg

command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }

for size in 16 22 24 32 48 64 128 256; do
  source=$svg/LogoBrin.svg
  ((size <= 24)) && source=$svg/LogoBrin-16.svg
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "hicolor/${size}x${size}/apps/com.brinvale.VKLAudit.png" "$source"
done
