#!/usr/bin/env bash
# Installs the built tree into a staging folder as a package build does, checks what a
# desktop and a packager rely on, and runs the installed velmor-cli demo from outside the
# build folder, so that it can only find its files where it was installed.
# Arguments: the build folder, and "gui" when the desktop program was built.
set -euo pipefail
build=$1
with_gui=${2:-}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

DESTDIR=$stage/root cmake --install "$build" --prefix /usr >/dev/null
usr=$stage/root/usr
share=$usr/share/velmor

for file in bin/velmor-cli share/man/man1/velmor-cli.1 share/velmor/img/prev.gif share/velmor/dflt/startpage.htm \
  share/velmor/help/index.html "share/velmor/templates/Dark Gallery/template.html" \
  "share/velmor/examples/tag-templates/Dark Gallery/gallery.html" \
  "share/velmor/examples/tag-templates/Dark Gallery/gallery-large.html"; do
  [ -f "$usr/$file" ] || fail "not installed: $file"
done
# The Tag Based pages are examples of their own, never part of a library template.
for file in gallery.html gallery-large.html; do
  [ ! -e "$share/templates/Dark Gallery/$file" ] || fail "$file installed inside a library template"
done
grep -q '^\.TH VELMOR-CLI "1"' "$usr/share/man/man1/velmor-cli.1" || fail "no manual page heading"
grep -q 'thumbnails' "$usr/share/man/man1/velmor-cli.1" || fail "the manual page does not list the commands"

if [ "$with_gui" = gui ]; then
  [ -x "$usr/bin/velmor" ] || fail "the desktop program is not installed"
  desktop-file-validate "$usr/share/applications/com.brenwick.Velmor.desktop"
  report=$(appstreamcli validate --no-net "$usr/share/metainfo/com.brenwick.Velmor.metainfo.xml" 2>&1) || fail "$report"
  for size in 16 22 24 32 48 64 128 256; do
    [ -f "$usr/share/icons/hicolor/${size}x${size}/apps/com.brenwick.Velmor.png" ] || fail "no ${size}x${size} icon"
  done
  [ -f "$usr/share/icons/hicolor/scalable/apps/com.brenwick.Velmor.svg" ] || fail "no scalable icon"
  [ -f "$share/translations/velmor_de.qm" ] || fail "the German translation is not installed"
  QT_QPA_PLATFORM=offscreen "$usr/bin/velmor" --version | grep -q "^Velmor [0-9]" || fail "velmor --version"
fi

cd "$stage"
"$usr/bin/velmor-cli" --version | grep -q "^velmor-cli [0-9]" || fail "velmor-cli --version"
VELMOR_DATA_DIR=$stage/data "$usr/bin/velmor-cli" demo "$stage/demo" >"$stage/demo.out" ||
  fail "the installed demo: $(cat "$stage/demo.out")"
[ -f "$stage/data/Library/Light Album/template.html" ] || fail "the bundled templates were not seeded"
[ ! -e "$stage/data/Library/Dark Gallery/gallery.html" ] || fail "a Tag Based example was seeded into the library"
page=$(tail -n 1 "$stage/demo.out")
[ -f "$page" ] || fail "the demo page $page is missing"
echo "installed tree ok"
