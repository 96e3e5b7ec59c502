#!/usr/bin/env bash
# Runs a command on a private X desktop: an Xvfb server with the openbox
# window manager, both stopped when the command ends. The desktop tests run
# there (a real X server, a window manager that activates windows on its own).
#   scripts/with-desktop.sh COMMAND [ARGS...]
# KALV_DESKTOP_SIZE sets the screen (default 1366x1024, room for the two
# desktops the screens are checked at: 1366x768 and 1280x1024).
#
# Xvfb writes its lock file and socket before it accepts connections, and a
# window manager started in that gap cannot open the display and exits. So
# each step waits for the previous one to answer: Xvfb counts as started only
# once a client (xdpyinfo) can talk to it, and openbox only once the root
# window names it as the window manager, lists what it supports (the program
# reads the list once, as it starts) and gives the work area (the room for
# windows that a maximized screen fills). Xvfb runs with -noreset: an X
# server otherwise resets when its last client leaves (the readiness check is
# such a client), and a window manager connecting during the reset fails the
# same way. A step that fails is stopped and tried again a few times before the
# script gives up.
set -euo pipefail

size="${KALV_DESKTOP_SIZE:-1366x1024}"
attempts="${KALV_DESKTOP_ATTEMPTS:-5}"
for tool in Xvfb openbox xdpyinfo xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "with-desktop: $tool is not installed (scripts/setup.sh installs Xvfb, openbox and x11-utils)" >&2
    exit 1
  fi
done

xvfb_pid=""
wm_pid=""
wm_log="$(mktemp)"
stop_pid() {
  local pid="$1"
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
stop() {
  stop_pid "$wm_pid"
  wm_pid=""
  stop_pid "$xvfb_pid"
  xvfb_pid=""
  return 0
}
cleanup() {
  stop
  rm -f "$wm_log"
}
trap cleanup EXIT
trap "exit 143" TERM INT

# Starts Xvfb on the first free display number from 90 on and waits until it
# answers. Desktops started at the same time can pick the same number: the
# one whose Xvfb holds the display's lock keeps it, the other tries the next.
start_xvfb() {
  local display=90
  while [ "$display" -lt 190 ]; do
    while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
      display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 300); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      if [ "$(tr -dc 0-9 2>/dev/null < "/tmp/.X${display}-lock")" = "$xvfb_pid" ] &&
         xdpyinfo -display ":$display" >/dev/null 2>&1; then
        export DISPLAY=":$display"
        return 0
      fi
      sleep 0.1
    done
    stop_pid "$xvfb_pid"
    xvfb_pid=""
    display=$((display + 1))
  done
  return 1
}

# Whether the window manager has taken over the root window and set the
# properties the program reads as it starts.
wm_ready() {
  local props
  props="$(xprop -root _NET_SUPPORTING_WM_CHECK _NET_SUPPORTED _NET_WORKAREA 2>/dev/null)" || return 1
  grep -q "^_NET_SUPPORTING_WM_CHECK(WINDOW): window id" <<<"$props" &&
    grep -q "^_NET_SUPPORTED(ATOM) = .*_NET_ACTIVE_WINDOW" <<<"$props" &&
    grep -q "^_NET_WORKAREA(CARDINAL) = " <<<"$props"
}

# Starts openbox on DISPLAY and waits until it is ready; if it does not
# become so, shows what it said.
start_wm() {
  openbox --sm-disable >"$wm_log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 300); do
    kill -0 "$wm_pid" 2>/dev/null || break
    if wm_ready; then
      return 0
    fi
    sleep 0.1
  done
  cat "$wm_log" >&2
  stop_pid "$wm_pid"
  wm_pid=""
  return 1
}

ready=""
for attempt in $(seq "$attempts"); do
  if ! start_xvfb; then
    echo "with-desktop: Xvfb did not start (attempt $attempt of $attempts)" >&2
    stop
    sleep 0.5
    continue
  fi
  if start_wm; then
    ready=1
    break
  fi
  echo "with-desktop: openbox did not start on $DISPLAY (attempt $attempt of $attempts)" >&2
  stop
  sleep 0.5
done
if [ -z "$ready" ]; then
  echo "with-desktop: no desktop after $attempts attempts" >&2
  exit 1
fi

set +e
"$@"
status=$?
set -e
exit "$status"
