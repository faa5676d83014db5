# Sourced by the end-to-end tests of the suite's setup file: a scratch folder removed on
# exit (with the process in $pid), `fail`, `as_user` (or "${user[@]}" before `exec`) and `make_silent_setup SETUP
# TZ-PACKAGE`, which writes $scratch/silent: the same stub and payloads with
# SilentInstall=1, installing below the scratch home (root's programs folder would be /opt).
# The scratch folder's name holds blanks and letters outside Latin-1, as users' homes do.
# These tests delete files: started as root, everything they run runs as "nobody", who
# owns the scratch folder and nothing else.
# usage: . silent-setup.sh NAME
fail() { echo "FAIL: $*" >&2; exit 1; }
make_scratch() { mktemp -d "$1/tz-$2 e2e Ольга 東京.XXXXXX"; }
scratch=$(make_scratch "${TMPDIR:-/tmp}" "$1")
pid=""
cleanup() { [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$scratch"; }
trap cleanup EXIT
user=()
as_user() { "${user[@]}" "$@"; }
if [ "$(id -u)" = 0 ]; then
  user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all)
  chown nobody:nogroup "$scratch"
  # A temporary folder that only root may enter cannot hold the user's scratch home.
  if ! as_user test -w "$scratch"; then
    rm -rf "$scratch"
    scratch=$(make_scratch /tmp "$1")
    chown nobody:nogroup "$scratch"
  fi
fi
# Files made by root on the way belong to the user too.
own_scratch() { [ "$(id -u)" != 0 ] || chown -R nobody:nogroup "$scratch"; }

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
  own_scratch
}
