#!/usr/bin/env bash
# check-install.sh BUILD_DIR: installs the build into a folder of its own and
# checks what a desktop and a user find there: both programs, which answer
# --version, the data beside the bin folder, the desktop entry and AppStream data
# (validated where desktop-file-validate and appstreamcli are installed), the
# icon at every size, the manual pages, the licence and the changes.
set -euo pipefail

build=$1
version=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/orbilite-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
expect_file() {
    [ -f "$prefix/$1" ] && [ -s "$prefix/$1" ] || fail "not installed: $1"
}

cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.northvale.Orbilite
for file in bin/orbilite bin/orbilite-scene; do
    [ -x "$prefix/$file" ] || fail "not an installed program: $file"
done
for file in share/orbilite/help/index.html share/orbilite/help/index.de.html \
    share/orbilite/help/help.css \
    share/orbilite/Data/Images/Legend.jpg \
    share/orbilite/Data/Images/Copper.jpg share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/man/man1/orbilite.1 share/man/man1/orbilite-scene.1 \
    share/doc/orbilite/LICENSE share/doc/orbilite/CHANGELOG.md; do
    expect_file "$file"
done
[ "$(find "$prefix/share/orbilite/Data/Images" -name '*.jpg' | wc -l)" -eq 14 ] ||
    fail "not 14 pictures in share/orbilite/Data/Images"

# Each PNG icon is the size its folder names (the width and height of its header).
for size in 16 22 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    if [ ! -f "$png" ]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] ||
        fail "the ${size}x${size} icon is ${width}x${height}"
done

# The ids agree: desktop entry, window class, AppStream launchable, icon.
desktop="$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
grep -qx "StartupWMClass=Orbilite" "$desktop" || fail "no StartupWMClass=Orbilite"
grep -qx "Exec=orbilite" "$desktop" || fail "the desktop entry does not start orbilite"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<id>$id</id>" "$metainfo" || fail "AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "AppStream does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "AppStream has no release $version"
grep -q "Orbilite $version" "$prefix/share/man/man1/orbilite.1" || fail "man page not of $version"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
fi

# The installed programs run, without a display.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/orbilite" --version)" = "Orbilite $version" ] ||
    fail "orbilite --version"
[ "$("$prefix/bin/orbilite-scene" --version)" = "orbilite-scene $version" ] ||
    fail "orbilite-scene --version"

[ "$failures" -eq 0 ] || exit 1
echo "installed and checked in $prefix"
