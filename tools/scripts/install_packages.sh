#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing; without names, those of packages.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."

wanted=("$@")
[ $# -gt 0 ] || mapfile -t wanted < <(grep -vE '^(#|$)' packages.txt)

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian: make sure that the counterparts of packages.txt are installed." >&2
  exit 0
fi
# A chroot that borrows its system folders may have no record of what is installed in them, where
# even dpkg, which every Debian has, is unknown.
if ! dpkg-query --show dpkg >/dev/null 2>&1; then
  echo "There is no record of the installed packages here: make sure that packages.txt is installed." >&2
  exit 0
fi

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ $status == installed* ]] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing packages; run as root: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
