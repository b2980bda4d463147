#!/usr/bin/env bash
# Installs into a temporary prefix and runs the installed program from an unrelated folder: it must find its
# content beside itself, reach the hub and open a game; without the content it must stop with one clear
# line and status 1. With --package it also builds the Debian package and checks what it holds.
set -euo pipefail
build="$1"; shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

script="$work/play.qbs"
cat >"$script" <<'QBS'
wait 8
expect-node StartView
tap-text 2048
wait 2
expect-node Mini-2048/Board
quit
QBS
mkdir "$work/elsewhere"
cd "$work/elsewhere"
env -u QB_CONTENT "$prefix/bin/quirkbox" --headless --script "$script" --data-dir "$work/data" --no-ads
echo "installed program reached the hub and a game"

for f in bin/quirkbox bin/quirkbox-tool share/applications/quirkbox.desktop \
         share/icons/hicolor/256x256/apps/quirkbox.png share/man/man6/quirkbox.6 share/man/man1/quirkbox-tool.1 \
         share/quirkbox/content/config/ConfigMiniGame.tsv; do
    [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done

mv "$prefix/share/quirkbox/content" "$prefix/share/quirkbox/content.away"
set +e
err=$(env -u QB_CONTENT "$prefix/bin/quirkbox" --headless --script "$script" --data-dir "$work/data" 2>&1 >/dev/null)
status=$?
set -e
[ "$status" -eq 1 ] || { echo "without content: status $status, expected 1"; exit 1; }
case "$err" in
    *"$prefix/share/quirkbox/content"*"does not exist"*) echo "without content: $err" ;;
    *) echo "without content the error did not name the folder: $err"; exit 1 ;;
esac

if [ "${1:-}" = "--package" ]; then
    (cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
    deb=$(ls "$work"/deb/quirkbox_*.deb)
    info=$(dpkg-deb --info "$deb")  # read whole: a grep that stops early must not break the pipe
    grep -E '^ (Package|Version|Depends):' <<<"$info"
    contents=$(dpkg-deb --contents "$deb")
    for f in ./usr/bin/quirkbox ./usr/bin/quirkbox-tool ./usr/share/applications/quirkbox.desktop \
             ./usr/share/icons/hicolor/48x48/apps/quirkbox.png ./usr/share/man/man6/quirkbox.6 \
             ./usr/share/quirkbox/content/config/ConfigMiniGame.tsv; do
        grep -q " $f\$" <<<"$contents" || { echo "package lacks $f"; exit 1; }
    done
    grep -q 'Depends:.*libsdl2-2.0-0' <<<"$info" || { echo "package depends on no SDL2"; exit 1; }
    echo "package $(basename "$deb") holds the programs, content, desktop entry, icons and man pages"
fi
