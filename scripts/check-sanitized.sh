#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# A second build of everything the tests use, compiled by clazy (its level 1
# checks, warnings as errors) with AddressSanitizer and
# UndefinedBehaviorSanitizer, and its whole test suite run: a memory fault or
# undefined behaviour ends the test it happens in, so the test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TYPELOOM_SANITIZED_BUILD_DIR:-$root/build-sanitized}
export CLAZY_CHECKS=level1
# moc's output is Qt's code, not ours.
export CLAZY_IGNORE_DIRS='.*_autogen.*'
# -O1 is what the sanitizers are made for, and line tables are all their
# reports need: both keep this second build's compile and link times down.
CXX=clazy cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO='-O1 -gline-tables-only -DNDEBUG' \
  -DTYPELOOM_WERROR=ON -DTYPELOOM_SANITIZE=address,undefined \
  -DTYPELOOM_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
# Leaks are not looked for: the libraries below us keep caches for the life
# of the process on purpose.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$build" && ctest --output-on-failure -j"$(nproc)")
