#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks, builds, and then starts the program (run) or runs
# every test (test). Quiet and quick when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
    run | test) ;;
    *)
        echo "usage: tools/dev.sh run|test" >&2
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
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLVIK_BUILD_GUI=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

if [ "$mode" = test ]; then
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
    exit
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "no display found: start it with a virtual one, xvfb-run -s '-screen 0 1280x1024x24' $build/solvik-taval"
    exit 1
fi
exec "$build/solvik-taval"
