#!/usr/bin/env bash
# Installs the Debian 12 packages Typeloom needs to build, run and test.
# Only missing packages are installed; runs apt through sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
  libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth x11-utils openbox wmctrl
  fonts-dejavu-core fonts-liberation2 fonts-wine xfonts-75dpi fonts-urw-base35
  cups printer-driver-cups-pdf poppler-utils
)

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
