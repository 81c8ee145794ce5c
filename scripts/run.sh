#!/usr/bin/env bash
# Installs what the program needs, builds the program alone and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --program
"$root/scripts/build.sh" typeloom
exec "${TYPELOOM_BUILD_DIR:-$root/build}/src/typeloom" "$@"
