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

xvfb_pid=""
wm_pid=""
stop() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  return 0
}
trap stop EXIT
trap "exit 143" TERM INT

# The first free display number from 90 on. Desktops started at the same
# time can pick the same number: the one whose Xvfb holds the display's lock
# keeps it, the other tries the next number.
display=90
while :; do
  while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  started=""
  for _ in $(seq 300); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    if [ -e "/tmp/.X11-unix/X${display}" ] &&
       [ "$(tr -dc 0-9 < "/tmp/.X${display}-lock" 2>/dev/null)" = "$xvfb_pid" ]; then
      started=1
      break
    fi
    sleep 0.1
  done
  [ -n "$started" ] && break
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  display=$((display + 1))
  [ "$display" -lt 190 ] || { echo "with-desktop: Xvfb did not start" >&2; exit 1; }
done
export DISPLAY=":$display"

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
# Openbox has taken over when the root window names it as the window manager.
for _ in $(seq 300); do
  kill -0 "$wm_pid" 2>/dev/null || { echo "with-desktop: openbox did not start" >&2; exit 1; }
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

set +e
"$@"
status=$?
set -e
exit "$status"
