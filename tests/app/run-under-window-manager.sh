#!/usr/bin/env bash
# Shows the real program on an X server of its own with a real window manager (Xvfb and
# openbox) at a screen size and scale factor, and checks what only a window manager shows:
# the window's frame, title bar included, lies inside the screen after the first show (read
# with xwininfo and the window manager's _NET_FRAME_EXTENTS), and the tour passes there,
# maximising the window among its steps. Everything it starts it stops again.
#   run-under-window-manager.sh <zorbel-demo-service> <zorbel-extract> <work folder> <W>x<H> <scale>
set -euo pipefail
demo=$1 program=$2 work=$3 screen=$4 scale=$5
width=${screen%x*} height=${screen#*x}

for tool in Xvfb openbox xwininfo xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (packages xvfb, openbox, x11-utils; scripts/bootstrap installs them)"
    exit 77
  fi
done

# Settings, caches and data in a home of its own, never the user's.
rm -rf "$work" && mkdir -p "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_CACHE_HOME=$work/home/cache
export XDG_DATA_HOME=$work/home/data XDG_RUNTIME_DIR=$work/home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
export QT_SCALE_FACTOR=$scale

source "$(dirname "$0")/../../scripts/lib/demo-service.sh"
start_demo_service "$demo"

pids=()
# Stops what it started, the X server last.
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  kill "$demo_service" 2>/dev/null || true
  wait "$demo_service" 2>/dev/null || true
  rm -f "$demo_announcement"
}
trap cleanup EXIT

# Waits up to <seconds> for the command to succeed (a loaded machine starts things slowly).
wait_for() {
  local seconds=$1 _
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# -noreset: the server would start afresh whenever its last client leaves, and so drop clients
# that connect meanwhile.
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 10 test -s "$work/display" || { echo "FAILED: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
# Two servers starting at once may both have tried the same number: the screen must be ours.
if [[ "$(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')" != "$screen" ]]; then
  echo "FAILED: the X server on $DISPLAY is not the one this test started"
  exit 1
fi
# openbox is ready once it has taken the windows already there and published its client list.
window_manager_ready() {
  xprop -root _NET_CLIENT_LIST | grep -q 'window id'
}
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 10 window_manager_ready || { echo "FAILED: openbox did not take the screen"; exit 1; }

# The program's top-level window, once the window manager has framed it: its id.
framed_window() {
  local id
  id=$(xwininfo -root -tree | awk '/\("zorbel-extract" "zorbel-extract"\)/ && !/ 1x1\+/ { print $1; exit }')
  [[ -n "$id" ]] && xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '=' && echo "$id"
}

# The frame as "left top right bottom", from the client's place and the frame's extents.
frame_of() {
  local id=$1 x y w h
  x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ { print $4 }')
  w=$(xwininfo -id "$id" | awk '/Width:/ { print $2 }')
  h=$(xwininfo -id "$id" | awk '/Height:/ { print $2 }')
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - left)) $((y - top)) $((x + w + right)) $((y + h + bottom))"
}

failed=0
"$program" --service="$demo_url" >"$work/program.log" 2>&1 &
pids+=($!)
if ! wait_for 20 framed_window; then
  echo "FAILED: the window was not shown and framed; the program's windows:"
  xwininfo -root -tree | grep zorbel || true
  exit 1
fi
id=$(framed_window)
# The window fits its frame in once the window manager has framed it: wait until it stays put.
frame=$(frame_of "$id")
for _ in $(seq 20); do
  sleep 0.2
  next=$(frame_of "$id")
  [[ "$next" == "$frame" ]] && break
  frame=$next
done
read -r left top right bottom <<<"$frame"
echo "screen ${width}x${height} at scale $scale: frame from ($left,$top) to ($right,$bottom)"
if ((left < 0 || top < 0 || right > width || bottom > height)); then
  echo "FAILED: the frame reaches beyond the screen"
  failed=1
fi
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true
unset 'pids[-1]'

# The tour, under the same window manager: among its steps the first show's fit and maximising.
if ! "$program" --service="$demo_url" --tour="$work/tour" >"$work/tour.log" 2>&1; then
  echo "FAILED: the tour failed under the window manager:"
  grep -E 'FAILED|tour' "$work/tour.log" || cat "$work/tour.log"
  failed=1
fi
exit $failed
