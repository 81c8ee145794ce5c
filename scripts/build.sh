#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds Typeloom into ./build (or $TYPELOOM_BUILD_DIR). Arguments
# that begin with -D go to CMake's configure step (for example
# -DTYPELOOM_WERROR=ON); the others name the targets to build, every target
# when none is named.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TYPELOOM_BUILD_DIR:-$root/build}
options=()
targets=()
for argument in "$@"; do
  case $argument in
    -D*) options+=("$argument") ;;
    *) targets+=(--target "$argument") ;;
  esac
done
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
