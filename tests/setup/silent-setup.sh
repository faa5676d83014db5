# Sourced by the end-to-end tests of the suite's setup file: a scratch folder removed on
# exit (with the process in $pid), `fail`, and `make_silent_setup SETUP TZ-PACKAGE`, which
# writes $scratch/silent: the same stub and payloads with SilentInstall=1, installing
# below the scratch home (root's programs folder would be /opt).
# usage: . silent-setup.sh NAME
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tz-$1-e2e.XXXXXX")
pid=""
cleanup() { [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$scratch"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

make_silent_setup() {
  local setup=$1 tzpackage=$2 stub
  mkdir -p "$scratch/tmp"
  TMPDIR="$scratch/tmp" "$tzpackage" extract "$setup" "$scratch/x" || fail "the built setup does not open"
  sed -i -e 's/^SilentInstall=0/SilentInstall=1/' \
    -e 's|^InstallationPath=<ProgramFiles>|InstallationPath=<UserProfile>/.local/opt|' "$scratch/x/work/kxsetup.ini"
  stub=$(tail -c 10 "$setup" | sed 's/^0*//')
  head -c "$stub" "$setup" > "$scratch/stub"
  TMPDIR="$scratch/tmp" "$tzpackage" create "$scratch/silent" "$scratch/stub" "$scratch/x/work" \
    "$scratch/x/payload/talvane-zuvazeza" "$scratch/x/payload/Uninstall.exe" \
    "$scratch/x/payload/talvane-zuvazeza.svg" > /dev/null
  chmod 755 "$scratch/silent"
}
