#!/usr/bin/env bash
# One entry point: `./quirkbox.sh run` sets up, builds and starts the app; `./quirkbox.sh test` sets up,
# builds and runs every test (the `dev` preset, or the one QB_TEST_PRESET names); `./quirkbox.sh package`
# builds the Debian package; `./quirkbox.sh web` builds the browser bundle in build/web and
# `./quirkbox.sh serve [PORT]` serves it (docs/web.md). Safe to run again: it installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
          libbox2d-dev nlohmann-json3-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
          libre2-dev libcli11-dev fonts-dejavu-core clang-14 libclang-rt-14-dev clang-format-14)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build() {
    local preset="$1"
    mkdir -p build
    if [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" >"build/$preset-configure.log" 2>&1 || { cat "build/$preset-configure.log"; exit 1; }
    fi
    cmake --build --preset "$preset" -- -j"$(nproc)" >"build/$preset-build.log" 2>&1 ||
        { grep -v '^\[[0-9]*/[0-9]*\]' "build/$preset-build.log"; exit 1; }
}

cmd="${1:-run}"
shift || true
case "$cmd" in
    setup)
        # Only the Debian packages the build and the tests need (CI's first step).
        install_missing
        ;;
    run)
        install_missing
        build release
        if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
            exec build/release/app/quirkbox "$@"
        fi
        rm -rf out/demo && mkdir -p out/demo
        echo "No display found. To run the app headless yourself:"
        echo "  build/release/app/quirkbox --headless --script FILE   (see app/demo.qbs for the script format)"
        echo "Running the headless demo script now; screenshots go to out/demo/."
        exec build/release/app/quirkbox --headless --script app/demo.qbs --data-dir out/demo/data "$@"
        ;;
    test)
        # QB_TEST_PRESET=asan runs the same under the sanitizers (what CI does).
        preset="${QB_TEST_PRESET:-dev}"
        install_missing
        build "$preset"
        ctest --preset "$preset" -j"$(nproc)" "$@"
        ;;
    package)
        install_missing
        build release
        (cd build/release && cpack -G DEB >/dev/null)
        ls build/release/quirkbox_*.deb
        ;;
    web)
        install_missing
        mkdir -p build
        variants="${QB_WEB_VARIANTS:-mt}"
        # The toolchain and the libraries (cached outside the tree) get ready while the native tool that
        # draws the icons builds: in the dev build when there is one, else in the release build.
        QB_WEB_VARIANTS="$variants" web/deps.sh >build/web-deps.log 2>&1 &
        deps=$!
        preset=dev
        if [ ! -f build/dev/build.ninja ]; then
            preset=release
            if [ ! -f build/release/build.ninja ]; then
                cmake --preset release >build/release-configure.log 2>&1 ||
                    { cat build/release-configure.log; exit 1; }
            fi
        fi
        cmake --build "build/$preset" --target quirkbox-tool >"build/$preset-tool-build.log" 2>&1 ||
            { grep -v '^\[[0-9]*/[0-9]*\]' "build/$preset-tool-build.log"; exit 1; }
        wait "$deps" || { cat build/web-deps.log; exit 1; }
        web/chroot.sh bash /src/web/build-app.sh data
        for v in $variants; do web/chroot.sh bash /src/web/build-app.sh "$v" "${QB_WEB_JOBS:-$(nproc)}"; done
        # shellcheck disable=SC2086
        web/assemble.sh "build/$preset/tools/quirkbox-tool" $variants
        echo "Built build/web; try it with: $0 serve"
        ;;
    serve)
        if ! command -v node >/dev/null; then
            PACKAGES=(nodejs)
            install_missing
        fi
        [ -f build/web/index.html ] || { echo "no build/web yet: run $0 web first" >&2; exit 1; }
        exec node web/serve.js build/web "${1:-8080}"
        ;;
    *)
        echo "usage: $0 run|test|package|web|serve [PORT]" >&2
        exit 2
        ;;
esac
