#!/bin/sh
# large-input-test.sh TZ-CIPHER [LIMIT_KB]: about 16 MiB of text out and back in, bare and
# between the marker lines with a greeting (long enough that the start marker straddles
# two of the pieces the tool reads) and a signature around them, each run under an
# address-space limit of LIMIT_KB (none when not given) that the whole text held a few
# times over would break. What comes back is the text without its line breaks.
set -eu
cipher=$1
limit=${2:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

bounded() {
    if [ -n "$limit" ]; then ulimit -v "$limit"; fi
    "$cipher" "$@"
}

yes "Meet me at the old mill at 9 o'clock, bring the map! Ünïcödé 王 😀 ok" | head -n 220000 > "$scratch/plain"
tr -d '\r\n\t' < "$scratch/plain" > "$scratch/expected"
(bounded encrypt 'pässwörd' < "$scratch/plain" > "$scratch/cipher")
(bounded decrypt 'pässwörd' < "$scratch/cipher" > "$scratch/bare")
cmp "$scratch/expected" "$scratch/bare"
{
    head -c 65530 /dev/zero | tr '\0' 'x'
    printf '\r\n---start-dezuzi-message---\r\n'
    cat "$scratch/cipher"
    printf '----END-DEZUZI-MESSAGE----\r\nAlice\r\n'
} | (bounded decrypt 'pässwörd' > "$scratch/framed")
cmp "$scratch/expected" "$scratch/framed"
echo "16 MiB out and back in, bare and framed${limit:+, each within $limit KiB of address space}"
