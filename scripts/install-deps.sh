#!/usr/bin/env bash
# Installs every Debian package the project builds, runs and tests with. Nothing else is downloaded.
set -euo pipefail
packages=(
  cmake g++ ninja-build ccache pkg-config
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  libssl-dev libpcre2-dev zlib1g-dev
  libgtest-dev libgmock-dev
  libx11-dev
  xvfb xauth x11-xkb-utils fonts-dejavu-core
  libqpdf-dev libxlsxwriter-dev libzip-dev libgif-dev libzint-dev qt6-image-formats-plugins
  fonts-liberation2 qpdf poppler-utils unrtf python3-openpyxl python3-odf python3-pil
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
