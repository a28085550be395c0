#!/usr/bin/env bash
# scripts/move-old-map, as scripts/run calls it: a build folder's map moves with its backups,
# journals, settings, name list and fog into a data folder without a map, other files staying;
# a data folder with a map of its own, or a lock held on either folder, leaves both as they were.
#   regi_terkep.sh MOVE-OLD-MAP WORK
set -euo pipefail
move=$1 work=$2
rm -rf "$work"
fail() { echo "regi_terkep: $*" >&2; exit 1; }
fixture() {
  rm -rf "$work/old" "$work/new"
  mkdir -p "$work/old" "$work/new"
  local f
  for f in vod.dat vod.dat.1 vod.dat.12 vod_classic.dat vod_classic.dat.1 vod.dat.naplo \
           vod.dat.naplo.elvetett vod.ini vod.lst vod_eletsik_kod.dat vod.txt CMakeCache.txt; do
    echo "$f" > "$work/old/$f"
  done
}
list() { (cd "$1" && ls | tr '\n' ' '); }

fixture
out=$("$move" "$work/old" "$work/new")
[ "$(list "$work/old")" = "CMakeCache.txt vod.txt " ] || fail "left in the build folder: $(list "$work/old")"
for f in vod.dat vod.dat.1 vod.dat.12 vod_classic.dat vod_classic.dat.1 vod.dat.naplo vod.dat.naplo.elvetett \
         vod.ini vod.lst vod_eletsik_kod.dat; do
  [ "$(cat "$work/new/$f" 2>/dev/null)" = "$f" ] || fail "$f not moved: $(list "$work/new")"
done
[[ $out == "run: moved from $work/old to $work/new: "* ]] || fail "said: $out"

# A settings file already in the data folder (no map there) is kept, and the build's stays.
fixture
echo sajat > "$work/new/vod.ini"
out=$("$move" "$work/old" "$work/new")
[ "$(cat "$work/new/vod.ini")" = sajat ] || fail "the data folder's vod.ini was replaced"
[ -e "$work/old/vod.ini" ] && [ -e "$work/new/vod.dat" ] || fail "vod.ini: $(list "$work/old")"
[[ $out == *"left in $work/old (the same name is in $work/new): vod.ini" ]] || fail "said: $out"

# Both have a map: nothing moves.
fixture
echo sajat > "$work/new/vod_classic.dat"
before_old=$(list "$work/old") before_new=$(list "$work/new")
out=$("$move" "$work/old" "$work/new")
[ "$(list "$work/old")" = "$before_old" ] && [ "$(list "$work/new")" = "$before_new" ] || fail "a map in both, yet files moved"
[[ $out == *"neither is touched"* ]] || fail "said: $out"

# A program holds either folder: nothing moves.
for held in old new; do
  fixture
  touch "$work/$held/vod.lock"
  before_old=$(list "$work/old")
  out=$(flock "$work/$held/vod.lock" "$move" "$work/old" "$work/new")
  [ "$(list "$work/old")" = "$before_old" ] && [ ! -e "$work/new/vod.dat" ] || fail "$held held, yet files moved"
  [[ $out == *"is not moved"* ]] || fail "$held held: said: $out"
done

# No map in the build folder: nothing to do, nothing said.
rm -rf "$work/old" "$work/new"; mkdir -p "$work/old" "$work/new"
echo x > "$work/old/vod.ini"
out=$("$move" "$work/old" "$work/new")
[ -z "$out" ] && [ -e "$work/old/vod.ini" ] && [ ! -e "$work/new/vod.ini" ] || fail "no map, yet: $out"
rm -rf "$work"
