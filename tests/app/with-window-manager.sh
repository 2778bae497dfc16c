#!/bin/sh
# with-window-manager.sh CMD...: runs CMD on this display under a window manager
# (openbox), which stacks, places and activates windows as a desktop does.
openbox >/dev/null 2>&1 &
wm=$!
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    [ "$tries" -gt 100 ] && { echo "openbox did not start" >&2; kill "$wm"; exit 1; }
    sleep 0.05
done
"$@"
status=$?
kill "$wm" 2>/dev/null
exit "$status"
