#!/bin/sh
# Builds the Debian package once for the package tests: cpack in the finished build folder,
# the package written to a folder of the tests' own.
#   build_package.sh CPACK BUILD_FOLDER PACKAGE_FOLDER
# Exits 77 (skipped) when a tool of dpkg-dev is missing, unless CI is "true".
set -eu
cpack=$1 build=$2 out=$3
# A package of an earlier run must not stand in for this one's.
rm -rf "$out"
for tool in dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "The Debian package cannot be built: $tool is not installed (Debian package dpkg-dev; ./dev installs it)" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
  fi
done
mkdir -p "$out"
cd "$build"
exec "$cpack" -G DEB -B "$out"
