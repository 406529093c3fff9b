#!/usr/bin/env bash
# Installs the tools compare.sh measures Orvane against, and the window
# manager and window tool app_cost.sh minimises the app with. For
# benchmarking only: the product does not need them, so scripts/bootstrap
# leaves them out.
set -euo pipefail
packages=(hyperfine ncdu gdu jdupes rdfind fdupes fd-find python3 twm xdotool)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
