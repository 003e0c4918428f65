#!/usr/bin/env bash
# The man pages of tarvo: each renders without a warning from groff or man, the page of tarvo
# names every subcommand the program lists, and each subcommand's page every option its --help
# gives.
# Usage: man_pages_test.sh MAN1_FOLDER TARVO_PROGRAM
set -uo pipefail
pages=$1
tarvo=$2
failures=0
fail() {
  echo "$*" >&2
  failures=$((failures + 1))
}

# Prints PAGE as man shows it, in lines long enough that no word is hyphenated; a warning
# from groff, or from man on an 80-column terminal, fails.
render() {
  local warnings
  warnings=$(groff -man -Tutf8 -ww -z "$1" 2>&1)
  [[ -z $warnings ]] || fail "groff warns about $1: $warnings"
  MANWIDTH=80 man -l "$1" 2>"$pages_errors" >/dev/null
  [[ -s $pages_errors ]] && fail "man warns about $1: $(cat "$pages_errors")"
  MANWIDTH=500 man -l "$1" 2>/dev/null | col -b
}
pages_errors=$(mktemp)
trap 'rm -f "$pages_errors"' EXIT

subcommands=$("$tarvo" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z0-9-]*\) .*/\1/p')
[[ -n $subcommands ]] || fail "tarvo --help lists no subcommands"

main_page=$(render "$pages/tarvo.1")
grep -q "^NAME" <<<"$main_page" || fail "tarvo.1 has no NAME section"
for subcommand in $subcommands; do
  grep -qE "^ +$subcommand( |$)" <<<"$main_page" || fail "tarvo.1 does not describe $subcommand"
  grep -q "tarvo-$subcommand(1)" <<<"$main_page" || fail "tarvo.1 does not refer to tarvo-$subcommand(1)"
  page="$pages/tarvo-$subcommand.1"
  if [[ ! -f $page ]]; then
    fail "no man page for $subcommand"
    continue
  fi
  text=$(render "$page")
  grep -q "tarvo $subcommand" <<<"$text" || fail "tarvo-$subcommand.1 shows no 'tarvo $subcommand' usage"
  for option in $("$tarvo" "$subcommand" --help | grep -o -- '--[a-z][a-z0-9-]*' | sort -u); do
    grep -qe "$option" <<<"$text" || fail "tarvo-$subcommand.1 does not describe $option"
  done
done

exit $((failures > 0))
