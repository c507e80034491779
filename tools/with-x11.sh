#!/usr/bin/env bash
# Runs a command on a real X server of its own: Xvfb on a free display, with the openbox window
# manager, and Qt's xcb platform. Everything started here ends with the command.
#   tools/with-x11.sh [--size WxH] [--accessibility] COMMAND [ARG...]
# --size: the screen size (default 1280x1024, 24-bit colour).
# --accessibility: also a D-Bus session bus and the AT-SPI registry, as a screen reader needs them.
# The command sees DISPLAY, QT_QPA_PLATFORM=xcb and PT_X11_SCREEN (the screen size); its exit
# status is this script's.
set -euo pipefail

size=1280x1024
accessibility=0
while [ $# -gt 0 ]; do
    case "$1" in
    --size) size="$2"; shift 2 ;;
    --accessibility) accessibility=1; shift ;;
    --) shift; break ;;
    *) break ;;
    esac
done
if [ $# -eq 0 ]; then
    echo "usage: $0 [--size WxH] [--accessibility] COMMAND [ARG...]" >&2
    exit 2
fi
for tool in Xvfb openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "$0: $tool is missing (tools/setup.sh installs it)" >&2
        exit 1
    fi
done

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients. Servers started
# at the same moment (tests side by side) can race for one number and the loser gives up: start
# again then, a few times.
start_xvfb() {
    exec {displayfd}<> <(:)
    Xvfb -displayfd "$displayfd" -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    display=""
    # Up to 30 s on a busy machine, as long as the server lives. A read that times out keeps what
    # it had read of the line, so the pieces are put together.
    local part
    for _ in $(seq 1 300); do
        part=""
        if read -r -t 0.1 -u "$displayfd" part; then
            display+="$part"
            break
        fi
        display+="$part"
        kill -0 "$xvfb" 2>/dev/null || { display=""; break; }
    done
    exec {displayfd}<&-
    if [ -z "$display" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
        return 1
    fi
    pids+=("$xvfb")
}
display=""
for _ in 1 2 3 4 5; do
    start_xvfb && break
    sleep "0.$((RANDOM % 9 + 1))"
done
if [ -z "$display" ]; then
    echo "$0: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
export PT_X11_SCREEN="$size"
# The window manager, with a configuration of its own so that no desktop's settings change it.
XDG_CONFIG_HOME="$work/config" openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# Wait until the window manager owns the screen (it sets _NET_SUPPORTING_WM_CHECK).
for _ in $(seq 1 50); do
    if command -v xprop >/dev/null && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        break
    fi
    sleep 0.1
done

if [ "$accessibility" = 0 ]; then
    # No session bus: a program that asks for one fails at once, where D-Bus would otherwise start
    # a bus of its own on this display (autolaunch) and leave it behind.
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
else
    eval "$(dbus-launch --sh-syntax)"
    pids+=("$DBUS_SESSION_BUS_PID")
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0 GTK_MODULES=gail:atk-bridge
    for registry in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        if [ -x "$registry" ]; then
            "$registry" --launch-immediately >"$work/atspi.log" 2>&1 &
            pids+=($!)
            break
        fi
    done
    sleep 1
fi

status=0
"$@" || status=$?
exit "$status"
