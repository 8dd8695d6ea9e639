#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks, builds, and then starts the program (run: only the
# program is built) or runs every test (test: everything is built). Quiet and quick when
# everything is already there.
#
# tools/dev.sh test sanitize builds in build-sanitize with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the same tests there (all but the format check, which does
# not depend on the build). tools/dev.sh test release does the same in build-release at the
# Release build type (-O3), where GCC sees, and warns of, more than at -O2.
set -euo pipefail
# The program starts in the folder the command was given in: that is where its export writes.
start_dir=$PWD
cd "$(dirname "$0")/.."
root=$PWD

mode=${1:-}
variant=${2:-}
case "$#:$mode:$variant" in
    1:run: | 1:test: | 2:test:sanitize | 2:test:release) ;;
    *)
        echo "usage: tools/dev.sh run|test, or tools/dev.sh test sanitize|release" >&2
        exit 2
        ;;
esac

packages=(g++ cmake ninja-build qt6-base-dev libgl-dev fonts-liberation2 libgtest-dev
    libbenchmark-dev clang-format)
[ "$mode" = run ] && packages+=(xvfb xauth)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi

build=build
build_type=RelWithDebInfo
sanitize=OFF
case "$variant" in
    sanitize)
        build=build-sanitize
        sanitize=ON
        ;;
    release)
        build=build-release
        build_type=Release
        ;;
esac
# A variant runs the tests once more; the format check does not depend on the build.
ctest_options=()
[ -n "$variant" ] && ctest_options=(--exclude-regex '^format$')
# The first start should not wait for the tests and the benchmark.
targets=()
[ "$mode" = run ] && targets=(--target solvik-taval)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DSOLVIK_BUILD_GUI=ON \
    -DSOLVIK_SANITIZE="$sanitize" >/dev/null
cmake --build "$build" -j "$(nproc)" "${targets[@]}"

if [ "$mode" = test ]; then
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "${ctest_options[@]}"
    exit
fi

program=$root/$build/solvik-taval
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "no display found: start it with a virtual one, xvfb-run -s '-screen 0 1280x1024x24' $program"
    exit 1
fi
cd "$start_dir"
exec "$program"
