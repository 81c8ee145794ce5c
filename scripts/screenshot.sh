#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts a program on a virtual X display and saves a PNG of the whole screen.
#
#   scripts/screenshot.sh [-d SECONDS] [-s WIDTHxHEIGHT] OUTPUT.png -- COMMAND [ARGS...]
#
# Waits SECONDS (default 3) after starting COMMAND, takes the picture, then ends
# COMMAND. Fails when COMMAND has already exited by then. Example:
#   scripts/screenshot.sh /tmp/main.png -- build/src/typeloom
# Needs xvfb-run (Debian xvfb, xauth) and ImageMagick's import, or xwd (x11-apps)
# with ImageMagick's convert.
set -euo pipefail

usage() {
  echo "usage: $0 [-d SECONDS] [-s WIDTHxHEIGHT] OUTPUT.png -- COMMAND [ARGS...]" >&2
  exit 2
}

delay=3
size=1280x1024
while getopts d:s: option; do
  case $option in
    d) delay=$OPTARG ;;
    s) size=$OPTARG ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 3 ] && [ "$2" = "--" ] || usage
output=$(realpath -m "$1")
shift 2

# Runs on the virtual display: start the command, wait, grab the screen.
capture='
output=$1 delay=$2
shift 2
"$@" &
pid=$!
sleep "$delay"
if ! kill -0 "$pid" 2>/dev/null; then
  status=0
  wait "$pid" || status=$?
  echo "screenshot.sh: the command exited (status $status) before the screenshot" >&2
  exit 1
fi
if command -v import >/dev/null; then
  import -window root "$output"
else
  xwd -root -silent | convert xwd:- "$output"
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
'
xvfb-run -a -s "-screen 0 ${size}x24" bash -c "$capture" capture "$output" "$delay" "$@"
echo "saved $output"
