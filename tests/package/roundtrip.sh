#!/usr/bin/env bash
# The built package on a clean root: install it, run the installed programs,
# remove it, and check that nothing of it is left.
#   roundtrip.sh BUILD_DIR
#
# Two roots:
# - VKL_PACKAGE_TEST=system, as root (CI on a fresh machine): the system
#   itself, with dpkg -i and dpkg --purge, so that dependencies, triggers of
#   the MIME and desktop databases and the installed paths are the real ones.
#   Refused when the package or any of its files is already there.
# - otherwise: an empty root of its own (dpkg --root), which never touches
#   the machine; its dependencies are the machine's libraries.
set -euo pipefail
build=$(cd "$1" && pwd)
deb=$(ls "$build"/package/*.deb)
package=brinvale-vkl-audit
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
say() { echo "+ $*"; }

files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|' | grep -v '/$')

if [[ ${VKL_PACKAGE_TEST:-} == system ]]; then
  [[ $(id -u) == 0 ]] || fail "VKL_PACKAGE_TEST=system needs root"
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q installed; then
    fail "$package is installed already; not touching it"
  fi
  for f in $files; do [[ ! -e $f ]] || fail "$f exists already; not touching it"; done
  root=
  dpkg_root=()
  echo "root: this system (dpkg -i, dpkg --purge)"
else
  root=$tmp/root
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/log"
  touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
  # No maintainer scripts to run inside the root; dependencies are the
  # machine's libraries, so they at least must be installed there.
  IFS=',' read -ra depends <<<"$(dpkg-deb -f "$deb" Depends)"
  for dependency in "${depends[@]}"; do
    found=
    IFS='|' read -ra alternatives <<<"$dependency"
    for alternative in "${alternatives[@]}"; do
      name=$(awk '{print $1}' <<<"$alternative")
      dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" && found=1
    done
    [[ -n $found ]] || fail "dependency not installed on this machine: $dependency"
  done
  dpkg_root=(--root="$root" --force-depends --force-not-root --log=/dev/null)
  echo "root: an empty tree (dpkg --root)"
fi

say dpkg "${dpkg_root[@]}" -i "$(basename "$deb")"
if [[ -z $root ]]; then
  # Whatever fails from here on, the system does not keep the package.
  trap 'dpkg --purge "$package" >/dev/null 2>&1 || true; rm -rf "$tmp"' EXIT
fi
dpkg "${dpkg_root[@]}" -i "$deb"

# The installed programs, from the installed paths, with a throw-away home.
export HOME=$tmp/home XDG_DATA_HOME=$tmp/home/data XDG_CONFIG_HOME=$tmp/home/config
export XDG_RUNTIME_DIR=$tmp/home/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cd "$tmp"
bin=$root/usr/bin
say vkl-audit-cli --help
"$bin/vkl-audit-cli" --help >help.txt
head -1 help.txt
say vkl-audit-cli download kestrel --device 1 --count 5 --simulated -o t.aud
"$bin/vkl-audit-cli" download kestrel --device 1 --count 5 --simulated -o t.aud
"$bin/vkl-audit-cli" verify t.aud
[[ $("$bin/vkl-audit-cli" events t.aud | wc -l) == 6 ]] || fail "t.aud does not hold 5 events"
for program in vkl-audit-demo vkl-audit; do
  say QT_QPA_PLATFORM=offscreen timeout 2 "$program" t.aud
  status=0
  QT_QPA_PLATFORM=offscreen timeout 2 "$bin/$program" t.aud || status=$?
  # Still running after two seconds (ended by timeout) is what a start looks like.
  [[ $status == 124 ]] || fail "$program ended with status $status within two seconds"
done
if [[ -z $root ]]; then
  # The triggers made the type and the desktop entry known.
  if [[ -f /usr/share/mime/globs2 ]]; then
    grep -q 'application/x-brinvale-vkl-audit:\*\.aud' /usr/share/mime/globs2 ||
      fail "the MIME database does not know *.aud"
  fi
  if command -v update-desktop-database >/dev/null; then
    grep -q 'application/x-brinvale-vkl-audit=com.brinvale.VKLAudit.desktop' \
      /usr/share/applications/mimeinfo.cache || fail "the desktop database does not know the entry"
  fi
fi

say dpkg "${dpkg_root[@]}" --purge $package
dpkg "${dpkg_root[@]}" --purge "$package"
trap 'rm -rf "$tmp"' EXIT

# Nothing of it is left.
if dpkg-query ${root:+--admindir="$root/var/lib/dpkg"} -W -f='${Status}' "$package" 2>/dev/null |
  grep -q installed; then
  fail "$package still installed"
fi
for f in $files; do [[ ! -e $root$f ]] || fail "$f left behind"; done
for d in /usr/share/brinvale-vkl-audit /usr/share/doc/$package; do
  [[ ! -e $root$d ]] || fail "$d left behind"
done
if [[ -z $root ]]; then
  ! grep -qs 'brinvale' /usr/share/mime/globs2 || fail "the MIME database still knows *.aud"
  ! grep -qs 'com.brinvale.VKLAudit' /usr/share/applications/mimeinfo.cache ||
    fail "the desktop database still knows the entry"
else
  left=$(find "$root" -mindepth 1 -not -path "$root/var/lib/dpkg*" -not -path "$root/var/log*" \
    -not -type d)
  [[ -z $left ]] || fail "left behind: $left"
fi
echo "package round trip ok"
