#!/usr/bin/env bash
# Builds the Debian package into a scratch folder and holds it to Debian's rules: lintian reports
# no error and no warning, the AppStream metadata it carries validates, and the changelog and the
# metadata's newest release name the package's version. Exits 77 (CTest: skipped) when lintian or
# appstreamcli is not installed.
# Run: package_lint.sh BUILD_DIR [CPACK]
set -euo pipefail
build=$(cd "$1" && pwd)
cpack=${2:-cpack}
for tool in lintian appstreamcli dpkg-deb; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (Debian packages lintian, appstream)"
    exit 77
  fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
umask 022  # the files and folders of the package take the modes Debian expects
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  echo "FAILED: cpack"
  exit 1
fi
debs=("$scratch"/out/*.deb)
deb=${debs[0]}
echo "package: $(basename "$deb")"
failed=0

# lintian's own exit status ignores warnings by default; any E: or W: line fails here.
lintian --tag-display-limit 0 "$deb" >"$scratch/lintian.txt" 2>&1 || true
cat "$scratch/lintian.txt"
if grep -Eq '^(E|W): ' "$scratch/lintian.txt"; then
  echo "FAILED: lintian reports errors or warnings"
  failed=1
fi

dpkg-deb -x "$deb" "$scratch/root"
version=$(dpkg-deb -f "$deb" Version)
metainfo=("$scratch"/root/usr/share/metainfo/*.metainfo.xml)
# --no-net: the screenshot and homepage addresses are not fetched.
if ! appstreamcli validate --no-net "${metainfo[@]}"; then
  echo "FAILED: appstreamcli validate"
  failed=1
fi
newest_release=$(grep -o '<release version="[^"]*"' "${metainfo[0]}" | head -1 | cut -d'"' -f2)
if [ "$newest_release" != "$version" ]; then
  echo "FAILED: the metadata's newest release is '$newest_release', the package $version"
  failed=1
fi
changelog_head=$(gzip -dc "$scratch/root/usr/share/doc/harukaze/changelog.gz" | head -1)
if [ "$changelog_head" = "${changelog_head#harukaze ($version) }" ]; then
  echo "FAILED: the changelog begins '$changelog_head', not with version $version"
  failed=1
fi
exit $failed
