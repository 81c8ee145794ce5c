#!/usr/bin/env bash
# Configures and builds Typeloom into ./build (or $TYPELOOM_BUILD_DIR): the
# targets named on the command line, or every target when none is named.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TYPELOOM_BUILD_DIR:-$root/build}
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
