#!/usr/bin/env bash
# SIGINT and SIGTERM end a silent setup in order wherever they find it: once it has made
# its private folder (the bootstrap unpacks the engine's libraries), while a file is being
# written (the setup is held with SIGSTOP once it has one open in the destination), and
# while it waits for a command run after the files. Every time it exits with 128 + the signal, leaves no
# temporary folder, registers nothing, and every file left in the destination is recorded
# in Uninstall.ini with its true size and SHA-256, so no half-written file stays or is
# recorded.
# usage: interrupted-setup-test.sh SETUP
set -euo pipefail
setup=$1
. "$(dirname "$0")/silent-setup.sh" interrupted
make_silent_setup "$setup"
# The same setup with a command after the files that runs until it is ended.
printf '\r\n[Commands]\r\n0=/bin/sleep?1000?Hide?After Installation?Yes\r\n' >> "$scratch/work/kxsetup.ini"
pack_setup "$setup" "$scratch/waiting"

dest="home/.local/opt/Talvane Zuvazeza 2009"
start() {
  rm -rf "$scratch/home" "$scratch/registry"
  mkdir -p "$scratch/home"
  own_scratch
  (exec "${user[@]}" env -i PATH="$PATH" HOME="$scratch/home" TMPDIR="$scratch/tmp" \
    KX_REGISTRY_DIR="$scratch/registry" LANG=C.UTF-8 "$1" < /dev/null 2> "$scratch/setup.err") &
  pid=$!
}
# Polls for a condition on the running setup; the setup ending first is a failure.
await() {
  local what=$1; shift
  for _ in $(seq 3000); do
    "$@" && return 0
    kill -0 "$pid" 2> /dev/null || fail "the setup ended before $what: $(cat "$scratch/setup.err")"
    sleep 0.01
  done
  fail "the setup never reached $what"
}
unpacking() { [ -n "$(ls -A "$scratch/tmp")" ]; }
writing() { ls -l "/proc/$pid/fd" 2> /dev/null | grep -qF -- "-> $scratch/$dest/"; }
waiting() { pgrep -P "$pid" -x sleep > /dev/null; }
finish() {
  local signal=$1 code=0
  wait "$pid" || code=$?
  pid=""
  [ "$code" -eq $((128 + $(kill -l "$signal"))) ] || fail "$signal: exit code $code: $(cat "$scratch/setup.err")"
  [ -z "$(ls -A "$scratch/tmp")" ] || fail "$signal: temporary files left: $(ls -A "$scratch/tmp")"
  ! grep -rqs "Uninstall.exe" "$scratch/registry" || fail "$signal: a stopped setup registered itself"
  [ -d "$scratch/$dest" ] || return 0
  local info="$scratch/$dest/Uninstall.ini"
  [ -f "$info" ] || fail "$signal: files left without a record: $(ls -A "$scratch/$dest")"
  while IFS= read -r -d '' file; do
    [ "$file" != "$info" ] || continue
    grep -qxF "$(printf '%s?%s?%s' "$file" "$(stat -c %s "$file")" "$(sha256sum < "$file" | cut -d' ' -f1)")" \
      <(sed -n 's/\r$//; s/^[0-9]*=//p' "$info") || fail "$signal: $file is not recorded as it stands"
  done < <(find "$scratch/$dest" -type f -print0)
}

# Each signal at two of the three places, the file being written for both.
stop_at() {
  local signal=$1 setup=$2 what=$3 condition=$4
  start "$scratch/$setup"
  await "$what" "$condition"
  kill -STOP "$pid"
  kill -s "$signal" "$pid"
  kill -CONT "$pid"
  finish "$signal"
}
stop_at INT silent "its private folder" unpacking
for signal in INT TERM; do
  stop_at "$signal" silent "writing a file" writing
  [ -f "$scratch/$dest/Uninstall.ini" ] || fail "$signal: stopped while writing, nothing was recorded"
done
stop_at TERM waiting "its command" waiting
grep -q "^0=.*/talvane-zuvazeza?" "$scratch/$dest/Uninstall.ini" || fail "TERM: the installed files are not recorded"
! pgrep -f "^/bin/sleep 1000$" > /dev/null || fail "TERM: the command outlived the setup"
echo "SIGINT and SIGTERM end the setup in order wherever they come"
