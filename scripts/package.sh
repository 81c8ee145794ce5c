#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what the program and its packaging need, builds the program and its
# data, makes the Debian package in ./build (or $TYPELOOM_BUILD_DIR) and checks
# it with lintian, which must find no error and no warning. Prints the
# package's path last.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TYPELOOM_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh" --program --package
"$root/scripts/build.sh" typeloom typeloom_data
# Only the installed files go into the package, so only they are built; an
# older package in the folder would be taken for this one.
rm -f "$build"/typeloom_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/typeloom_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "package.sh: cpack made no package in $build" >&2
  exit 1
fi
lintian --pedantic --display-info --fail-on error,warning "${debs[0]}"
echo "${debs[0]}"
