#!/usr/bin/env bash
# Builds the game and its Debian package: build/package/harukaze_<version>_<arch>.deb.
# Install it with `apt install ./build/package/harukaze_*.deb` (as root), remove it with
# `apt remove harukaze`. Extra arguments go to the configure step (e.g. a compiler launcher).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh "$@"
rm -rf build/package
(cd build && cpack -G DEB -B package)
ls -1 build/package/*.deb
