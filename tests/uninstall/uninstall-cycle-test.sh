#!/usr/bin/env bash
# The whole cycle on the suite's setup file: a silent copy installs into a scratch home,
# the installed program runs, the installed uninstaller removes it with scripted answers,
# and the home folder and the registry store list exactly as before installing. Also: No
# keeps everything, a forced uninstall removes added files, two installs need one uninstall.
# usage: uninstall-cycle-test.sh SETUP
set -euo pipefail
setup=$1
. "$(dirname "$0")/../setup/silent-setup.sh" uninstall
mkdir -p "$scratch/registry" "$scratch/home"
make_silent_setup "$setup"
payload_file "$setup" 1
head -c 4 "$scratch/payload/Uninstall.exe" | grep -q ELF || fail "the setup carries no real uninstaller"

home="$scratch/home"
dest="$home/.local/opt/Talvane Zuvazeza 2009"
run() { as_user env -i PATH="$PATH" HOME="$home" TMPDIR="$scratch/tmp" KX_REGISTRY_DIR="$scratch/registry" LANG=C.UTF-8 "$@"; }
# Every file and folder with its type, size and content, and every registry line but the
# store's line for a root itself, which it writes once a root file exists.
listing() {
  (cd "$home" && find . -printf '%p %y %s\n' | sort)
  (cd "$home" && find . -type f -print0 | sort -z | xargs -0 -r md5sum)
  (cd "$scratch/registry" && find . -type f -print0 | sort -z | xargs -0 -r cat | grep -vx $'K\t' || true)
}
install() { run "$scratch/silent" < /dev/null 2>> "$scratch/setup.err" || fail "silent installation: $(cat "$scratch/setup.err")"; }
# Starts the installed uninstaller with the answers given and waits for its copy to finish.
uninstall() {
  local answers=$1 code=0
  printf '%b' "$answers" | run "$dest/Uninstall.exe" 2>> "$scratch/uninstall.err" || code=$?
  for _ in $(seq 150); do [ -z "$(ls -A "$scratch/tmp")" ] && break; sleep 0.2; done
  [ -z "$(ls -A "$scratch/tmp")" ] || fail "temporary copy left: $(ls -AR "$scratch/tmp")"
  return $code
}
same() { diff <(listing) "$1" > "$scratch/diff" || fail "$2: $(head -40 "$scratch/diff")"; }

listing > "$scratch/before"

# Install, start the program, answer No: everything stays and nothing is copied.
install
[ -x "$dest/Uninstall.exe" ] || fail "uninstaller not installed"
listing > "$scratch/installed"
mkdir -p "$scratch/data"
own_scratch
(cd "$dest" && exec "${user[@]}" env -i PATH="$PATH" HOME="$scratch/elsewhere" QT_QPA_PLATFORM=offscreen TZ_DATA_DIR="$scratch/data" \
   "$dest/talvane-zuvazeza" > "$scratch/program.log" 2>&1) &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || fail "the installed program ended at once: $(cat "$scratch/program.log")"
if uninstall 'n\n'; then fail "No ended successfully"; fi
same "$scratch/installed" "answering No changed the installation"
kill -0 "$pid" 2>/dev/null || fail "answering No closed the program"

# Yes, then Yes to close the running program: the home folder and registry are as before.
uninstall 'y\ny\n' || fail "uninstall exit code $?: $(cat "$scratch/uninstall.err")"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the running program was not closed"
wait "$pid" 2>/dev/null || true
pid=""
same "$scratch/before" "uninstall left traces"
grep -q "must be closed to proceed" "$scratch/uninstall.err" \
  || fail "the running program was closed without asking: $(cat "$scratch/uninstall.err")"

# Two installations over each other, one uninstall.
install
install
uninstall 'y\n' || fail "uninstall after two installs: $(cat "$scratch/uninstall.err")"
same "$scratch/before" "two installs and one uninstall left traces"

# A file the user changed and one the user added stay, and the uninstaller says so.
install
as_user sh -c "echo changed >> '$dest/talvane-zuvazeza.svg'; echo mine > '$dest/notes.txt'"
uninstall 'y\n' || fail "uninstall with the user's files: $(cat "$scratch/uninstall.err")"
grep -q "These items were not removed:.*talvane-zuvazeza.svg (changed since it was installed)" "$scratch/uninstall.err" \
  || fail "the changed file was not reported: $(cat "$scratch/uninstall.err")"
[ -f "$dest/notes.txt" ] && [ -f "$dest/talvane-zuvazeza.svg" ] || fail "the user's files were removed"
grep -q "successfully removed" <(tail -3 "$scratch/uninstall.err") && fail "success claimed with files left"
as_user rm -rf "$dest"
as_user sh -c "rmdir '$home/.local/opt' '$home/.local' 2>/dev/null || true"
same "$scratch/before" "the uninstall with the user's files left other traces"

# Forced: files the user added to the destination go too.
install
sed -i 's/^UninstallForce=0/UninstallForce=1/' "$dest/Uninstall.ini"
as_user sh -c "mkdir -p '$dest/saves' && echo mine > '$dest/saves/game.sav' && echo mine > '$dest/notes.txt'"
uninstall 'y\n' || fail "forced uninstall: $(cat "$scratch/uninstall.err")"
same "$scratch/before" "forced uninstall left traces"
echo "install, run, uninstall and the forced, repeated and kept cases leave the home folder and registry as before"
