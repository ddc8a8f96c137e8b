#!/usr/bin/env bash
# Prepares the machine for every account that uses the system: the system group "roradozuro"
# whose members share the database, and the common folders owned by that group, setgid (what
# is made inside keeps the group) and writable by it: the machine's settings folder, the common
# data folder with its database, report templates' and archives' folders, and the embedded
# engine's lock folder beside it (where
# no cleaner of temporary files reaches: a lock folder removed under a working client lets the
# next one start a second lock space on the same database, which corrupts it). The engine makes
# its files there readable and writable by owner and group (0660), so every member opens what
# another member made. Runs as root; run again, it changes nothing that is right already.
#
# The folders follow the client's overrides: RZ_REGISTRY_MACHINE (the machine hive file),
# RZ_COMMON_APPDATA (the common application-data folder), FIREBIRD_LOCK (the lock folder);
# RZ_SYSTEM_GROUP names another group. RZ_SYSTEM_USERS adds accounts to the group.
set -euo pipefail
group=${RZ_SYSTEM_GROUP:-roradozuro}
machine_hive=${RZ_REGISTRY_MACHINE:-/var/lib/veltrano/machine.reg}
common=${RZ_COMMON_APPDATA:-/var/lib}
data="$common/Veltrano/Roradozuro/Solovar"
lock=${FIREBIRD_LOCK:-$data/Lock}

if [ "$(id -u)" -ne 0 ]; then
  echo "prepare-machine.sh: needs root" >&2
  exit 1
fi
getent group "$group" >/dev/null || groupadd --system "$group"
for account in ${RZ_SYSTEM_USERS:-}; do
  id -nG "$account" | tr ' ' '\n' | grep -qx "$group" || usermod -a -G "$group" "$account"
done

# shared FOLDER MODE: the folder and its missing parents, the group's; what is inside already
# (files of earlier runs) gets the group and its read and write rights.
shared() {
  local folder=$1 mode=$2
  mkdir -p "$folder"
  chgrp "$group" "$folder"
  chmod "$mode" "$folder"
  find "$folder" -mindepth 1 -maxdepth 1 -type f -exec chgrp "$group" {} + -exec chmod g+rw {} +
}
shared "$(dirname "$machine_hive")" 2775
shared "$common/Veltrano" 2775
shared "$common/Veltrano/Roradozuro" 2775
shared "$data" 2770
shared "$data/Database" 2770
shared "$data/Reports" 2770
shared "$data/Archives" 2770
shared "$lock" 2770

# Earlier versions kept the lock folder in /tmp and had the boot make it again there. The old
# folder itself is left to the next boot: a client of the earlier version may still work in it.
if [ -z "${FIREBIRD_LOCK:-}" ] && [ -f /etc/tmpfiles.d/roradozuro.conf ]; then
  rm -f /etc/tmpfiles.d/roradozuro.conf
fi
