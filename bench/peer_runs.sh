# peer_runs.sh - sourced by the benches that set Orvane beside its peers at
# scale (with REPO set to the checkout).
#
# build_release_cli builds orvane-cli with the linux-release preset (no app,
# no tests) and sets CLI to it.
build_release_cli() {
  echo "== building orvane-cli (linux-release)" >&2
  (cd "$REPO" && cmake --preset linux-release -DORVANE_BUILD_APP=OFF -DORVANE_BUILD_TESTS=OFF >/dev/null &&
    cmake --build build/linux-release -j2 --target orvane-cli >/dev/null)
  CLI=$REPO/build/linux-release/cli/orvane-cli
}

# time_and_peak OUT RUNS ROW... times every ROW ("name|command") in
# one hyperfine run after a warm-up run of each (page cache warm), then runs
# each once more under /usr/bin/time for its peak resident memory. Writes
# OUT/times.json (hyperfine's) and OUT/rss.txt ("name KiB" a line).
time_and_peak() {
  local out=$1 runs=$2 row name cmd
  shift 2
  local args=()
  for row in "$@"; do
    IFS='|' read -r name cmd <<< "$row"
    args+=(--command-name "$name" "$cmd")
  done
  echo "== timing (a warm-up run of each first)" >&2
  hyperfine --style basic --warmup 1 --runs "$runs" --export-json "$out/times.json" "${args[@]}" \
    > "$out/hyperfine.txt" 2>&1
  echo "== peak resident memory" >&2
  : > "$out/rss.txt"
  for row in "$@"; do
    IFS='|' read -r name cmd <<< "$row"
    /usr/bin/time -f "%M" -o "$out/rss.one" bash -c "$cmd" > /dev/null
    echo "$name $(cat "$out/rss.one")" >> "$out/rss.txt"
  done
}
