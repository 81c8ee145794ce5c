#!/usr/bin/env bash
# Installs what is missing, builds Typeloom and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${TYPELOOM_BUILD_DIR:-$root/build}/src/typeloom" "$@"
