#!/usr/bin/env bash
# dupes_again.sh - times a second duplicate scan of an unchanged tree beside
# the first, in one hyperfine run, page cache warm for both: the first starts
# with no digest cache, the second finds the one the first left. Checks that
# both give the same groups and prints the medians and the ratio (goal: at
# most 0.15).
#
#   bench/dupes_again.sh [-r RUNS] [-m MINSIZE] [TREE]
#
#   TREE        the folder scanned (default: the standard corpus of compare.sh,
#               /tmp/orvane-bench/corpus-standard, which must exist)
#   -m MINSIZE  smallest file compared, in bytes (default 1048576)
#   -r RUNS     timed runs per scan (default 5)
#
# The digest cache lives in a folder of its own ($XDG_CACHE_HOME is moved),
# so the user's cache is not touched. Builds orvane-cli with the
# linux-release preset first. Needs hyperfine (bench/install_peers.sh).
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(dirname "$HERE")
RUNS=5 MINSIZE=1048576
usage() { sed -n '2,18p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit "${1:-0}"; }
while getopts "r:m:h" opt; do
  case $opt in
    r) RUNS=$OPTARG ;; m) MINSIZE=$OPTARG ;; h) usage 0 ;; *) usage 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -le 1 ] || usage 2
TREE=$(cd "${1:-/tmp/orvane-bench/corpus-standard}" && pwd)
for tool in hyperfine python3 cmake; do
  command -v "$tool" >/dev/null || { echo "dupes_again.sh: $tool is missing" >&2; exit 1; }
done

echo "== building orvane-cli (linux-release)" >&2
(cd "$REPO" && cmake --preset linux-release -DORVANE_BUILD_APP=OFF -DORVANE_BUILD_TESTS=OFF >/dev/null &&
  cmake --build build/linux-release -j2 --target orvane-cli >/dev/null)
CLI=$REPO/build/linux-release/cli/orvane-cli

OUT=$(mktemp -d "${TMPDIR:-/tmp}/orvane-dupes-again.XXXXXX")
export XDG_CACHE_HOME=$OUT/cache
CACHE=$XDG_CACHE_HOME/orvane/duplicate-digests
ARGS=$(python3 -c 'import json, sys; print(json.dumps({"root": sys.argv[1], "minSize": int(sys.argv[2])}))' "$TREE" "$MINSIZE")
SCAN="$(printf '%q' "$CLI") call scanDuplicates $(printf '%q' "$ARGS")"

echo "== warming the page cache and keeping both answers" >&2
$CLI call scanDuplicates "$ARGS" > "$OUT/first.json"
$CLI call scanDuplicates "$ARGS" > "$OUT/second.json"
hyperfine --style basic --warmup 1 --runs "$RUNS" --export-json "$OUT/times.json" \
  --command-name first "rm -f $(printf '%q' "$CACHE"); $SCAN" \
  --command-name second "$SCAN" > "$OUT/hyperfine.txt" 2>&1

python3 - "$OUT" <<'PY'
import json, os, sys
out = sys.argv[1]
def groups(name):
    reply = json.load(open(f"{out}/{name}.json"))
    root = reply["root"]
    return sorted(sorted(os.path.join(root, p) for p in g["paths"]) for g in reply["groups"]), reply["scanned"]
first, second = groups("first"), groups("second")
times = {r["command"]: r for r in json.load(open(f"{out}/times.json"))["results"]}
f, s = times["first"]["median"], times["second"]["median"]
print(f"files scanned {first[1]}, groups {len(first[0])}")
print(f"first scan   median {f:.3f} s")
print(f"second scan  median {s:.3f} s")
print(f"ratio        {s / f:.3f} (goal <= 0.15)")
print("same groups  " + ("yes" if first == second else "NO"))
PY
echo "(hyperfine output and the answers in $OUT)"
