#!/usr/bin/env bash
# Renders the resource pictures from their SVG sources in svg/ and packs the
# application icon. The rendered files are committed: the build only embeds
# them through resources.qrc and never runs this script.
# Needs rsvg-convert (Debian package librsvg2-bin) and python3.
set -euo pipefail
cd "$(dirname "$0")"

command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }

# name|width|height of every PNG the application embeds.
pictures=(
  "new_page-128|128|128"
  "Save|128|128"
  "Open|128|128"
  "if_export_32403|128|128"
  "build-256|128|128"
  "down-256|128|128"
  "down-red|128|128"
  "Settings|128|128"
  "Select-language-256|128|128"
  "Information|128|128"
  "if_pdf_272705|128|128"
  "if_excel_272703|128|128"
  "Flash Disk|128|128"
  "Refresh|64|64"
  "Delete|64|64"
  "Italy|128|128"
  "United Kingdom|128|128"
  "Germany|128|128"
  "France|128|128"
  "Netherlands|128|128"
  "Spain|128|128"
  "Logo|400|52"
)

for entry in "${pictures[@]}"; do
  IFS='|' read -r name width height <<<"$entry"
  rsvg-convert --width "$width" --height "$height" --format png \
    --output "$name.png" "svg/$name.svg"
done

# Application icon: one entry per size, packed as PNG data. The 16 pixel
# entry has its own simplified drawing; the others scale the full mark.
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
entries=()
for size in 16 32 48 256; do
  source=svg/LogoBrin.svg
  [[ -f "svg/LogoBrin-$size.svg" ]] && source="svg/LogoBrin-$size.svg"
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "$tmp/LogoBrin-$size.png" "$source"
  entries+=("$tmp/LogoBrin-$size.png")
done
python3 make_ico.py LogoBrin.ico "${entries[@]}"
