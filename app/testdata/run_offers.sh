#!/usr/bin/env bash
# The offers board with the real runner: rewarded videos through the ad stand-ins, then a bag of
# diamonds bought through Alipay with an order the local signing server signs, paid at the cashier.
# run_offers.sh <roomlife> <roomlife-devserver> <source dir> <scratch dir>
set -uo pipefail
roomlife=$1 devserver=$2 src=$3 work=$4
rm -rf "$work" && mkdir -p "$work/game"
. "$src/app/testdata/shell_checks.sh"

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
# The same in English: the board, the video and the cashier show no Chinese but the order's subject,
# which the payment is made out with.
mkdir -p "$work/english"
cp "$work/game/settings.json" "$work/game/host_standins.json" "$work/english/"
NO_PROXY=127.0.0.1 no_proxy=127.0.0.1 timeout 120 "$roomlife" --headless --writable "$work/english" --scene offers \
  --language English --script "$src/app/testdata/offers.script" > "$work/english_out" 2> "$work/english_err"
status=$?
[ "$status" = 0 ] || fail "exit status $status in English (see $work/english_err)"
[ "$(grep -c '^== chinese: ' "$work/english_out")" = 4 ] || fail "english_out lacks its four Chinese dumps"
expect english_out 'Reward earned'
expect english_out 'Paid'
expect english_out '\"m_dia\":896'
while IFS= read -r line; do
  fail "Chinese on the English screen: $line"
done < <(grep '^/' "$work/english_out" | grep -v ' "Dovreth[0-9]*元钻石充值"$')
exit $((failures > 0))
