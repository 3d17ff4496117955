#!/usr/bin/env bash
# Installs what the game needs to build, run and test on Debian 12 (as root). Skips what is present.
set -euo pipefail
PKGS=(build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
      qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-charts-dev libqt6charts6 libqt6opengl6-dev libgl1-mesa-dev
      libgtest-dev googletest libbenchmark-dev libcli11-dev
      fonts-ipafont-gothic fontconfig xvfb xauth qt6-translations-l10n lintian appstream)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
