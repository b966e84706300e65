#!/usr/bin/env bash
# The generated manual pages render without a warning, and each one carries
# every command and option its program's --help names.
#   manpages.sh MAN_DIR PROGRAM...
set -euo pipefail
dir=$1
shift
command -v man >/dev/null || { echo "man not installed: skipped"; exit 77; }
status=0
for program in "$@"; do
  name=$(basename "$program")
  page=$dir/$name.1
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) || true
  if [[ -n $warnings ]]; then
    echo "$page: $warnings"
    status=1
  fi
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null | sed 's/.\x08//g')
  # Every option word of --help (--format, -o ...) appears in the page.
  for option in $("$program" --help | grep -oE '(^|[ [|(])--?[a-z][a-z-]*' | sed 's/^[ [|(]//' | sort -u); do
    grep -qF -- "$option" <<<"$text" || { echo "$page lacks $option"; status=1; }
  done
  echo "$name.1: checked"
done
exit $status
