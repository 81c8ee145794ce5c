#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what the program needs, builds the program alone and starts it.
# Without a graphical session (neither DISPLAY nor WAYLAND_DISPLAY set) it
# starts it on a virtual X display of its own, through xvfb-run, which it
# installs for that: the window is not seen there, but the program runs, as on
# a server or in a container.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
display=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  "$root/scripts/install-deps.sh" --program --virtual-display
  display=(xvfb-run -a)
else
  "$root/scripts/install-deps.sh" --program
fi
"$root/scripts/build.sh" typeloom
exec "${display[@]}" "${TYPELOOM_BUILD_DIR:-$root/build}/src/typeloom" "$@"
