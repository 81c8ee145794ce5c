#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer harnesses of fuzz/ with clang and runs each for
# ${FUZZ_SECONDS:-5} seconds. Exits non-zero when a harness finds a failure;
# the input that caused it is left in the build folder. Without clang++ there
# is nothing to build and the script says so and succeeds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/fuzz-build}
seconds=${FUZZ_SECONDS:-5}

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ not found, fuzz harnesses skipped" >&2
  exit 0
fi

CXX=clang++ cmake -S "$root/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

status=0
for harness in fuzz_inidocument fuzz_favorites fuzz_facetable; do
  corpus=$build/corpus/$harness
  mkdir -p "$corpus"
  echo "fuzz.sh: running $harness for ${seconds}s"
  if ! "$build/$harness" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/$harness-" "$corpus" "$root/fuzz/corpus/$harness"; then
    echo "fuzz.sh: $harness found a failure, see $build/$harness-*" >&2
    status=1
  fi
done
exit $status
