#!/usr/bin/env bash
# The bash completion of vodtool and vodpng against the programs' own help: every command and
# option the help lists is offered, and the arguments where a command takes them.
#   kiegeszites.sh VODTOOL VODTOOL_COMPLETION [VODPNG VODPNG_COMPLETION]
set -uo pipefail
vodtool=$1
source "$2"
hiba=0
fail() { echo "FAIL: $*" >&2; hiba=1; }

# What the completion offers for the words of a command line, the last one being completed.
offers() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    local f=_${1}
    "$f" 2>/dev/null
    [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}
expect() {
    local want=$1
    shift
    local got
    got=$(offers "$@")
    [ "$got" = "$want" ] || fail "$*: offered '$got', not '$want'"
}
sorted() { printf '%s\n' "$@" | sort | tr '\n' ' '; }

# The commands and options of the help, as it lists them.
help=$("$vodtool" --help)
commands=$(sed -n '/^Parancsok:/,/^$/p' <<< "$help" | sed -n 's/^  \([a-z0-9-]*\) .*/\1/p')
# An option line: "  -h, --help   text"; the option names before the text.
option_names() { sed -n '/^Kapcsolók:/,/^$/p' | sed -n 's/^  \(-[^ ,]*\)\(, \(-[^ ]*\)\)\{0,1\}.*/\1 \3/p' | tr -d ','; }
options=$(option_names <<< "$help")
[ -n "$commands" ] && [ -n "$options" ] || fail "no commands or options read from vodtool --help"
expect "$(sorted $commands help)" vodtool ""
expect "$(sorted $options)" vodtool -
expect "$(sorted $commands help)" vodtool -d /tmp --classic ""
expect "merge merge-marked merge3 " vodtool help mer
expect "428 500 628 840 " vodtool merge ""
expect "--help " vodtool merge --
expect "" vodtool dump ""
expect "" vodtool find ""

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/VOD térkép/al"
touch "$work/VOD térkép/vod.dat" "$work/VOD térkép/vod.dat.1" "$work/VOD térkép/vod.dat.12" \
  "$work/VOD térkép/vod_classic.dat.3" "$work/VOD térkép/forras.dat"
expect "1 12 " vodtool -d "$work/VOD\\ térkép" restore ""
expect "3 " vodtool --classic -d "\"$work/VOD térkép\"" restore ""
expect "$work/VOD térkép/forras.dat " vodtool compare "$work/VOD térkép/f"
expect "$work/VOD térkép/forras.dat " vodtool merge 840 "$work/VOD térkép/f"
expect "$work/VOD térkép/forras.dat " vodtool merge3 x "$work/VOD térkép/f"
expect "$work/VOD térkép/al " vodtool -d "$work/VOD térkép/a"
expect "$work/VOD térkép/forras.dat " vodtool text "$work/VOD térkép/f"
expect "$work/VOD térkép/forras.dat " vodtool git-merge a b "$work/VOD térkép/f"
expect "--help -d " vodtool git-setup -
expect "$work/VOD térkép/al " vodtool git-setup -d "$work/VOD térkép/a"
expect "git-merge git-setup " vodtool help git

if [ $# -ge 4 ]; then
    vodpng=$3
    source "$4"
    help=$("$vodpng" --help)
    options=$(option_names <<< "$help")
    [ -n "$options" ] || fail "no options read from vodpng --help"
    expect "$(sorted $options)" vodpng -
    expect "1 2 3 tile " vodpng k.png --scale ""
    expect "" vodpng k.png --from ""
    expect "" vodpng k.png --from 1 ""
    expect "$work/VOD térkép/forras.dat " vodpng --from 1 2 "$work/VOD térkép/f"
    expect "$work/VOD térkép/al " vodpng -d "$work/VOD térkép/a"
fi
exit $hiba
