#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user meets it: made from a release build with cpack, checked by
# lintian (errors fail, warnings are shown), installed with apt, run from where it lands, looked
# for where the desktop looks, then removed, leaving nothing of it behind.
# Needs root (or sudo) and changes the system, so .ci/run runs it and ctest does not.
#   tests/package/install_and_remove.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_get() { $sudo flock /tmp/apt.lock env DEBIAN_FRONTEND=noninteractive apt-get -y -qq "$@" > /dev/null; }
fail() {
  echo "package test: $*" >&2
  exit 1
}
installed() { dpkg-query -W -f='${Status}' vantrel 2> /dev/null | grep -q 'ok installed'; }

installed && fail "vantrel is installed already; remove it first"
rm -f "$build"/vantrel_*.deb
(cd "$build" && cpack -G DEB > /dev/null)
deb=$(echo "$build"/vantrel_*_*.deb)
[ -f "$deb" ] || fail "cpack made no vantrel_*.deb in $build"
version=$(dpkg-deb -f "$deb" Version)
echo "made $(basename "$deb")"

lintian --fail-on error "$deb"

apt_get install --no-install-recommends "$deb"
installed || fail "apt did not install the package"
trap 'if installed; then apt_get remove vantrel; fi' EXIT
mapfile -t owned < <(dpkg-query -L vantrel)

[ "$(/usr/games/vantrel --version)" = "vantrel $version" ] || fail "vantrel --version is not 'vantrel $version'"
[ "$(/usr/games/vantrel-engine --version)" = "vantrel-engine $version" ] || fail "vantrel-engine --version"
# Without a display the installed program, with its libraries, gets as far as saying so.
set +e
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/games/vantrel 2>&1)
code=$?
set -e
[ $code -eq 1 ] && [ "$message" = "vantrel: cannot open the display (DISPLAY is not set)" ] \
  || fail "without a display: exit $code, '$message'"

id=org.vantrel.Vantrel
expected=(
  /usr/share/applications/$id.desktop
  /usr/share/metainfo/$id.metainfo.xml
  /usr/share/icons/hicolor/scalable/apps/$id.svg
  /usr/share/icons/hicolor/symbolic/apps/$id-symbolic.svg
  /usr/share/man/man6/vantrel.6.gz
  /usr/share/man/man6/vantrel-engine.6.gz
  /usr/share/doc/vantrel/copyright
)
for lang in de fr es it nl pt_BR pl ru ja zh_CN; do
  expected+=("/usr/share/vantrel/translations/vantrel_$lang.qm")
done
for size in 16 22 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
for file in "${expected[@]}"; do
  [ -f "$file" ] || fail "$file is not installed"
done
desktop-file-validate /usr/share/applications/$id.desktop
appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml > /dev/null
grep -qx "Icon=$id" /usr/share/applications/$id.desktop || fail "the desktop entry names another icon"
echo "installed: ${#owned[@]} paths, programs in /usr/games"

apt_get remove vantrel
installed && fail "apt did not remove the package"
for path in "${owned[@]}"; do
  if [ -d "$path" ]; then
    # A folder may stay while it holds other files or belongs to another package too.
    if [ -z "$(ls -A "$path")" ] && ! dpkg-query -S "$path" > /dev/null 2>&1; then
      fail "the empty folder $path is left"
    fi
  elif [ -e "$path" ] || [ -L "$path" ]; then
    fail "$path is left"
  fi
done
[ ! -e /usr/share/doc/vantrel ] || fail "/usr/share/doc/vantrel is left"
echo "removed: nothing of the package is left"
