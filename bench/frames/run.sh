#!/bin/sh
# The frame benchmark: every script here at phone and large-phone size, figures on standard output, one
# "frames" line per measured stretch. Usage: bench/frames/run.sh [BUILD_DIR] [SCRIPT...]
# (default build/release and every *.qbs here).
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build/release}
[ $# -gt 0 ] && shift
scripts=${*:-$here/*.qbs}
status=0
for size in 540x960 1080x1920; do
    for script in $scripts; do
        data=$(mktemp -d)
        echo "# $(basename "$script") $size"
        "$build/app/quirkbox" --headless --no-ads --seed 7 --data-dir "$data" --size "$size" --script "$script" \
            | grep '^frames' || status=1
        rm -rf "$data"
    done
done
exit $status
