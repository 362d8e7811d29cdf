#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed bash completion offers exactly the options the game's --help lists, the
# choices of an option after it (also after "="), folders for a folder and files for a file.
#   bash_completion_check.sh COMPLETION PLOMET
set -u
completion=$1 plomet=$2
# shellcheck source=/dev/null
source "$completion"
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/kids" && touch "$work/kidsfile"

# Completes the words given (the last one is the word being typed) and prints the offers sorted.
offers() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _plomet
  ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}
expect() {
  local what=$1 want=$2 got=$3
  if [[ $got != "$want" ]]; then
    echo "$what: offered [$got], expected [$want]" >&2
    failed=1
  fi
}

help_options=$("$plomet" --help | sed -n 's/^  \(-., \)\? *\(--[a-z0-9-]*\).*/\2/p' | sort | tr '\n' ' ')
expect "every option of --help, and no other" "$help_options" "$(offers plomet --)"
expect "a prefix" "--keep-photos " "$(offers plomet --keep-)"
expect "choices after the option" "en fr ja " "$(offers plomet --lang '')"
expect "choices after =" "en fr ja " "$(offers plomet --lang =)"
expect "a choice being typed after =" "house " "$(offers plomet --ads = h)"
expect "folders for a folder" "$work/kids " "$(offers plomet --pictures-dir "$work/kids")"
expect "files for a file" "$work/kids $work/kidsfile " "$(offers plomet --font "$work/kids")"
expect "nothing for a size" "" "$(offers plomet --window '')"
expect "the gate is no option" "" "$(offers plomet --parental)"
exit $failed
