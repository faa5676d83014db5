#!/bin/sh
# tool-failures.sh SETUP_DATA NAME=PATH...: each command-line tool run where its output
# cannot be written, its input is missing and its target cannot be written. Each must
# end with its failure status and say why in one line on standard error.
set -u
data=$1
shift
for tool in "$@"; do
    case $tool in
    tz-cipher=*) cipher=${tool#*=} ;;
    tz-expr=*) expr=${tool#*=} ;;
    tz-package=*) package=${tool#*=} ;;
    esac
done
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
printf 'x' > "$scratch/a-file"
# The scratch folder's name as it stands in a pattern.
at=$(printf '%s\n' "$scratch" | sed 's/[][\.*^$()+?{}|]/\\&/g')
failed=0

# check NAME CODE PATTERN COMMAND: runs the shell command; its exit status must be CODE
# and its standard error one line matching the extended regular expression PATTERN.
# With FIRST_LINE=1 only the first line is matched, for a usage text.
check() {
    name=$1 code=$2 pattern=$3
    shift 3
    sh -c "$*" 2> "$scratch/err"
    got=$?
    if [ "${FIRST_LINE:-0}" = 1 ]; then
        head -n 1 "$scratch/err" > "$scratch/said"
    else
        cp "$scratch/err" "$scratch/said"
    fi
    if [ "$got" -ne "$code" ] || [ "$(wc -l < "$scratch/said")" -ne 1 ] || ! grep -Eqx "$pattern" "$scratch/said"; then
        echo "FAIL $name: exit $got (wanted $code), standard error:"
        cat "$scratch/err"
        failed=1
    else
        echo "ok   $name: $(cat "$scratch/said")"
    fi
}

if [ -n "${cipher:-}" ]; then
    check "cipher to a full disk" 1 "tz-cipher: cannot write the output: No space left on device" \
        "printf 'Meet me at nine' | '$cipher' encrypt pw > /dev/full"
    check "cipher to a closed output" 1 "tz-cipher: cannot write the output: Bad file descriptor" \
        "printf 'Meet me at nine' | '$cipher' decrypt pw >&-"
    check "cipher from a folder" 1 "tz-cipher: cannot read the input: .+" "'$cipher' encrypt pw < '$scratch' > /dev/null"
    check "cipher from a folder, decrypting" 1 "tz-cipher: cannot read the input: .+" \
        "'$cipher' decrypt pw < '$scratch' > /dev/null"
fi

if [ -n "${expr:-}" ]; then
    check "expr to a full disk" 74 "tz-expr: cannot write the output: No space left on device" "'$expr' '1+1' > /dev/full"
    check "expr to a closed output" 74 "tz-expr: cannot write the output: Bad file descriptor" "'$expr' '1+1' >&-"
    # Without an expression there is nothing to read: the usage, whose first line says so.
    FIRST_LINE=1
    check "expr without an expression" 64 "usage: tz-expr EXPRESSION \[VALUE \.\.\.\]" "'$expr'"
    FIRST_LINE=0
fi

if [ -n "${package:-}" ]; then
    # A small package of the shipped working files and a made-up file for each of its
    # [Files], with the cabinet sizes that a first run reports written into the script,
    # as the build does.
    mkdir "$scratch/work" "$scratch/tmp" "$scratch/payload"
    cp -R "$data"/. "$scratch/work/"
    printf '#!/bin/sh\n' > "$scratch/stub"
    awk -F'[=?]' '/^\[/ { files = ($0 == "[Files]") } files && /^[0-9]+=<InstallDir>\// { print $2 }' \
        "$scratch/work/kxsetup.ini" | sed 's|^<InstallDir>/||' > "$scratch/names"
    while read -r name; do printf '%s' "$name" > "$scratch/payload/$name"; done < "$scratch/names"
    make_setup() {
        set --   # the payloads, in the script's order
        while read -r name; do set -- "$@" "$scratch/payload/$name"; done < "$scratch/names"
        TMPDIR="$scratch/tmp" "$package" create "$scratch/setup" "$scratch/stub" "$scratch/work" "$@"
    }
    make_setup > "$scratch/sizes" || failed=1
    while read -r payload size name; do
        sed -i "s|^${payload#payload=}=<InstallDir>/$name?[0-9]*?|${payload#payload=}=<InstallDir>/$name?$size?|" \
            "$scratch/work/kxsetup.ini"
    done < "$scratch/sizes"
    make_setup > /dev/null || failed=1
    export TMPDIR="$scratch/tmp"

    check "package list to a full disk" 1 "tz-package: cannot write the output: No space left on device" \
        "'$package' list '$scratch/setup' > /dev/full"
    check "package list of a missing file" 1 "tz-package: cannot read $at/missing: No such file or directory" \
        "'$package' list '$scratch/missing'"
    check "package extract of a missing file" 1 \
        "tz-package: cannot read $at/missing: No such file or directory" \
        "'$package' extract '$scratch/missing' '$scratch/out'"
    check "package extract of a folder" 1 "tz-package: cannot read $at: Is a directory" \
        "'$package' extract '$scratch' '$scratch/out'"
    check "package extract below a file" 1 "tz-package: cannot create $at/a-file/out: Not a directory" \
        "'$package' extract '$scratch/setup' '$scratch/a-file/out'"
    check "package create from a missing stub" 1 \
        "tz-package: cannot read $at/missing: No such file or directory" \
        "'$package' create '$scratch/again' '$scratch/missing' '$scratch/work' '$scratch/stub'"
    check "package create below a file" 1 "tz-package: cannot write .*$at/a-file/setup.*" \
        "'$package' create '$scratch/a-file/setup' '$scratch/stub' '$scratch/work' '$scratch/stub'"
    check "package still says a damaged file is corrupted" 1 "The setup file is corrupted\." \
        "'$package' list '$scratch/a-file'"
fi
exit $failed
