#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2012-2027 Corvane Software
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages Typeloom needs. Without arguments, all that
# its tests, benchmarks and fuzz harnesses need too; otherwise what the program
# needs, and with it:
#   --program          nothing more: what it takes to build and run the program;
#   --package          the tools that build its Debian package and check it;
#   --virtual-display  an X server of its own, for a machine without a display.
# Only missing packages are installed; runs apt through sudo when not root.
set -euo pipefail

program_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev libfreetype-dev libxcb1-dev libicu-dev
  qt6-tools-dev qt6-l10n-tools
  fonts-dejavu-core fonts-liberation2
  # Qt's own buttons in the user's language, and the face of the Japanese texts.
  qt6-translations-l10n fonts-noto-cjk
)
package_packages=(dpkg-dev file lintian)
virtual_display_packages=(xvfb xauth)
test_packages=(
  libbenchmark-dev
  clang libclang-rt-14-dev clang-format clazy
  x11-utils openbox wmctrl weston qt6-wayland
  fonts-wine xfonts-75dpi fonts-urw-base35 fonts-noto-core fonts-dejavu-extra fonts-inter-variable
  cups printer-driver-cups-pdf poppler-utils
  xdotool dbus-daemon at-spi2-core python3-pyatspi
  desktop-file-utils appstream man-db librsvg2-bin reuse
)

usage() {
  echo "usage: $0 [--program] [--package] [--virtual-display]" >&2
  exit 2
}

packages=("${program_packages[@]}")
if [ $# -eq 0 ]; then
  packages+=("${package_packages[@]}" "${virtual_display_packages[@]}" "${test_packages[@]}")
fi
for argument in "$@"; do
  case $argument in
    --program) ;;
    --package) packages+=("${package_packages[@]}") ;;
    --virtual-display) packages+=("${virtual_display_packages[@]}") ;;
    *) usage ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
