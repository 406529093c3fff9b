#!/usr/bin/env bash
# delete_compare_wine.sh - times the Windows orvane-cli's permanent deletion
# under Wine against the same program built at a baseline revision (the
# remover that walked by name), on fresh copies of one tree of small files;
# checks that each freed exactly the tree's bytes and prints the medians, the
# ratio and each run's peak resident memory.
#
#   bench/delete_compare_wine.sh [-r RUNS] [-n FILES] [-b REV] [-d DIR]
#
#   -r RUNS   timed runs per program, taken in turn (default 5)
#   -n FILES  files in the tree (default 100000, 100 bytes each, 100 a folder)
#   -b REV    the baseline revision (default d498ebb, the last with the remover
#             that walked by name)
#   -d DIR    work folder: the baseline's source and build, the Wine prefix and
#             the trees (default /tmp/orvane-bench/delete-wine)
#
# Each run copies a template tree (made once, from Linux: Wine makes files in
# one folder slowly) into the prefix's C: drive; only the deletion is timed,
# Wine's start included for both programs alike.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(dirname "$HERE")
RUNS=5 FILES=100000 REV=d498ebb DIR=/tmp/orvane-bench/delete-wine
usage() { sed -n '2,21p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit "${1:-0}"; }
while getopts "r:n:b:d:h" opt; do
  case $opt in
    r) RUNS=$OPTARG ;; n) FILES=$OPTARG ;; b) REV=$OPTARG ;; d) DIR=$OPTARG ;; h) usage 0 ;;
    *) usage 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 0 ] || usage 2
for tool in wine python3 cmake git /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "delete_compare_wine.sh: $tool is missing" >&2; exit 1; }
done
mkdir -p "$DIR"

echo "== building orvane-cli.exe here and at $REV (windows-cross)" >&2
(cd "$REPO" && cmake --preset windows-cross >/dev/null && cmake --build build/windows --target orvane-cli >/dev/null)
if [ ! -d "$DIR/baseline-src" ]; then
  git -C "$REPO" worktree add --detach "$DIR/baseline-src" "$REV" >/dev/null
else
  git -C "$DIR/baseline-src" checkout --detach -q "$REV"
fi
(cd "$DIR/baseline-src" && cmake --preset windows-cross -B "$DIR/baseline-build" >/dev/null &&
  cmake --build "$DIR/baseline-build" --target orvane-cli >/dev/null)
NEW=$REPO/build/windows/cli/orvane-cli.exe
OLD=$DIR/baseline-build/cli/orvane-cli.exe

# A prefix of the bench's own, with a home of its own (see scripts/test).
export WINEPREFIX=$DIR/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" HOME=$DIR/home
mkdir -p "$HOME"
if [ ! -d "$WINEPREFIX" ]; then wineboot --init >/dev/null 2>&1; wineserver -w; fi
# One server for all runs, so that its start is not timed; it ends 30 s after
# the last run (one already running answers an error, and serves as well).
wineserver -p30 2>/dev/null || true

DRIVE=$WINEPREFIX/drive_c/bench
TEMPLATE=$WINEPREFIX/drive_c/template-$FILES
if [ ! -d "$TEMPLATE" ]; then
  echo "== making $FILES files in $TEMPLATE" >&2
  python3 "$HERE/make_small_tree.py" "$TEMPLATE" "$FILES"
fi
EXPECTED=$((FILES * 100))
ARGS='{"paths": ["C:\\bench\\copy"], "roots": ["C:\\bench"]}'

# One timed deletion: leaves seconds and peak resident kilobytes in time.txt.
run_once() {
  local exe=$1 reply
  rm -rf "$DRIVE" && mkdir -p "$DRIVE" && cp -a "$TEMPLATE" "$DRIVE/copy" && sync
  reply=$(/usr/bin/time -f '%e %M' -o "$DIR/time.txt" wine "$exe" call deleteItems "$ARGS" | tr -d '\r')
  python3 - "$reply" "$EXPECTED" "$DRIVE/copy" <<'PY' || exit 1
import json, os, sys
reply, expected, copy = json.loads(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
if reply["freed"] != expected or reply["failed"] or os.path.exists(copy):
    sys.exit(f"freed {reply['freed']} of {expected}, failed {reply['failed']}: DIFFERS")
PY
}

old_times=() new_times=() old_rss=() new_rss=()
for run in $(seq "$RUNS"); do
  run_once "$OLD" && read -r seconds rss <"$DIR/time.txt"
  old_times+=("$seconds") old_rss+=("$rss")
  run_once "$NEW" && read -r seconds rss <"$DIR/time.txt"
  new_times+=("$seconds") new_rss+=("$rss")
  echo "run $run: old ${old_times[-1]} s ${old_rss[-1]} KiB, new ${new_times[-1]} s ${new_rss[-1]} KiB" >&2
done
python3 - "${old_times[*]}" "${new_times[*]}" "${old_rss[*]}" "${new_rss[*]}" <<'PY'
import statistics, sys
old, new, old_rss, new_rss = ([float(x) for x in arg.split()] for arg in sys.argv[1:5])
o, n = statistics.median(old), statistics.median(new)
print(f"median: old remover {o:.2f} s, new {n:.2f} s, ratio {n / o:.2f} (goal 1.20 at most); "
      f"peak resident: old {max(old_rss) / 1024:.0f} MiB, new {max(new_rss) / 1024:.0f} MiB")
PY
