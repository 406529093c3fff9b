#!/usr/bin/env bash
# The shell completions offer every command and option the parser knows:
# each long option of every command's --help is in the bash, zsh and fish
# files, and the bash completion answers as typed.
# usage: completions_test.sh ORVANE_CLI COMPLETIONS_DIR
set -uo pipefail
cli=$1
dir=$2
files=("$dir/orvane-cli.bash" "$dir/_orvane-cli" "$dir/orvane-cli.fish")
failed=0
fail() { echo "FAIL: $*"; failed=1; }

commands=$("$cli" --help | sed -n '/^Subcommands:/,/^$/p' | awk 'NF && !/:$/ {print $1}')
[ -n "$commands" ] || fail "no commands in --help"
for command in $commands; do
  for file in "${files[@]}"; do
    grep -qw -- "$command" "$file" || fail "$(basename "$file") lacks the command $command"
  done
done

for words in "" junk "junk clean" large dupes disk apps leftovers startup memory info history restore; do
  # shellcheck disable=SC2086
  options=$("$cli" $words --help | grep -oE -- '--[a-z][a-z-]+' | sort -u)
  for option in $options; do
    [ "$option" = --help ] || [ "$option" = --version ] && continue
    for file in "${files[@]}"; do
      grep -q -- "${option#--}" "$file" || fail "$(basename "$file") lacks $option of '$words'"
    done
  done
done

# shellcheck source=/dev/null
source "${files[0]}"
complete_bash() { # expected, words...
  local expected=$1; shift
  COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMPREPLY=()
  _orvane_cli
  [ "${COMPREPLY[*]}" = "$expected" ] || fail "bash: '$*' gave '${COMPREPLY[*]}', not '$expected'"
}
complete_bash "clean" orvane-cli junk cl
complete_bash "temp,userCache temp,userLogs" orvane-cli junk clean --only temp,us
complete_bash "newest" orvane-cli dupes --keep ne
complete_bash "video" orvane-cli large --kind v
complete_bash "enable" orvane-cli --json startup en
complete_bash "--dry-run" orvane-cli dupes --dr
complete_bash "--keep-in-trash" orvane-cli junk clean --keep-
complete_bash "--csv" orvane-cli history --c

[ $failed -eq 0 ] && echo "completions: all commands and options offered"
exit $failed
