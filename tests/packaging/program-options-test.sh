#!/usr/bin/env bash
# Every program answers --help and --version without a display and ends with 0, and an
# unknown option ends it with one line on the error stream and 2. Where a manual page is
# given (NAME=PAGE), every option --help names is in it.
# usage: program-options-test.sh PROGRAM[=MANUAL-PAGE]...
set -uo pipefail
failed=0
fail() { echo "FAIL $*"; failed=1; }
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
for arg in "$@"; do
  program=${arg%%=*} page=${arg#*=}
  name=$(basename "$program")
  version=$(headless "$program" --version 2> /dev/null) || fail "$name --version: exit $?"
  [[ $version == "$name ("*") "* && $(printf '%s\n' "$version" | wc -l) -eq 1 ]] || fail "$name --version: $version"
  help=$(headless "$program" --help 2> /dev/null) || fail "$name --help: exit $?"
  [[ $help == "Usage: $name "* ]] || fail "$name --help: $help"
  code=0
  error=$(headless "$program" --no-such-option 2>&1 > /dev/null) || code=$?
  [[ $code -eq 2 && $(printf '%s\n' "$error" | wc -l) -eq 1 && $error == *"'--no-such-option'"* ]] ||
    fail "$name --no-such-option: exit $code: $error"
  [ "$page" != "$arg" ] || continue
  for option in $(printf '%s\n' "$help" | grep -oE '^  (-., )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
    grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" "$page" || fail "$name: $page does not name $option"
  done
done
[ $failed -eq 0 ] && echo "every program answers --help, --version and a wrong option"
exit $failed
