#!/usr/bin/env bash
# Runs one validator over the desktop files of the package:
#   validators.sh desktop|appstream|mime|udev SOURCE_DIR
# Exit 77 (skipped) when the validator program is not installed.
set -euo pipefail
what=$1
dist=$2/dist

need() { command -v "$1" >/dev/null || { echo "$1 not installed: skipped"; exit 77; }; }

case $what in
desktop)
  need desktop-file-validate
  for entry in "$dist"/desktop/*.desktop; do
    out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out"; exit 1; }
    # Hints are fine, warnings and errors are not.
    if grep -E "(error|warning):" <<<"$out"; then exit 1; fi
    echo "valid: $(basename "$entry")"
    # The entry opens the file it is given, and its icon is one the package installs.
    grep -qE '^Exec=vkl-audit(-demo)? %f$' "$entry" || { echo "$entry: Exec does not pass %f"; exit 1; }
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [[ -f $dist/icons/hicolor/48x48/apps/$icon.png ]] || { echo "$entry: no icon $icon"; exit 1; }
  done
  # The tool's entry, the metainfo and the MIME definition name one type.
  type=$(grep -o 'mime-type type="[^"]*"' "$dist/desktop/brinvale-vkl-audit.xml" | cut -d'"' -f2)
  [[ $type == application/x-brinvale-vkl-audit ]] || { echo "MIME type is $type"; exit 1; }
  grep -qx "MimeType=$type;" "$dist/desktop/com.brinvale.VKLAudit.desktop" ||
    { echo "the tool's entry does not open $type"; exit 1; }
  grep -q "<mediatype>$type</mediatype>" "$dist/desktop/com.brinvale.VKLAudit.metainfo.xml" ||
    { echo "the metainfo does not provide $type"; exit 1; }
  ;;
appstream)
  need appstreamcli
  appstreamcli validate --no-net --explain "$dist"/desktop/*.metainfo.xml
  ;;
mime)
  need update-mime-database
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  mkdir -p "$tmp/packages"
  cp "$dist/desktop/brinvale-vkl-audit.xml" "$tmp/packages/"
  update-mime-database "$tmp"
  grep -qx '50:application/x-brinvale-vkl-audit:\*\.aud' "$tmp/globs2" ||
    { echo "*.aud is not application/x-brinvale-vkl-audit:"; cat "$tmp/globs2"; exit 1; }
  echo "*.aud is application/x-brinvale-vkl-audit"
  ;;
udev)
  rule=$(echo "$dist"/udev/*.rules)
  # udevadm verify came with systemd 254; older systems get the key check.
  if command -v udevadm >/dev/null && udevadm verify --help >/dev/null 2>&1; then
    udevadm verify "$rule"
  fi
  /usr/bin/python3 "$dist/udev/checkrule.py" "$rule"
  ;;
*)
  echo "unknown validator $what" >&2
  exit 2
  ;;
esac
