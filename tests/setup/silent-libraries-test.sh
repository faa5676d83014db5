#!/usr/bin/env bash
# A silent setup runs on Qt Core alone: the dynamic loader's own account of what the
# process loaded (LD_DEBUG=files) shows Qt Core started from the setup's private folder,
# and no library of Qt's windows or of X11, nor the wizard module.
# usage: silent-libraries-test.sh SETUP
set -euo pipefail
setup=$1
. "$(dirname "$0")/silent-setup.sh" silentlibs
make_silent_setup "$setup"
mkdir -p "$scratch/home" "$scratch/ld"
own_scratch
as_user env -i PATH="$PATH" HOME="$scratch/home" TMPDIR="$scratch/tmp" KX_REGISTRY_DIR="$scratch/registry" \
  LANG=C.UTF-8 LD_DEBUG=files LD_DEBUG_OUTPUT="$scratch/ld/setup" "$scratch/silent" < /dev/null 2> "$scratch/setup.err" \
  || fail "silent setup: $(cat "$scratch/setup.err")"
cat "$scratch"/ld/setup.* > "$scratch/loaded"
grep -qE "calling init: .*/KXTMP[^/]*/lib/libQt6Core\.so\.6$" "$scratch/loaded" \
  || fail "Qt Core was not started from the private folder: $(grep 'calling init' "$scratch/loaded")"
grep -qF "kxsetup-engine.so" "$scratch/loaded" || fail "the engine was not loaded"
if grep -E "file=(libQt6(Gui|Widgets|XcbQpa|DBus)|libX11|libxcb|libxkbcommon|libEGL|libGL|kxsetup-wizard)" \
     "$scratch/loaded" > "$scratch/unwanted"; then
  fail "a silent setup loaded: $(sort -u "$scratch/unwanted")"
fi
echo "a silent setup loads Qt Core from its private folder and nothing of windows or X11"
