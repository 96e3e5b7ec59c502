#!/usr/bin/env bash
# Runs a command on a private X desktop: an Xvfb server with the openbox
# window manager, both stopped when the command ends. The desktop tests run
# there (a real X server, a window manager that activates windows on its own).
#   scripts/with-desktop.sh COMMAND [ARGS...]
# KALV_DESKTOP_SIZE sets the screen (default 1366x1024, room for the two
# desktops the screens are checked at: 1366x768 and 1280x1024).
set -euo pipefail

size="${KALV_DESKTOP_SIZE:-1366x1024}"
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "with-desktop: Xvfb and openbox are not installed (scripts/setup.sh installs them)" >&2
  exit 1
fi

# The first free display number from 90 on.
display=90
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done

xvfb_pid=""
wm_pid=""
stop() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  return 0
}
trap stop EXIT
trap "exit 143" TERM INT

Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display}" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "with-desktop: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=":$display"

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
# Openbox has taken over when the root window names it as the window manager.
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

set +e
"$@"
status=$?
set -e
exit "$status"
