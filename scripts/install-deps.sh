#!/usr/bin/env bash
# Installs the Debian 12 packages Typeloom needs. With --program, only what it
# takes to build and run the program; otherwise also what its tests,
# benchmarks and fuzz harnesses need. Only missing packages are installed;
# runs apt through sudo when not root.
set -euo pipefail

program_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev libxcb1-dev libicu-dev
  fonts-dejavu-core fonts-liberation2
)
test_packages=(
  libbenchmark-dev
  clang libclang-rt-14-dev clang-format clazy
  xvfb xauth x11-utils openbox wmctrl weston qt6-wayland
  fonts-wine xfonts-75dpi fonts-urw-base35
  cups printer-driver-cups-pdf poppler-utils
  xdotool dbus-daemon at-spi2-core python3-pyatspi
  desktop-file-utils appstream man-db librsvg2-bin dpkg-dev file
)

packages=("${program_packages[@]}")
case "${1:-}" in
  --program) ;;
  "") packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [--program]" >&2; exit 2 ;;
esac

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
