# Sourced by the end-to-end tests of the suite's setup file: a scratch folder removed on
# exit (with the process in $pid), `fail`, `as_user` (or "${user[@]}" before `exec`),
# `make_silent_setup SETUP`, which writes $scratch/silent: the same stub and payloads with
# SilentInstall=1, installing below the scratch home (root's programs folder would be /opt),
# and `payload_file SETUP INDEX`, which unpacks one payload file into $scratch/payload.
# The scratch folder's name holds blanks and letters outside Latin-1, as users' homes do.
# These tests delete files: started as root, everything they run runs as "nobody", who
# owns the scratch folder and nothing else (inside a user namespace, TZ_USER_NAMESPACE=1,
# the caller is an unprivileged user already).
# usage: . silent-setup.sh NAME
fail() { echo "FAIL: $*" >&2; exit 1; }
make_scratch() { mktemp -d "$1/tz-$2 e2e Ольга 東京.XXXXXX"; }
scratch=$(make_scratch "${TMPDIR:-/tmp}" "$1")
pid=""
cleanup() { [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$scratch"; }
trap cleanup EXIT
user=()
as_user() { "${user[@]}" "$@"; }
really_root() { [ "$(id -u)" = 0 ] && [ -z "${TZ_USER_NAMESPACE:-}" ]; }
if really_root; then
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
own_scratch() { ! really_root || chown -R nobody:nogroup "$scratch"; }

# COUNT bytes of FILE from OFFSET on (COUNT empty: to the end).
bytes() {
  if [ -n "${3:-}" ]; then
    dd if="$1" iflag=skip_bytes,count_bytes skip="$2" count="$3" bs=1M status=none
  else
    dd if="$1" iflag=skip_bytes skip="$2" bs=1M status=none
  fi
}
# The package's fields: the stub's size (the trailer) and the working cabinet's size.
package_fields() {
  stub=$(bytes "$1" $(($(stat -c %s "$1") - 10)) | sed 's/^0*//')
  working=$(bytes "$1" "$stub" 10 | sed 's/^0*//')
}

# Only the working cabinet changes: the payload cabinets are taken over byte for byte.
make_silent_setup() {
  local setup=$1 stub working
  package_fields "$setup"
  mkdir -p "$scratch/tmp" "$scratch/work"
  bytes "$setup" $((stub + 10)) "$working" > "$scratch/work.cab"
  cabextract -q -d "$scratch/work" "$scratch/work.cab" || fail "the built setup's working cabinet does not open"
  sed -i -e 's/^SilentInstall=0/SilentInstall=1/' \
    -e 's|^InstallationPath=<ProgramFiles>|InstallationPath=<UserProfile>/.local/opt|' "$scratch/work/kxsetup.ini"
  pack_setup "$setup" "$scratch/silent"
}

pack_setup() {
  local setup=$1 out=$2 stub working
  package_fields "$setup"
  rm -f "$scratch/silent-work.cab"
  (cd "$scratch/work" && gcab -c -z "$scratch/silent-work.cab" -- *)
  {
    bytes "$setup" 0 "$stub"
    printf '%010d' "$(stat -c %s "$scratch/silent-work.cab")"
    cat "$scratch/silent-work.cab"
    bytes "$setup" $((stub + 10 + working)) $(($(stat -c %s "$setup") - stub - 20 - working))
    printf '%010d' "$stub"
  } > "$out"
  chmod 755 "$out"
  own_scratch
}

payload_file() {
  local setup=$1 index=$2 stub working offset i size
  package_fields "$setup"
  offset=$((stub + 10 + working))
  for ((i = 0; i <= index; i++)); do
    size=$(bytes "$setup" $((offset + 8)) 4 | od -An -tu4 | tr -d ' ')
    [ "$i" -lt "$index" ] && offset=$((offset + size))
  done
  mkdir -p "$scratch/payload"
  bytes "$setup" "$offset" "$size" > "$scratch/payload.cab"
  cabextract -q -d "$scratch/payload" "$scratch/payload.cab" || fail "payload $index does not open"
}
