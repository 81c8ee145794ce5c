#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Typeloom with its tests and runs them all,
# then once more built by clazy with the address and undefined-behaviour
# sanitizers, then gives each fuzz harness a few seconds when clang is present.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TYPELOOM_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
"$root/scripts/build.sh" -DTYPELOOM_WERROR=ON
(cd "$build" && ctest --output-on-failure -j"$(nproc)")
"$root/scripts/check-sanitized.sh"
if [ -x "$root/scripts/fuzz.sh" ] && command -v clang++ >/dev/null; then
  FUZZ_SECONDS=${FUZZ_SECONDS:-5} "$root/scripts/fuzz.sh"
fi
