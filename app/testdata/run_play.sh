#!/usr/bin/env bash
# ./play's run, as a newcomer gets it: the start-up demo headless with the local server beside it (its
# signing key made once in the writable folder, the game pointed at it, the server gone once the game
# ends), a second run with the same key, and one with --no-server.
# run_play.sh <source dir> <build dir> <scratch dir>
set -uo pipefail
src=$1 build=$2 work=$3
rm -rf "$work" && mkdir -p "$work/tmp" "$work/home"
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
play() {  # play <name> [arguments]
  local name=$1
  shift
  HOME="$work/home" TMPDIR="$work/tmp" ROOMLIFE_WRITABLE_DIR="$work/player" \
    timeout 120 "$src/scripts/with-local-server" "$build" --headless "$@" >"$work/$name.out" 2>"$work/$name.err"
  echo $? >"$work/$name.status"
}
expect() {  # expect <name> <out|err> <text>
  grep -qF -- "$3" "$work/$1.$2" || fail "$1: $2 lacks \"$3\" (see $work/$1.$2)"
}
reject() {  # reject <name> <out|err> <text>
  if grep -qF -- "$3" "$work/$1.$2"; then fail "$1: $2 has \"$3\""; fi
}
room_with_her() {  # the start-up demo reached the room, with her and everything the game reads
  if [ "$(cat "$work/$1.status")" != 0 ]; then
    fail "$1: exit status $(cat "$work/$1.status"); the end of its log:"
    tail -n 25 "$work/$1.err" >&2  # the scratch folder is gone by the time anyone looks
  fi
  expect "$1" out 'Mirel is in her room'
  expect "$1" err "RoleSelectPage: Mirel is the heroine"
  expect "$1" err "GameLoad: admitted; the room scene may open"
  reject "$1" err "asset not found"
  reject "$1" err "no heroine in the room"
}

play first
room_with_her first
expect first err "play: the local server runs on 127.0.0.1:"
expect first err "GameLoad: version manifest applied: review 0, androidZhifu 1"
key="$work/player/local_server_key.pem"
[ -f "$key" ] || fail "no signing key in the writable folder"
[ "$(stat -c %a "$key" 2>/dev/null)" = 600 ] || fail "the signing key is readable by others"
port=$(sed -n 's/^play: the local server runs on 127\.0\.0\.1:\([0-9]*\) .*/\1/p' "$work/first.err")
if [ -n "$port" ] && (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  fail "the local server still listens on $port after the game ended"
fi
before=$(sha256sum "$key" | cut -d' ' -f1)

play second
room_with_her second
[ "$(sha256sum "$key" | cut -d' ' -f1)" = "$before" ] || fail "the second run made a new signing key"

play alone --no-server
room_with_her alone
reject alone err "the local server runs"
expect alone err "GameLoad: version manifest applied: review 0, androidZhifu 0"

[ "$failures" -eq 0 ] || exit 1
echo "play runs: all good"
