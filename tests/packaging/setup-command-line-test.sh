#!/usr/bin/env bash
# The suite's own setup file from a script: --silent installs with no question and no
# display (even where one is set), --dir names the folder (relative to where it is
# started), and a folder it cannot write ends it with a non-zero exit code.
# usage: setup-command-line-test.sh SETUP
set -euo pipefail
setup=$1
. "$(dirname "$0")/../setup/silent-setup.sh" setup-options
# As nobody when started as root (silent-setup.sh), in a scratch home of its own.
run() {
  local home=$scratch/$1; shift
  mkdir -p "$home" "$scratch/tmp"
  own_scratch
  (cd "$scratch" && as_user env -i PATH="$PATH" HOME="$home" TMPDIR="$scratch/tmp" KX_REGISTRY_DIR="$home/registry" \
     LANG=C.UTF-8 DISPLAY=:404 "$setup" "$@" < /dev/null)
}

run first --silent "--dir=my programs/tz" 2> "$scratch/first.err" || fail "silent setup: $(cat "$scratch/first.err")"
dest="$scratch/my programs/tz"
[ -x "$dest/talvane-zuvazeza" ] || fail "not installed into --dir: $(ls -R "$scratch/first")"
version=$(env -u DISPLAY "$dest/talvane-zuvazeza" --version) || fail "the installed program does not answer"
[[ $version == "talvane-zuvazeza ("* ]] || fail "the installed program says: $version"
[ ! -e "$scratch/first/.local/opt" ] || fail "installed into the proposed folder as well"

code=0
run second --silent --dir=/proc/tz-no-place 2> "$scratch/second.err" || code=$?
[ $code -ne 0 ] || fail "an installation into /proc ended with 0"
[ -z "$(ls -A "$scratch/tmp")" ] || fail "temporary files left: $(ls -A "$scratch/tmp")"
echo "setup --silent --dir installs from a script and fails loudly"
