#!/usr/bin/env bash
# Runs a test that trashes or deletes files in a private home of its own and, when started
# as root, as the unprivileged user nobody, so that a fault reaches nobody's files. The
# test's temporary folder lies inside that home and ends in the name it was given.
# usage: run-unprivileged.sh TEST [ARGUMENT]...
set -euo pipefail
program=$(readlink -f "$1")
shift
clean_env=(-u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME -u XDG_RUNTIME_DIR)
if [ "$(id -u)" -ne 0 ]; then
  home=$(mktemp -d "${TMPDIR:-/tmp}/tz-home.XXXXXX")
  trap 'rm -rf "$home"' EXIT
  mkdir "$home/tmp"
  code=0
  (cd "$home" && env "${clean_env[@]}" HOME="$home" TMPDIR="$home/tmp" "$program" "$@") || code=$?
  exit $code
fi
# Every user reaches /tmp; a temporary folder given by root need not be reachable.
home=$(mktemp -d /tmp/tz-home.XXXXXX)
trap 'rm -rf "$home"' EXIT
tmp="$home/tmp${TMPDIR:-/tmp}"
mkdir -p "$tmp" "$home/bin"
as_nobody=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
# A build folder closed to other users: the test runs from a copy inside the home.
if ! "${as_nobody[@]}" test -x "$program" 2> /dev/null; then
  cp "$program" "$home/bin/"
  program="$home/bin/$(basename "$program")"
fi
chown -R nobody: "$home"
code=0
(cd "$home" && "${as_nobody[@]}" env "${clean_env[@]}" HOME="$home" TMPDIR="$tmp" "$program" "$@") || code=$?
exit $code
