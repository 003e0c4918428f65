#!/usr/bin/env bash
# The bash completion of tarvo, sourced into bash and asked as the shell asks on TAB: fixed
# cases, then every subcommand and long option the program's --help lists.
# Usage: bash_completion_test.sh COMPLETION_SCRIPT TARVO_PROGRAM
set -uo pipefail
completion=$1
tarvo=$2
# shellcheck source=/dev/null
source "$completion"
failures=0

# Completes LINE (the cursor at its end) and prints the candidates, one a line.
complete_line() {
  read -r -a COMP_WORDS <<<"$1"
  [[ $1 == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$1
  COMP_POINT=${#1}
  COMPREPLY=()
  _tarvo tarvo "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}"
}

# expect LINE WANTED...: the candidates are exactly WANTED (none when none is given).
expect() {
  local line=$1
  shift
  local got wanted
  got=$(complete_line "$line" | sort | tr '\n' ' ')
  wanted=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
  [[ $# -eq 0 ]] && wanted=""
  [[ -z ${got// /} ]] && got=""
  if [[ $got != "$wanted" ]]; then
    echo "'$line<TAB>' gave [$got], expected [$wanted]" >&2
    failures=$((failures + 1))
  fi
}

# includes LINE WORD: WORD is among the candidates.
includes() {
  local got
  got=$(complete_line "$1")
  if ! grep -qxF -- "$2" <<<"$got"; then
    echo "'$1<TAB>' does not offer $2; it gave: $(tr '\n' ' ' <<<"$got")" >&2
    failures=$((failures + 1))
  fi
}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/logs"
touch "$folder/logs/survey.nmea" "$folder/logs/survey.rtcm" "$folder/logs/other.txt"

expect "tarvo de" decode
expect "tarvo r" radio record replay rtcm
expect "tarvo --v" --version
expect "tarvo decode --j" --json
expect "tarvo decode --json --s" --stats
expect "tarvo monitor --b" --baud
expect "tarvo simulate --rate " # a number: nothing to offer
expect "tarvo radio --firmware 1" # a number: nothing to offer
expect "tarvo decode $folder/logs/survey." "$folder/logs/survey.nmea" "$folder/logs/survey.rtcm"
expect "tarvo rtcm --json $folder/logs/o" "$folder/logs/other.txt"
expect "tarvo radio --port $folder/logs/survey.n" "$folder/logs/survey.nmea"
expect "tarvo decode de" # a file name, not the subcommand again
includes "tarvo monitor " --port # takes no files: its options

# Whatever the program lists completes: its subcommands, and each one's long options.
subcommands=$("$tarvo" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z0-9-]*\) .*/\1/p')
[[ -n $subcommands ]] || { echo "tarvo --help lists no subcommands" >&2; exit 1; }
for subcommand in $subcommands; do
  includes "tarvo ${subcommand:0:2}" "$subcommand"
  for option in $("$tarvo" "$subcommand" --help | grep -o -- '--[a-z][a-z0-9-]*' | sort -u); do
    includes "tarvo $subcommand ${option:0:3}" "$option"
  done
done

exit $((failures > 0))
