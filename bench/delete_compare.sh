#!/usr/bin/env bash
# delete_compare.sh - times orvane-cli's permanent deletion beside rm -rf on
# the same tree of small files, checks that the deletion freed exactly the
# tree's bytes, and prints the medians and the ratio.
#
#   bench/delete_compare.sh [-r RUNS] [-n FILES] [-d DIR]
#
#   -r RUNS   timed runs per command (default 5)
#   -n FILES  files in the tree (default 200000, 100 bytes each, 100 a folder)
#   -d DIR    where the trees are made (default /tmp/orvane-bench/delete); the
#             deletion needs it on a file system of its own or in the cleaning
#             roots: it is passed as the approved folder
#
# Each run copies a template tree (made once) and times only the removal.
# Builds orvane-cli with the linux-release preset first. Needs hyperfine
# (bench/install_peers.sh).
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(dirname "$HERE")
RUNS=5 FILES=200000 DIR=/tmp/orvane-bench/delete
usage() { sed -n '2,18p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit "${1:-0}"; }
while getopts "r:n:d:h" opt; do
  case $opt in
    r) RUNS=$OPTARG ;; n) FILES=$OPTARG ;; d) DIR=$OPTARG ;; h) usage 0 ;; *) usage 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 0 ] || usage 2
for tool in hyperfine python3 cmake; do
  command -v "$tool" >/dev/null || { echo "delete_compare.sh: $tool is missing" >&2; exit 1; }
done

echo "== building orvane-cli (linux-release)" >&2
(cd "$REPO" && cmake --preset linux-release -DORVANE_BUILD_APP=OFF -DORVANE_BUILD_TESTS=OFF >/dev/null &&
  cmake --build build/linux-release -j2 --target orvane-cli >/dev/null)
CLI=$REPO/build/linux-release/cli/orvane-cli

TEMPLATE=$DIR/template-$FILES
if [ ! -d "$TEMPLATE" ]; then
  echo "== making $FILES files in $TEMPLATE" >&2
  mkdir -p "$DIR"
  python3 "$HERE/make_small_tree.py" "$TEMPLATE" "$FILES"
fi
EXPECTED=$((FILES * 100))
COPY=$DIR/copy
ARGS=$(python3 -c 'import json, sys; print(json.dumps({"paths": [sys.argv[1]], "roots": [sys.argv[2]]}))' "$COPY" "$DIR")

echo "== checking what orvane-cli frees" >&2
rm -rf "$COPY" && cp -a "$TEMPLATE" "$COPY"
REPLY=$("$CLI" call deleteItems "$ARGS")
python3 - "$REPLY" "$EXPECTED" "$COPY" <<'PY'
import json, os, sys
reply, expected, copy = json.loads(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
ok = reply["freed"] == expected and reply["failed"] == [] and not os.path.exists(copy)
print(f"freed {reply['freed']} of {expected} bytes, failed {reply['failed']}: {'agrees' if ok else 'DIFFERS'}")
sys.exit(0 if ok else 1)
PY

q() { printf '%q' "$1"; }
hyperfine --runs "$RUNS" --export-json "$DIR/times.json" \
  --prepare "rm -rf $(q "$COPY") && cp -a $(q "$TEMPLATE") $(q "$COPY") && sync" \
  -n "rm -rf" "rm -rf $(q "$COPY")" \
  -n "orvane deleteItems" "$(q "$CLI") call deleteItems $(q "$ARGS") >/dev/null"
python3 - "$DIR/times.json" <<'PY'
import json, sys
results = {r["command"]: r["median"] for r in json.load(open(sys.argv[1]))["results"]}
rm, orvane = results["rm -rf"], results["orvane deleteItems"]
print(f"median: rm -rf {rm:.3f} s, orvane {orvane:.3f} s, ratio {orvane / rm:.2f} (goal 1.10 at most)")
PY
