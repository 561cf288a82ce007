#!/usr/bin/env bash
# The offers board with the real runner: rewarded videos through the ad stand-ins, then a bag of
# diamonds bought through Alipay with an order the local signing server signs, paid at the cashier.
# run_offers.sh <roomlife> <roomlife-devserver> <source dir> <scratch dir>
set -uo pipefail
roomlife=$1 devserver=$2 src=$3 work=$4
rm -rf "$work" && mkdir -p "$work/game"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
expect() {  # expect <file> <text>
  grep -qF -- "$2" "$work/$1" || fail "$1 lacks \"$2\""
}
reject() {  # reject <file> <text>
  if grep -qF -- "$2" "$work/$1"; then fail "$1 has \"$2\""; fi
}

# The signing server with a key of its own, on a free port.
key=$("$devserver" --sign-key "$work/sign.pem" --print-public-key) || { echo "FAIL: no signing key" >&2; exit 1; }
. "$src/app/testdata/devserver.sh"
start_devserver --sign-key "$work/sign.pem"

cat > "$work/game/settings.json" <<JSON
{"account_server_port": $port, "order_signing_public_key": "$key"}
JSON
echo '{"ads": {"outcome": "completed", "seconds": 2}, "payment": {"outcome": "ask"}}' > "$work/game/host_standins.json"
# On the real clock, so the signing reply comes in while the frames go on.
NO_PROXY=127.0.0.1 no_proxy=127.0.0.1 timeout 120 "$roomlife" --headless --writable "$work/game" --scene offers \
  --language ChineseSimplified --script "$src/app/testdata/offers.script" > "$work/out" 2> "$work/err"
status=$?
[ "$status" = 0 ] || fail "exit status $status (see $work/err)"

# Diamonds: 500 to start, 60 for the daily video, 3 x 12 for the collection, 300 for the bag.
expect out 'value [UILabel] text="560"'
expect out 'value [UILabel] text="596"'
expect out 'value [UILabel] text="896"'
expect out 'text="冷却中 '
expect out 'payment_panel [HostPaymentPanel'
expect err "广告完整播放"
expect err "跳过了奖励广告"
expect out '\"m_dia\":896'
reject err "&sign="          # the signed order is never logged
reject err "is refused"      # no credit without its order
[ "$(grep -c 'value \[UILabel\] text="7200"' "$work/out")" -ge 1 ] || fail "the super reward's affection is not on the board"
exit $((failures > 0))
