#!/usr/bin/env bash
# The suite's setup file end to end: a silent copy of it (same stub and payloads, the
# script with SilentInstall=1) installs into a scratch home without a display; the
# installed program starts from its launcher; a second run records nothing twice; a
# damaged copy is refused and leaves nothing behind.
# usage: setup-package-test.sh SETUP
set -euo pipefail
setup=$1
. "$(dirname "$0")/../silent-setup.sh" setup
make_silent_setup "$setup"
payload_file "$setup" 0

run() {
  local home=$1; shift
  env -i PATH="$PATH" HOME="$home" TMPDIR="$scratch/tmp" KX_REGISTRY_DIR="$scratch/registry" LANG=C.UTF-8 "$@"
}

home="$scratch/home"
mkdir -p "$home"
run "$home" "$scratch/silent" || fail "silent installation exit code $?"
dest="$home/.local/opt/Talvane Zuvazeza 2009"
cmp -s "$dest/talvane-zuvazeza" "$scratch/payload/talvane-zuvazeza" || fail "main program not installed"
[ -x "$dest/talvane-zuvazeza" ] || fail "main program not executable"
[ -f "$dest/Uninstall.exe" ] || fail "uninstaller not installed"
launcher="$home/.local/share/applications/Talvane Zuvazeza 2009/Talvane Zuvazeza 2009.desktop"
[ -f "$launcher" ] || fail "no menu launcher"
program=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$launcher")
[ "$program" = "$dest/talvane-zuvazeza" ] || fail "launcher starts '$program'"
grep -rqs "Uninstall.exe" "$scratch/registry" || fail "no uninstall key in the registry store"
# The menu entries and the menu folder are what freedesktop menus expect.
for entry in "$home/.local/share/applications/Talvane Zuvazeza 2009"/*.desktop \
             "$home/.local/share/desktop-directories/kx-talvane-zuvazeza-2009.directory"; do
  desktop-file-validate "$entry" > "$scratch/validate.out" 2>&1 || fail "$entry: $(cat "$scratch/validate.out")"
done
grep -qx "Icon=$dest/talvane-zuvazeza.svg" "$launcher" || fail "the launcher has no installed icon"
grep -qx "Categories=Utility;" "$launcher" || fail "the launcher has no categories"
[ -f "$home/.config/menus/applications-merged/kx-talvane-zuvazeza-2009.menu" ] || fail "no menu merge file"
info="$dest/Uninstall.ini"
[ -f "$info" ] || fail "no Uninstall.ini"
for record in "$dest/talvane-zuvazeza" "$dest/Uninstall.exe" "$launcher" "$info"; do
  grep -qF "=$record" "$info" || fail "Uninstall.ini does not record $record"
done
[ -z "$(ls -A "$scratch/tmp")" ] || fail "temporary files left: $(ls -A "$scratch/tmp")"

# The installed program, started as its launcher starts it, keeps running.
mkdir -p "$scratch/data"
(cd "$dest" && exec env -i PATH="$PATH" HOME="$home" QT_QPA_PLATFORM=offscreen TZ_DATA_DIR="$scratch/data" \
   "$program" > "$scratch/program.log" 2>&1) &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || fail "the installed program ended at once: $(cat "$scratch/program.log")"

cp "$info" "$scratch/first.ini"
run "$home" "$scratch/silent" 2> "$scratch/second.err" || fail "second installation failed"
cmp -s "$info" "$scratch/first.ini" || fail "second installation changed the records: $(diff "$scratch/first.ini" "$info")"
grep -q "is already installed" "$scratch/second.err" || fail "second installation did not see the first"

head -c -1 "$scratch/silent" > "$scratch/damaged"
chmod 755 "$scratch/damaged"
mkdir -p "$scratch/home2"
if run "$scratch/home2" "$scratch/damaged" 2> "$scratch/damaged.err"; then fail "damaged setup succeeded"; fi
grep -q "The setup file is corrupted." "$scratch/damaged.err" || fail "damaged setup said: $(cat "$scratch/damaged.err")"
[ -z "$(ls -A "$scratch/home2")" ] || fail "damaged setup wrote into the home folder"
[ -z "$(ls -A "$scratch/tmp")" ] || fail "damaged setup left temporary files"
# Under a file-size limit the setup is not killed: it says why, fails, registers nothing
# and leaves no temporary folder.
mkdir -p "$scratch/home3"
if (ulimit -f 1024; env -i PATH="$PATH" HOME="$scratch/home3" TMPDIR="$scratch/tmp" \
    KX_REGISTRY_DIR="$scratch/registry3" LANG=C.UTF-8 "$scratch/silent") 2> "$scratch/limit.err"; then
  fail "the setup succeeded under a file-size limit"
fi
grep -q "The file size exceeds the limit allowed and cannot be saved." "$scratch/limit.err" \
  || fail "the setup under a file-size limit said: $(cat "$scratch/limit.err")"
[ -z "$(ls -A "$scratch/tmp")" ] || fail "the setup under a file-size limit left temporary files"
grep -rqs "Uninstall.exe" "$scratch/registry3" && fail "the failed setup registered itself"
echo "setup package installs, starts, repeats and refuses damage and limits as it should"
