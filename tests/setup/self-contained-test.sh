#!/usr/bin/env bash
# What the setup installs runs where the system has none of the libraries it carries. In a
# private mount namespace an empty file covers every system copy of those libraries, of
# libmspack and of the toolkit's plugins; a program linked to the system's Qt no longer
# starts there, which proves them hidden. There the silent setup installs, the installed
# program starts offscreen on the libraries and plugins of its own folder, and the
# installed uninstaller removes it all again.
# usage: self-contained-test.sh SETUP SYSTEM-LINKED-PROGRAM
set -euo pipefail
setup=$1 system_program=$2
if [ -z "${TZ_HIDDEN_LIBRARIES:-}" ]; then
  export TZ_HIDDEN_LIBRARIES=1
  # As root (CI) a mount namespace of our own; else one inside a user namespace.
  if [ "$(id -u)" = 0 ]; then exec unshare --mount --propagation private "$0" "$@"; fi
  unshare --user --map-root-user --mount true 2>/dev/null || { echo "SKIP: no private mount namespace here"; exit 77; }
  TZ_USER_NAMESPACE=1 exec unshare --user --map-root-user --mount --propagation private "$0" "$@"
fi
. "$(dirname "$0")/silent-setup.sh" selfcontained
make_silent_setup "$setup"

# The system's copies of every library in [Files], of libmspack and of every Qt plugin.
plugins=$(qtpaths6 --plugin-dir 2>/dev/null || qtpaths --plugin-dir)
hidden=$(
  { sed -n 's|^[0-9]*=<InstallDir>/lib/\([^?]*\)?.*|\1|p' "$scratch/work/kxsetup.ini"; echo libmspack.so.0; } |
    while read -r name; do ldconfig -p | awk -v n="$name" '$1 == n { print $NF }'; done
  find "$plugins" -name '*.so' -type f
)
[ "$(wc -l <<<"$hidden")" -gt 40 ] || fail "too few system libraries found to hide: $hidden"
: > "$scratch/empty"
for file in $(xargs -d '\n' -n1 realpath <<<"$hidden" | sort -u); do
  mount --bind "$scratch/empty" "$file" || fail "cannot cover $file"
done
if env QT_QPA_PLATFORM=offscreen timeout 60 "$system_program" > "$scratch/system.log" 2>&1; then
  fail "a program on the system's Qt still starts: the libraries are not hidden"
fi
grep -q "libQt6.*: file too short" "$scratch/system.log" || fail "the system's Qt failed otherwise: $(cat "$scratch/system.log")"

home="$scratch/home" dest="$scratch/home/.local/opt/Talvane Zuvazeza 2009"
mkdir -p "$home" "$scratch/data"
own_scratch
run() { as_user env -i PATH="$PATH" HOME="$home" TMPDIR="$scratch/tmp" KX_REGISTRY_DIR="$scratch/registry" LANG=C.UTF-8 "$@"; }
run "$scratch/silent" < /dev/null 2> "$scratch/setup.err" || fail "silent setup without system libraries: $(cat "$scratch/setup.err")"
[ -x "$dest/talvane-zuvazeza" ] || fail "nothing installed"

# The program maps Qt and its platform plugin from its own folder and keeps running.
(cd "$dest" && exec "${user[@]}" env -i PATH="$PATH" HOME="$home" QT_QPA_PLATFORM=offscreen TZ_DATA_DIR="$scratch/data" \
   "$dest/talvane-zuvazeza" > "$scratch/program.log" 2>&1) &
pid=$!
for _ in $(seq 600); do
  grep -qF "$dest/plugins/platforms/libqoffscreen.so" "/proc/$pid/maps" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || fail "the installed program ended: $(cat "$scratch/program.log")"
  sleep 0.1
done
grep -qF "$dest/plugins/platforms/libqoffscreen.so" "/proc/$pid/maps" || fail "the program never loaded its platform plugin"
grep -qF "$dest/lib/libQt6Core.so.6" "/proc/$pid/maps" || fail "the program's Qt is not its own"
grep -qF "$dest/lib/libicudata.so.72" "/proc/$pid/maps" || fail "the program's ICU is not its own"
kill -0 "$pid" 2> /dev/null || fail "the installed program ended: $(cat "$scratch/program.log")"
kill "$pid"
wait "$pid" 2> /dev/null || true
pid=""

# The uninstaller's copy in the temporary folder runs on the installed libraries too.
printf 'y\n' | run "$dest/Uninstall.exe" 2> "$scratch/uninstall.err" || fail "uninstall: $(cat "$scratch/uninstall.err")"
for _ in $(seq 600); do [ -z "$(ls -A "$scratch/tmp")" ] && break; sleep 0.1; done
[ -z "$(ls -A "$scratch/tmp")" ] || fail "the uninstaller's copy did not finish: $(cat "$scratch/uninstall.err")"
[ ! -e "$dest" ] || fail "the uninstaller left $(ls -A "$dest"): $(cat "$scratch/uninstall.err")"
echo "installed, started and removed with none of the system's Qt, ICU, libmspack or plugins in reach"
