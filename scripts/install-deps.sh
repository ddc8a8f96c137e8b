#!/usr/bin/env bash
# Installs every Debian package the project builds, runs and tests with (nothing else is
# downloaded), then prepares the machine for the accounts that use the system
# (scripts/prepare-machine.sh; the account that runs this joins the group).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
packages=(
  cmake g++ ninja-build ccache pkg-config mold eatmydata
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libqt6svg6 libgl-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  libssl-dev libpcre2-dev zlib1g-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev python3-aiosmtpd dovecot-imapd dovecot-pop3d
  libx11-dev
  xvfb xauth x11-xkb-utils x11-utils fonts-dejavu-core fonts-dejavu-extra
  libqt6sql6-ibase
  libqpdf-dev libxlsxwriter-dev libzip-dev libgif-dev libzint-dev qt6-image-formats-plugins
  fonts-liberation2 qpdf poppler-utils unrtf python3-openpyxl python3-odf python3-pil
  libjpeg-dev libtiff-dev libopenjp2-7-dev libsane-dev sane-utils libtiff-tools imagemagick libopenjp2-tools
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
# The machine's folders are prepared once; a machine already prepared is left as it is. One
# prepared by an earlier version (its lock folder in /tmp) has no lock folder beside the common
# data yet and is prepared again.
group=${RZ_SYSTEM_GROUP:-roradozuro}
lock=${FIREBIRD_LOCK:-${RZ_COMMON_APPDATA:-/var/lib}/Veltrano/Roradozuro/Solovar/Lock}
if ! getent group "$group" >/dev/null || [ "$(stat -c %G "$lock" 2>/dev/null)" != "$group" ]; then
  user=$(id -un)
  [ "$user" = root ] && user=${SUDO_USER:-}
  [ "$user" = root ] && user=""
  $SUDO env RZ_SYSTEM_USERS="$user" "$root/scripts/prepare-machine.sh"
fi
