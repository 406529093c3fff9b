#!/usr/bin/env bash
# app_cost.sh - what the app costs while it only shows its dashboard, beside
# the floor: a bare Qt Quick window of the same size with one pulsing dot
# (bench/bare_window.cpp). Both run in the same run, on the same virtual
# display (Xvfb, no GPU, a plain window manager), under Qt Quick's OpenGL
# renderer (Mesa's llvmpipe here) and under its software renderer.
#
#   bench/app_cost.sh [-s SECONDS] [-n STARTS] [-a APP] [-b BARE] [-k]
#
#   -s SECONDS  how long each share of a core is measured (default 30)
#   -n STARTS   how many starts of each the first frame is timed over (default 5)
#   -a APP      measure this orvane instead of building one (another build,
#               another commit); -b BARE likewise for the floor
#   -k          keep the logs (their folder is printed at the end)
#
# For each renderer it prints the time from start to the first frame drawn
# (the scene graph's own frame log) of the floor and of the app, started in
# turn, floor then app, STARTS times: the median of each with its fastest and
# slowest start, and the median of the pairs' ratios. One start varies by a
# third on a small machine, and its speed drifts over minutes; starting the
# two in turn moves both alike. Then, for each program: the resident memory
# 10 s after start, the share of one core used idling (the process's own user
# and system time from /proc over SECONDS, all its threads), the same once
# the window is minimised, and, for the app, idling with
# ORVANE_REDUCE_MOTION=1.
# The machine's load is printed beside each share: the figures are the
# process's own time, but a busy machine still slows everything down.
#
# The app runs its real host in a temporary home, its update check off.
# Needs Xvfb, twm and xdotool (bench/install_peers.sh). Builds orvane and
# orvane_bare_window with the linux-release preset first, unless -a and -b
# name programs to measure.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(dirname "$HERE")
SECONDS_MEASURED=30 STARTS=5 KEEP="" APP="" BARE=""
usage() { sed -n '2,/^set -euo/p' "${BASH_SOURCE[0]}" | sed '$d' | sed 's/^# \{0,1\}//'; exit "${1:-0}"; }
while getopts "s:n:a:b:kh" opt; do
  case $opt in
    s) SECONDS_MEASURED=$OPTARG ;; n) STARTS=$OPTARG ;; a) APP=$OPTARG ;; b) BARE=$OPTARG ;; k) KEEP=1 ;;
    h) usage 0 ;; *) usage 2 ;;
  esac
done
for tool in Xvfb twm xdotool cmake; do
  command -v "$tool" >/dev/null || { echo "app_cost.sh: $tool is missing (bench/install_peers.sh)" >&2; exit 1; }
done

if [ -z "$APP" ] || [ -z "$BARE" ]; then
  echo "== building orvane and orvane_bare_window (linux-release)" >&2
  (cd "$REPO" && cmake --preset linux-release -DORVANE_BUILD_APP=ON >/dev/null &&
    cmake --build build/linux-release -j2 --target orvane orvane_bare_window >/dev/null)
  APP=${APP:-$REPO/build/linux-release/app/orvane}
  BARE=${BARE:-$REPO/build/linux-release/bench/orvane_bare_window}
fi

WORK=$(mktemp -d /tmp/orvane-app-cost.XXXXXX)
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -n "$KEEP" ]; then echo "logs kept in $WORK" >&2; else rm -rf "$WORK"; fi
}
trap cleanup EXIT

# A display of our own, with a window manager that places windows at once and
# honours minimise requests.
DISPLAY_NUM=$((90 + RANDOM % 100))
while [ -e "/tmp/.X11-unix/X$DISPLAY_NUM" ]; do DISPLAY_NUM=$((DISPLAY_NUM + 1)); done
Xvfb ":$DISPLAY_NUM" -screen 0 1920x1080x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
export DISPLAY=":$DISPLAY_NUM"
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$DISPLAY_NUM" ] && break; sleep 0.05; done
# Xvfb has only its built-in "fixed" font: twm exits at once when asked
# for any other, and nothing would minimise.
printf 'RandomPlacement\nUsePPosition "on"\nNoTitle\n' >"$WORK/twmrc"
for font in TitleFont ResizeFont MenuFont IconFont IconManagerFont; do
  printf '%s "fixed"\n' "$font" >>"$WORK/twmrc"
done
twm -f "$WORK/twmrc" >"$WORK/twm.log" 2>&1 &
TWM=$!
PIDS+=($TWM)
sleep 0.5
kill -0 "$TWM" 2>/dev/null || { echo "app_cost.sh: twm did not start: $(head -n 1 "$WORK/twm.log")" >&2; exit 1; }

CLK_TCK=$(getconf CLK_TCK)
now_ns() { date +%s%N; }
# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# busy and total jiffies of the whole machine.
machine_ticks() { awk '/^cpu / { print $2 + $3 + $4 + $7 + $8, $2 + $3 + $4 + $5 + $6 + $7 + $8 }' /proc/stat; }

# share PID: the share of one core PID uses over SECONDS_MEASURED, and the
# machine's load meanwhile, as "12.3% (machine 45% busy, load 3.1)".
share() {
  local pid=$1 c0 c1 t0 t1 m0 m1
  c0=$(cpu_ticks "$pid"); t0=$(now_ns); m0=$(machine_ticks)
  sleep "$SECONDS_MEASURED"
  c1=$(cpu_ticks "$pid"); t1=$(now_ns); m1=$(machine_ticks)
  awk -v c="$((c1 - c0))" -v hz="$CLK_TCK" -v ns="$((t1 - t0))" -v m0="$m0" -v m1="$m1" \
      -v load="$(cut -d' ' -f1 /proc/loadavg)" 'BEGIN {
    split(m0, a, " "); split(m1, b, " ")
    printf "%.1f%% (machine %.0f%% busy, load %s)", 100 * c / hz / (ns / 1e9),
           100 * (b[1] - a[1]) / (b[2] - a[2]), load }'
}

# start NAME ENV... -- CMD: starts CMD with the frame log on, in a fresh home,
# and prints its pid; the log is $WORK/NAME.log.
start() {
  local name=$1; shift
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  local home="$WORK/home-$name"
  mkdir -p "$home"
  env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
      XDG_DATA_HOME="$home/.local/share" ORVANE_UPDATE_URL=none: QT_QPA_PLATFORM=xcb \
      QT_LOGGING_RULES="qt.scenegraph.time.renderloop=true" \
      QT_MESSAGE_PATTERN="%{time yyyy-MM-ddTHH:mm:ss.zzz} %{category}: %{message}" "${envs[@]}" "$@" \
      >"$WORK/$name.log" 2>&1 &
  echo $!
}

# Milliseconds from START_NS until the first frame, from the time stamp the
# program wrote on the line of its first frame in LOG. The log is looked at
# only a few times a second: a busy wait beside a starting program slows it
# down, the more so the more threads it starts.
first_frame_ms() {
  local log=$1 start_ns=$2 line
  for _ in $(seq 100); do
    line=$(grep -m 1 -i "frame rendered" "$log" 2>/dev/null || true)
    if [ -n "$line" ]; then
      echo $((($(date -d "${line%% *}" +%s%N) - start_ns) / 1000000))
      return
    fi
    sleep 0.2
  done
  echo "none"
}

rss_mb() { awk '/^VmRSS/ { printf "%.0f MB", $2 / 1024 }' "/proc/$1/status"; }

# first_frame NAME RENDERER_ENV... -- CMD: the milliseconds one start of CMD
# takes to its first frame. The program is gone before this returns, so the
# next start does not share the machine with its exit.
first_frame() {
  local name=$1 t0 pid ms
  shift
  t0=$(now_ns)
  pid=$(start "$name" "$@")
  ms=$(first_frame_ms "$WORK/$name.log" "$t0")
  kill "$pid" 2>/dev/null || true
  # Not this shell's child (start ran in a subshell): wait for it to go.
  while [ -e "/proc/$pid" ]; do sleep 0.05; done
  echo "$ms"
}

# summary MS...: "median ms (fastest–slowest)".
summary() {
  printf '%s\n' "$@" | sort -n | awk '{ t[NR] = $1 } END {
    printf "%s ms (%s–%s)", t[int((NR + 1) / 2)], t[1], t[NR] }'
}

# first_frames RENDERER RENDERER_ENV...: the first frames of the floor and of
# the app, started in turn.
first_frames() {
  local renderer=$1 i
  shift
  local bare=() app=() ratios=()
  for i in $(seq "$STARTS"); do
    bare+=("$(first_frame "bare-$renderer-start$i" "$@" -- "$BARE")")
    app+=("$(first_frame "app-$renderer-start$i" "$@" -- "$APP")")
    ratios+=("$(awk -v a="${app[-1]}" -v b="${bare[-1]}" 'BEGIN { printf "%.2f", a / b }')")
  done
  printf '%-28s first frame %s\n' "bare-$renderer" "$(summary "${bare[@]}")"
  printf '%-28s first frame %s\n' "app-$renderer" "$(summary "${app[@]}")"
  printf '%-28s app / bare %s (median of %s pairs)\n' "" \
    "$(printf '%s\n' "${ratios[@]}" | sort -n | awk '{ r[NR] = $1 } END { print r[int((NR + 1) / 2)] }')" "$STARTS"
}

# measure NAME RENDERER_ENV... -- CMD: one program under one renderer.
measure() {
  local name=$1; shift
  local pid rss idle minimised win
  pid=$(start "$name" "$@")
  PIDS+=("$pid")
  sleep 10
  rss=$(rss_mb "$pid")
  sleep 2
  idle=$(share "$pid")
  win=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
  xdotool windowminimize "$win"
  sleep 3
  minimised=$(share "$pid")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  printf '%-28s RSS at 10 s %s\n' "$name" "$rss"
  printf '%-28s idle     %s\n' "" "$idle"
  printf '%-28s minimised %s\n' "" "$minimised"
}

# reduced NAME RENDERER_ENV... -- CMD: the app idling with reduced motion.
reduced() {
  local name=$1; shift
  local pid
  pid=$(start "$name" "$@")
  PIDS+=("$pid")
  sleep 12
  printf '%-28s reduced motion %s\n' "$name" "$(share "$pid")"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

echo "== $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); shares of one core over ${SECONDS_MEASURED} s"
for renderer in opengl software; do
  backend=()
  [ "$renderer" = software ] && backend=(QT_QUICK_BACKEND=software)
  echo "-- $renderer renderer"
  first_frames "$renderer" "${backend[@]}"
  measure "bare-$renderer" "${backend[@]}" -- "$BARE"
  measure "app-$renderer" "${backend[@]}" -- "$APP"
  reduced "app-$renderer-reduced" "${backend[@]}" ORVANE_REDUCE_MOTION=1 -- "$APP"
done
echo "== load at the end $(cut -d' ' -f1-3 /proc/loadavg)"
