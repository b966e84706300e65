#!/usr/bin/env bash
# cmake --install into a throw-away prefix: executables alone in bin/, our
# catalogues in the data folder, no copies of the toolkit's catalogues, the
# desktop files where the desktop looks; then the installed tool finds its
# catalogues in its own folder first, then in the data folder, and falls back
# to English silently without either.
#   installlayout.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix with space"
export HOME=$tmp/home XDG_DATA_HOME=$tmp/home/data XDG_CONFIG_HOME=$tmp/home/config
mkdir -p "$HOME"
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

[[ $(ls "$prefix/bin" | sort | xargs) == "vkl-audit vkl-audit-cli vkl-audit-demo vkl-sim-pty" ]] ||
  fail "bin/ holds: $(ls "$prefix/bin" | xargs)"
for f in "$prefix"/bin/*; do [[ -x $f && -f $f ]] || fail "$f is not an executable"; done
data=$prefix/share/brinvale-vkl-audit/translations
[[ $(ls "$data" | sort | xargs) == "audit_de.qm audit_en.qm audit_es.qm audit_fr.qm audit_it.qm audit_nl.qm" ]] ||
  fail "catalogues: $(ls "$data" | xargs)"
[[ -z $(find "$prefix" -name 'qt*_*.qm') ]] || fail "copies of the toolkit's catalogues installed"
for f in share/applications/com.brinvale.VKLAudit.desktop \
  share/applications/com.brinvale.VKLAuditDemo.desktop \
  share/metainfo/com.brinvale.VKLAudit.metainfo.xml \
  share/mime/packages/brinvale-vkl-audit.xml \
  share/icons/hicolor/scalable/apps/com.brinvale.VKLAudit.svg \
  share/icons/hicolor/48x48/apps/com.brinvale.VKLAudit.png \
  share/icons/hicolor/256x256/apps/com.brinvale.VKLAudit.png \
  lib/udev/rules.d/60-brinvale-vkl-audit.rules \
  share/man/man1/vkl-audit.1.gz share/man/man1/vkl-audit-cli.1.gz \
  share/doc/brinvale-vkl-audit/copyright share/doc/brinvale-vkl-audit/changelog.gz; do
  [[ -f $prefix/$f ]] || fail "missing $f"
done
echo "layout ok"

cli=$prefix/bin/vkl-audit-cli
cd "$tmp"
"$cli" download kestrel --device 1 --count 5 --simulated -o t.aud 2>/dev/null
device_column() { "$cli" "$@" events t.aud | sed -n 2p | cut -d, -f2; }

# The installed data folder.
[[ $(device_column --language de) == "Schloss" ]] || fail "installed German catalogue not found"
# The executable's folder comes first.
cp "$data/audit_it.qm" "$prefix/bin/audit_de.qm"
[[ $(device_column --language de) == "Serratura" ]] || fail "the executable's folder is not looked at first"
rm "$prefix/bin/audit_de.qm"
# Neither: English, and not a word about it.
mv "$data" "$tmp/moved"
[[ $(device_column --language de) == "Lock" ]] || fail "no English without catalogues"
[[ -z $("$cli" --language de events t.aud 2>&1 >/dev/null) ]] || fail "missing catalogues reported"
echo "catalogue lookup ok"
