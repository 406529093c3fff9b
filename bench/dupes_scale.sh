#!/usr/bin/env bash
# dupes_scale.sh - the duplicate finder at scale beside rdfind and jdupes: a
# million files whose sizes repeat, so that they fall into 4,095 groups of
# about 244 identical files (make_dupes_scale_tree.py). Times each tool in
# one hyperfine run (page cache warm), then measures each one's peak
# resident memory, and prints Orvane's ratios to the faster peer's time and
# to the leaner peer's memory (goals: at most 0.5 and 1.0).
#
#   bench/dupes_scale.sh [-r RUNS] [-d TREE]
#
#   -d TREE  the tree (default /tmp/orvane-bench/dupes-scale; made once when
#            missing: a few minutes and about 4 GB)
#   -r RUNS  timed runs per tool (default 1: each run takes about a minute)
#
# Orvane's scan starts without a digest cache every time (a first scan); its
# cache lives in a folder of its own. Builds orvane-cli with the
# linux-release preset first. Needs the peers (bench/install_peers.sh).
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(dirname "$HERE")
# shellcheck source=peer_runs.sh
. "$HERE/peer_runs.sh"
RUNS=1 TREE=/tmp/orvane-bench/dupes-scale
usage() { sed -n '2,18p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit "${1:-0}"; }
while getopts "r:d:h" opt; do
  case $opt in
    r) RUNS=$OPTARG ;; d) TREE=$OPTARG ;; h) usage 0 ;; *) usage 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 0 ] || usage 2
for tool in hyperfine rdfind jdupes python3 cmake; do
  command -v "$tool" >/dev/null || { echo "dupes_scale.sh: $tool is missing (bench/install_peers.sh)" >&2; exit 1; }
done

build_release_cli

if [ ! -d "$TREE" ]; then
  echo "== making the tree in $TREE" >&2
  python3 "$HERE/make_dupes_scale_tree.py" "$TREE"
fi
OUT=$(mktemp -d "${TMPDIR:-/tmp}/orvane-dupes-scale.XXXXXX")
export XDG_CACHE_HOME=$OUT/cache
q() { printf '%q' "$1"; }
ARGS=$(python3 -c 'import json, sys; print(json.dumps({"root": sys.argv[1], "minSize": 1}))' "$TREE")
ROWS=(
  "orvane|rm -rf $(q "$XDG_CACHE_HOME"); $(q "$CLI") call scanDuplicates $(q "$ARGS")"
  "rdfind|rdfind -dryrun true -makeresultsfile false -minsize 1 $(q "$TREE")"
  "jdupes|jdupes -r -q $(q "$TREE")"
)
time_and_peak "$OUT" "$RUNS" "${ROWS[@]}"

python3 - "$OUT" <<'PY'
import json, sys
out = sys.argv[1]
times = {r["command"]: r["median"] for r in json.load(open(f"{out}/times.json"))["results"]}
rss = dict(line.split() for line in open(f"{out}/rss.txt"))
rss = {k: int(v) / 1024 for k, v in rss.items()}
for name in ("orvane", "rdfind", "jdupes"):
    print(f"{name:8} {times[name]:7.1f} s  {rss[name]:7.0f} MB peak")
fast = min(times["rdfind"], times["jdupes"])
lean = min(rss["rdfind"], rss["jdupes"])
print(f"time   / faster peer: {times['orvane'] / fast:.2f} (goal <= 0.5)")
print(f"memory / leaner peer: {rss['orvane'] / lean:.2f} (goal <= 1.0)")
PY
echo "(hyperfine output in $OUT)"
