#!/usr/bin/env bash
# How fast an export notices a dead service: the demo service (a generated drive of 20,000
# files) is killed while the command line lists the drive and while it fetches download pages,
# over a path of 0 and 20 ms round trip (the fault proxy's latency, no faults). Prints, for
# each, the time from the kill to the program's end, the requests the program sent after the
# kill (the proxy's log), the exit code and whether the --out folder exists.
#   bench/service-killed.sh [build folder]    (build/bench by default; build/default will do)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/bench}
demo=$build/tools/demo-service/zorbel-demo-service
proxy=$build/tools/fault-proxy/zorbel-fault-proxy
program=$build/src/program/zorbel-extract
files=20000

work=$(mktemp -d)
cleanup() {
  local pid
  for pid in $(jobs -p); do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A home of its own: never the user's settings, SHA1 store or keyring.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
  XDG_DATA_HOME=$work/data ZORBEL_PASSWORD=zorbel-demo LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
mkdir -p "$HOME"

# The first line `file` gets, once it has one.
first_line() {
  until [[ -s $1 ]]; do sleep 0.05; done
  head -n 1 "$1"
}

milliseconds() { date +%s%3N; }

# One kill: $1 listing|sha1s, $2 the round trip in ms.
measure() {
  local step=$1 rtt=$2 pattern count
  if [[ $step == listing ]]; then pattern=' /files?' count=100; else pattern='ac=download' count=5000; fi
  rm -rf "$XDG_CACHE_HOME" "$work/out" "$work"/*.log
  "$demo" --drive=large:$files >"$work/demo.log" &
  local demo_pid=$!
  local port
  port=$(first_line "$work/demo.log")
  port=${port##*:}
  "$proxy" --upstream="$port" --faults=0 --latency-ms="$rtt" --log >"$work/proxy.log" &
  local proxy_pid=$!
  local url
  url=$(first_line "$work/proxy.log")

  local started
  started=$(milliseconds)
  "$program" export / --recursive --refresh --account=demo --service="$url" --out="$work/out" \
    >/dev/null 2>"$work/program.log" &
  local program_pid=$!
  until (($(grep -c -- "$pattern" "$work/proxy.log") >= count)); do sleep 0.01; done
  kill -KILL "$demo_pid"
  local killed
  killed=$(milliseconds)
  wait "$demo_pid" 2>/dev/null || true
  local code=0
  wait "$program_pid" || code=$?
  local ended
  ended=$(milliseconds)
  kill "$proxy_pid"
  wait "$proxy_pid" || true
  local after
  after=$(awk -v killed="$killed" '$1 ~ /^[0-9]+$/ && $1 > killed' "$work/proxy.log" | wc -l)
  local written=no
  [[ -e $work/out ]] && written=yes
  printf '| %s | %d ms | %.2f s | %.2f s | %d | %d | %s | %s |\n' "$step" "$rtt" \
    "$(bc <<<"scale=3; ($killed - $started) / 1000")" "$(bc <<<"scale=3; ($ended - $killed) / 1000")" \
    "$after" "$code" "$written" "$(sed -n 's/.*has not answered since [0-9:]* (\(.*\)); every.*/\1/p' "$work/program.log")"
}

echo "| killed while | RTT | kill after | kill to end | requests after the kill | exit | --out made | what the program met |"
echo "|---|---|---|---|---|---|---|---|"
for rtt in 0 20; do
  for step in listing sha1s; do
    measure "$step" "$rtt"
  done
done
