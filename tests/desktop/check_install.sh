#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks the layout a desktop expects:
# the program with its data folder, a relative link on the PATH, the launcher entry, the
# software-centre entry and the icon at every size, all naming each other consistently.
#   check_install.sh CMAKE BUILD_FOLDER SOURCE_FOLDER
set -uo pipefail
cmake="$1" build="$2" source="$3"
dest="$(mktemp -d)"
trap 'rm -rf "$dest"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! DESTDIR="$dest" "$cmake" --install "$build" --prefix /usr >"$dest.log" 2>&1; then
    cat "$dest.log"; rm -f "$dest.log"
    echo "FAIL: cmake --install failed"; exit 1
fi
rm -f "$dest.log"
root="$dest/usr"
app="$root/lib/periodic-table-mini"

[ -x "$app/periodic-table-mini" ] || fail "no program at lib/periodic-table-mini/periodic-table-mini"
diff -r "$build/data" "$app/data" >/dev/null \
    || fail "the installed data folder differs from the generated one in the build folder"

link="$root/bin/periodic-table-mini"
if [ -L "$link" ]; then
    target="$(readlink "$link")"
    case "$target" in /*) fail "bin/periodic-table-mini points at the absolute path $target" ;; esac
    [ "$(readlink -f "$link")" = "$(readlink -f "$app/periodic-table-mini")" ] \
        || fail "bin/periodic-table-mini points at $target, not at the program"
    version="$(timeout 60 "$link" --version 2>&1)" || fail "the installed --version failed: $version"
    [ "$version" = "Periodic Table (mini) v2.6 (July 15th 2006)" ] || fail "the installed --version printed '$version'"
else
    fail "bin/periodic-table-mini is not a symbolic link"
fi

ls "$root"/share/man/man1/periodic-table-mini.1* >/dev/null 2>&1 || fail "no manual page in share/man/man1"

desktop="$root/share/applications/periodic-table-mini.desktop"
metainfo="$(ls "$root"/share/metainfo/*.metainfo.xml 2>/dev/null | head -n 1)"
[ -f "$desktop" ] || fail "no share/applications/periodic-table-mini.desktop"
[ -n "$metainfo" ] || fail "no metainfo file under share/metainfo"
if [ -f "$desktop" ]; then
    exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
    icon_name="$(sed -n 's/^Icon=//p' "$desktop")"
    [ -e "$root/bin/$exec_name" ] || fail "Exec=$exec_name is not installed in bin/"
    for size in 16 22 24 32 48 64 128 256 512; do
        icon="$root/share/icons/hicolor/${size}x${size}/apps/$icon_name.png"
        if [ ! -f "$icon" ]; then
            fail "no ${size}x${size} icon $icon_name.png"; continue
        fi
        # A PNG file gives its width and height as 32-bit big-endian numbers from byte 16 on.
        read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$icon")
        width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
        height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
        [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] \
            || fail "the ${size}x${size} icon is ${width}x${height}"
    done
fi
if [ -n "$metainfo" ]; then
    grep -qF '<launchable type="desktop-id">periodic-table-mini.desktop</launchable>' "$metainfo" \
        || fail "the metainfo does not launch periodic-table-mini.desktop"
    grep -qF '<binary>periodic-table-mini</binary>' "$metainfo" || fail "the metainfo names no binary"
    id="$(sed -n 's/.*<id>\(.*\)<\/id>.*/\1/p' "$metainfo")"
    [ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "$(basename "$metainfo") is not named after its id $id"
fi

[ "$failures" -eq 0 ] && echo "install layout: all checks passed"
exit $((failures > 0))
