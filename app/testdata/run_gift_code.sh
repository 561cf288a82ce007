#!/usr/bin/env bash
# Gift codes with the real runner and the local gift-code server: a good code redeemed once from the
# shop's select page (100 diamonds, 50 affection and a rose, listed on the reward panel), refused
# again without a request, also after a restart; a used code is refused by the server. The code
# never reaches the log.
# run_gift_code.sh <roomlife> <roomlife-devserver> <source dir> <scratch dir>
set -uo pipefail
roomlife=$1 devserver=$2 src=$3 work=$4
rm -rf "$work" && mkdir -p "$work/game"
. "$src/app/testdata/shell_checks.sh"
run() {  # run <name> <script>: the room on the real clock, so the server's reply comes in
  NO_PROXY=127.0.0.1 no_proxy=127.0.0.1 timeout 120 "$roomlife" --headless --writable "$work/game" --scene roomyj \
    --language English --script "$2" > "$work/$1.out" 2> "$work/$1.err"
  local status=$?
  [ "$status" = 0 ] || fail "$1: exit status $status (see $work/$1.err)"
}

. "$src/app/testdata/devserver.sh"
start_devserver
echo "{\"gift_code_host\": \"127.0.0.1\", \"gift_code_port\": $port}" > "$work/game/settings.json"

run first "$src/app/testdata/shop_first.script"
run redeem "$src/app/testdata/gift_code.script"
expect redeem.out 'balances: clock'
[ "$(grep -c 'diamonds 500 ' "$work/redeem.out")" -ge 1 ] || fail "the balance before the code is not 500"
[ "$(grep -c 'diamonds 600 ' "$work/redeem.out")" -ge 2 ] || fail "the code did not pay 100 diamonds, once"
reject redeem.out 'diamonds 700 '
expect redeem.out 'title [UILabel other_language] text="You received" visible'
expect redeem.out 'des [UILabel] text="100" visible'
expect redeem.out 'des [UILabel] text="50" visible'
expect redeem.out '230001:1'
expect redeem.out 'This gift code has already been redeemed.'
expect redeem.out 'This gift code is not valid.'
[ "$(grep -c 'asking the gift-code server' "$work/redeem.err")" = 2 ] || fail "the redeemed code was sent again"
reject redeem.err 'ROOMLIFE-'

run again "$src/app/testdata/gift_code_again.script"
expect again.out 'This gift code has already been redeemed.'
expect again.out 'diamonds 600 '
reject again.err 'asking the gift-code server'
for f in redeem.err again.err; do
  reject "$f" 'error: '
done
exit $((failures > 0))
