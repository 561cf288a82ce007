#!/usr/bin/env bash
# The login screen across starts with the real runner and the local server: a first start registers
# the proposed account (and keeps its picture), a guest's game becomes an account of her own and goes
# up, a returning start signs in with the kept session, a fresh folder gets that game back, a session
# that has run out asks for the password (a wrong one refused), and with the server gone the game
# plays on as a guest. No password is ever written anywhere, and no run loses the game.
# run_login.sh <roomlife> <roomlife-devserver> <source dir> <scratch dir>
set -uo pipefail
roomlife=$1 devserver=$2 src=$3 work=$4
scripts=$src/app/testdata/login
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
expect() {  # expect <name> <out|err> <text>
  grep -qF -- "$3" "$work/$1.$2" || fail "$1: $2 lacks \"$3\" (see $work/$1.$2)"
}
reject() {  # reject <name> <out|err> <text>
  if grep -qF -- "$3" "$work/$1.$2"; then fail "$1: $2 has \"$3\""; fi
}

server_pid=""
stop_server() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  server_pid=""
}
trap stop_server EXIT
# start_server <port> [server arguments]: the accounts and the key kept in the scratch folder.
start_server() {
  local port=$1
  shift
  "$devserver" --port "$port" --sign-key "$work/key.pem" --accounts "$work/accounts.json" "$@" \
    > "$work/server.out" 2> "$work/server.err" &
  server_pid=$!
  for _ in $(seq 200); do
    grep -q '^order signing public key: ' "$work/server.out" 2>/dev/null && return 0
    sleep 0.05
  done
  echo "FAIL: the dev server did not start" >&2
  cat "$work/server.err" >&2
  exit 1
}

# run <name> <folder> <script> [roomlife args...]
run() {
  local name=$1 folder=$2 script=$3
  shift 3
  mkdir -p "$work/$folder"
  cp "$work/settings.json" "$work/$folder/settings.json"
  timeout 120 "$roomlife" --headless --writable "$work/$folder" --script "$scripts/$script" "$@" \
    > "$work/$name.out" 2> "$work/$name.err"
  local status=$?
  [ "$status" = 0 ] || fail "$name: exit status $status (see $work/$name.err)"
}

start_server 0
port=$(sed -n 's/^roomlife-devserver: listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/server.out")
public=$(sed -n 's/^order signing public key: \(.*\)$/\1/p' "$work/server.out")
cat > "$work/settings.json" <<JSON
{"version_folder_url": "", "account_server_host": "127.0.0.1", "account_server_port": $port,
 "order_signing_public_key": "$public"}
JSON

# A first start, in Chinese: the proposed account registered, its picture kept, the form, the room.
run proposed first proposed_account.script --clock "2026-03-11 15:00:00" --language ChineseSimplified
expect proposed out 'log [UILabel] text="[B8B8B8]新账户自动注册" visible'
expect proposed out 'title [UILabel other_language] text="账号登录" visible'
expect proposed err "用户不存在跳转为注册"
expect proposed err "login: the new account's picture is saved as accountInfo2026311150"
expect proposed out 'user_account (string) = "'
reject proposed out 'password ('
ls "$work"/first/accountInfo*.png > /dev/null 2>&1 || fail "proposed: no account picture in the writable folder"
password=$(grep -o 'input \[UISprite UIBoxCollider UIInput\] sprite=common/white value="[^"]*"' "$work/proposed.out" |
  sed -n 2p | sed 's/.*value="\(.*\)"/\1/')
[ "$password" = "******" ] || fail "proposed: the password input shows \"$password\", not six stars"

# A guest's game of 777 diamonds becomes her own account (asked first) and goes up.
timeout 60 "$roomlife" --headless --writable "$work/guest" --scene demo --script "$scripts/guest_player.script" \
  > "$work/guest_prep.out" 2> "$work/guest_prep.err" || fail "guest_prep: the guest's game was not made"
run typed guest typed_account.script --clock "2026-03-12 09:00:00"
expect typed out 'text="There is no account named tester01. Make a new account with this name?" visible'
expect typed err "upload: tester01's save is on the server"
expect typed out "diamonds 777"

# A returning start: the kept session signs in, the game stays and goes up again.
run returning guest returning.script --clock "2026-03-12 10:00:00"
expect returning out 'account [UILabel] text="tester01" visible'
expect returning err "登录成功"
expect returning err "upload: tester01's save is on the server"
expect returning out "diamonds 777"

# Another device: its game comes back from the server.
run fresh fresh fresh_profile.script --clock "2026-03-12 11:00:00"
expect fresh err "login: tester01's game from the server replaces this device's"
expect fresh out "diamonds 777"

# Sessions that last no time: the kept one has run out; a wrong password, then the right one.
stop_server
start_server "$port" --token-seconds 0
run expired guest expired.script --clock "2026-03-13 10:00:00"
expect expired out 'log [UILabel] text="Your sign-in has expired: type your password" visible'
expect expired out 'log [UILabel] text="Wrong password" visible'
expect expired err "登录成功"
expect expired out "diamonds 777"

# The server gone: its prompt, and the game played on as a guest.
stop_server
run absent guest server_absent.script --clock "2026-03-14 10:00:00"
expect absent out 'log [UILabel] text="Server problem: Couldn'"'"'t connect to server'
expect absent err "login: playing on as a guest"
expect absent out "diamonds 777"

# No password in any output, log, preference or file of the game, nor in the server's book.
if grep -rqa -e secret77 -e wrong999 "$work"; then
  fail "a password was written: $(grep -rla -e secret77 -e wrong999 "$work" | tr '\n' ' ')"
fi

if [ "$failures" -ne 0 ]; then
  for f in "$work"/*.err; do echo "--- $f" >&2; tail -n 20 "$f" >&2; done
  exit 1
fi
echo "login across starts: all runs as expected"
