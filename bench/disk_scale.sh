#!/usr/bin/env bash
# disk_scale.sh - the disk analysis at scale beside ncdu and gdu: a million
# small files, 1,000 folders of 1,000 files of 100 bytes
# (make_small_tree.py). Times the three in one hyperfine run (page cache
# warm), measures each one's peak resident memory with /usr/bin/time, and
# prints Orvane's ratio to the faster peer's time (goal: at most 0.6) and
# its peak in MiB (goal: at most 64).
#
#   bench/disk_scale.sh [-r RUNS] [-d TREE]
#
#   -d TREE  the tree (default /tmp/orvane-bench/disk-scale; made once when
#            missing: a minute or two and about 4 GB of blocks)
#   -r RUNS  timed runs per tool (default 5)
#
# Orvane is asked as the app asks (analyzeDisk, depth 5); ncdu exports its
# tree to /dev/null, gdu reads the whole tree without its interface. Builds
# orvane-cli with the linux-release preset first. Needs the peers
# (bench/install_peers.sh).
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(dirname "$HERE")
# shellcheck source=peer_runs.sh
. "$HERE/peer_runs.sh"
RUNS=5 TREE=/tmp/orvane-bench/disk-scale
usage() { sed -n '2,19p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit "${1:-0}"; }
while getopts "r:d:h" opt; do
  case $opt in
    r) RUNS=$OPTARG ;; d) TREE=$OPTARG ;; h) usage 0 ;; *) usage 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 0 ] || usage 2
for tool in hyperfine ncdu gdu python3 cmake; do
  command -v "$tool" >/dev/null || { echo "disk_scale.sh: $tool is missing (bench/install_peers.sh)" >&2; exit 1; }
done

build_release_cli

if [ ! -d "$TREE" ]; then
  echo "== making the tree in $TREE" >&2
  mkdir -p "$(dirname "$TREE")"
  python3 "$HERE/make_small_tree.py" "$TREE" 1000000 1000
fi
OUT=$(mktemp -d "${TMPDIR:-/tmp}/orvane-disk-scale.XXXXXX")
q() { printf '%q' "$1"; }
ARGS=$(python3 -c 'import json, sys; print(json.dumps({"path": sys.argv[1], "depth": 5}))' "$TREE")
ROWS=(
  "orvane|$(q "$CLI") call analyzeDisk $(q "$ARGS") > /dev/null"
  "ncdu|ncdu -0 -o /dev/null $(q "$TREE")"
  "gdu|gdu -n -p $(q "$TREE") > /dev/null"
)
time_and_peak "$OUT" "$RUNS" "${ROWS[@]}"

python3 - "$OUT" <<'PY'
import json, sys
out = sys.argv[1]
times = {r["command"]: r["median"] for r in json.load(open(f"{out}/times.json"))["results"]}
rss = {k: int(v) / 1024 for k, v in (line.split() for line in open(f"{out}/rss.txt"))}
for name in ("orvane", "ncdu", "gdu"):
    print(f"{name:8} {times[name]:7.2f} s  {rss[name]:7.1f} MiB peak")
fast = min(times["ncdu"], times["gdu"])
print(f"time / faster peer: {times['orvane'] / fast:.2f} (goal <= 0.6)")
print(f"orvane's peak: {rss['orvane']:.1f} MiB (goal <= 64)")
PY
