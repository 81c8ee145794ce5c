#!/usr/bin/env bash
# Configures and builds Typeloom into ./build (or $TYPELOOM_BUILD_DIR). Extra
# arguments go to CMake's configure step (for example -DTYPELOOM_WERROR=ON).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TYPELOOM_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
