#!/usr/bin/env bash
# compare.sh - times orvane-cli's disk analysis, large files scan and
# duplicate finder beside the peer tools on one tree, in the same hyperfine
# run per operation (warm cache), checks that the answers agree, and prints
# medians, ratios and peak resident memory.
#
#   bench/compare.sh [-r RUNS] [-w WARMUP] [-p PRESET] [-t TOOLS_DIR] [-o OUTDIR] [TREE]
#
#   TREE       the folder to measure; without it, the corpus of PRESET made by
#              TOOLS_DIR/make_corpus.py in /tmp/orvane-bench/corpus-PRESET
#              (made once, kept for later runs)
#   -p PRESET  standard (200,000 files, 7 GB; a few minutes to make), small or tiny
#   -t DIR     the folder holding make_corpus.py (default /work/shared/bench)
#   -r RUNS    timed runs per command (default 5); -w untimed runs before them (default 1)
#   -o OUTDIR  keeps hyperfine's JSON and every command's output
#
# Needs the peers: bench/install_peers.sh. Builds orvane-cli with the
# linux-release preset first.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(dirname "$HERE")
RUNS=5 WARMUP=1 PRESET=standard TOOLS=/work/shared/bench OUT=""
usage() { sed -n '2,20p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit "${1:-0}"; }
while getopts "r:w:p:t:o:h" opt; do
  case $opt in
    r) RUNS=$OPTARG ;; w) WARMUP=$OPTARG ;; p) PRESET=$OPTARG ;; t) TOOLS=$OPTARG ;;
    o) OUT=$OPTARG ;; h) usage 0 ;; *) usage 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -le 1 ] || usage 2

for tool in hyperfine ncdu du gdu find fdfind jdupes rdfind python3 cmake; do
  command -v "$tool" >/dev/null || { echo "compare.sh: $tool is missing (bench/install_peers.sh)" >&2; exit 1; }
done

echo "== building orvane-cli (linux-release)" >&2
(cd "$REPO" && cmake --preset linux-release -DORVANE_BUILD_APP=OFF -DORVANE_BUILD_TESTS=OFF >/dev/null &&
  cmake --build build/linux-release -j2 --target orvane-cli >/dev/null)
CLI=$REPO/build/linux-release/cli/orvane-cli

if [ $# -eq 1 ]; then
  TREE=$(cd "$1" && pwd)
else
  TREE=/tmp/orvane-bench/corpus-$PRESET
  if [ ! -d "$TREE" ]; then
    echo "== making the $PRESET corpus in $TREE" >&2
    mkdir -p /tmp/orvane-bench
    python3 "$TOOLS/make_corpus.py" "$TREE" --preset "$PRESET" >&2
  fi
fi
[ -n "$OUT" ] || OUT=${TMPDIR:-/tmp}/orvane-bench/compare-$(basename "$TREE")-$(date +%Y%m%d-%H%M%S)
mkdir -p "$OUT"

q() { printf '%q' "$1"; }
json_arg() { python3 -c 'import json, sys; print(json.dumps(dict(zip(sys.argv[1::2], [int(v) if v.lstrip("-").isdigit() else v for v in sys.argv[2::2]]))))' "$@"; }
D=$(q "$TREE")
ORVANE_DISK="$(q "$CLI") call analyzeDisk $(q "$(json_arg path "$TREE" depth 5)")"
ORVANE_LARGE="$(q "$CLI") call scanLargeFiles $(q "$(json_arg root "$TREE" minSize 104857600)")"
ORVANE_DUPES="$(q "$CLI") call scanDuplicates $(q "$(json_arg root "$TREE" minSize 1048576)")"
# group|name|command; the first row of a group is Orvane's.
ROWS=(
  "disk|orvane|$ORVANE_DISK"
  "disk|ncdu|ncdu -0 -o - $D"
  "disk|du|du -sB1 $D"
  "disk|gdu|gdu -n -p -o - $D"
  "large|orvane|$ORVANE_LARGE"
  "large|find|find $D -type f -size +100M"
  "large|fdfind|fdfind -H -I -t f -S +100mi . $D"
  "dupes|orvane|$ORVANE_DUPES"
  "dupes|rdfind|rdfind -dryrun true -makeresultsfile false -minsize 1048576 $D"
  "dupes|jdupes|jdupes -r -q -X size+=:1048576 $D"
)

for group in disk large dupes; do
  echo "== timing $group" >&2
  args=()
  for row in "${ROWS[@]}"; do
    IFS='|' read -r g name cmd <<< "$row"
    [ "$g" = "$group" ] || continue
    # One run whose output is kept for the agreement check; it also warms the cache.
    bash -c "$cmd" > "$OUT/$group-$name.out" 2> "$OUT/$group-$name.err" || echo "note: $name exited $?" >&2
    args+=(--command-name "$name" "$cmd")
  done
  hyperfine --style basic --warmup "$WARMUP" --runs "$RUNS" --export-json "$OUT/$group.json" "${args[@]}" \
    > "$OUT/$group.hyperfine.txt" 2>&1
done

echo "== peak resident memory" >&2
: > "$OUT/rss.txt"
for row in "${ROWS[@]}"; do
  IFS='|' read -r g name cmd <<< "$row"
  [ "$name" = orvane ] || continue
  /usr/bin/time -f "%M" -o "$OUT/rss.one" bash -c "exec $cmd" > /dev/null
  echo "orvane-$g $(cat "$OUT/rss.one")" >> "$OUT/rss.txt"
done
# ncdu keeps its tree in memory only when it browses: run it on a pseudo
# terminal and read its high-water mark once the scan has settled.
script -qc "ncdu -0 -x $D" /dev/null > /dev/null 2>&1 &
SCRIPT_PID=$!
peak=0 stable=0
while [ $stable -lt 10 ]; do
  sleep 0.3
  pid=$(pgrep -n -x ncdu || true)
  [ -n "$pid" ] || continue
  now=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  if [ "${now:-0}" -gt "$peak" ]; then peak=$now stable=0; else stable=$((stable + 1)); fi
done
kill "$pid" 2>/dev/null || true
wait "$SCRIPT_PID" 2>/dev/null || true
echo "ncdu-browsing $peak" >> "$OUT/rss.txt"

python3 "$HERE/compare_report.py" "$OUT" "$TREE" | tee "$OUT/report.txt"
