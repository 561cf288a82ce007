#!/usr/bin/env bash
# The start-up end to end with the real runner: from the boot scene to the room scene with the local
# servers up, with them down, and a minor at night who stays in the loader scene.
# run_startup.sh <roomlife> <roomlife-devserver> <source dir> <scratch dir>
set -uo pipefail
roomlife=$1 devserver=$2 src=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# run <name> <settings json> <roomlife args...>: a fresh writable folder with those settings ("-": no
# settings file at all, as a new player's folder has none).
run() {
  local name=$1 settings=$2
  shift 2
  mkdir -p "$work/$name"
  [ "$settings" = "-" ] || echo "$settings" > "$work/$name/settings.json"
  timeout 60 "$roomlife" --headless --writable "$work/$name" "$@" > "$work/$name.out" 2> "$work/$name.err"
  echo $? > "$work/$name.status"
}

expect() {  # expect <name> <out|err> <text>
  grep -qF -- "$3" "$work/$1.$2" || fail "$1: $2 lacks \"$3\" (see $work/$1.$2)"
}
reject() {  # reject <name> <out|err> <text>
  if grep -qF -- "$3" "$work/$1.$2"; then fail "$1: $2 has \"$3\""; fi
}
status_is() {
  [ "$(cat "$work/$1.status")" = "$2" ] || fail "$1: exit status $(cat "$work/$1.status"), expected $2"
}

# The servers, on a free port.
. "$src/app/testdata/devserver.sh"
start_devserver

# With the servers: manifest, advert picture, form, room. Real clock, so the replies come in time.
run with_server "{\"version_folder_url\": \"http://127.0.0.1:$port/oss/\"}" --script "$src/app/testdata/startup_with_server.script"
status_is with_server 0
expect with_server err "GameLoad: the advert picture is up"
expect with_server err "GameLoad: admitted; the room scene may open"
expect with_server out '"scene": "roomyj"'
reject with_server err "no version manifest"

# Servers down: the form at once, the room.
run server_down '{"version_folder_url": "http://127.0.0.1:9/oss/"}' --clock "2026-03-11 15:00:00" \
  --script "$src/app/testdata/startup_without_server.script"
status_is server_down 0
expect server_down err "no version manifest"
expect server_down err "GameLoad: admitted; the room scene may open"
expect server_down out 'key_code [UISprite UIBoxCollider UIInput]'

# A fresh folder with no settings of its own: the shipped demo script sees the advert of the game's
# own content folder, its switches (out of review), then the form and the room.
run own_content - --clock "2026-03-11 15:00:00" --script "$src/data/scripts/start_demo.script"
status_is own_content 0
expect own_content err "GameLoad: version manifest applied: review 0, androidZhifu 0, sale 1"
expect own_content err "GameLoad: the advert picture is up"
expect own_content err "GameLoad: admitted; the room scene may open"
reject own_content err "no version manifest"
reject own_content err "no content folder"
# The first start in the room: the heroine chosen, and the run ends on its short summary.
expect own_content err "RoleSelectPage: Mirel is the heroine"
# Analytics start with the game (the boot scene's InitTalkingData): the stand-in's journal holds the
# start on this build's channel and the device's account.
for call in '"call":"onStart","channel":"Taptap"' '"call":"setAccount"'; do
  grep -qF -- "$call" "$work/own_content/analytics_journal.jsonl" || fail "own_content: the analytics journal lacks $call"
done
expect own_content out 'Mirel is in her room'
expect own_content out '500 diamonds, 1500 coins, affection 0'

# A minor at night: accepted, refused, still in the loader scene.
run minor_at_night '{}' --clock "2026-03-11 23:00:00" --language ChineseSimplified --script "$src/app/testdata/startup_minor_at_night.script"
status_is minor_at_night 0
expect minor_at_night err "GameLoad: the real-name record is accepted"
expect minor_at_night err "GameLoad: refused: 现在是休息时间"
expect minor_at_night out 'Label [UILabel] text="现在是休息时间'
expect minor_at_night out '"scene": "AndroidStart"'
reject minor_at_night out '"scene": "roomyj"'
reject minor_at_night err "admitted"

# A minor who reaches 22:00 in the room: the quit dialog, which nothing but its OK closes, and the game
# quits at the check's next step although nobody pressed it.
run minor_at_ten - --clock "2026-03-11 21:58:40" --language ChineseSimplified --script "$src/app/testdata/minor_at_ten.script"
status_is minor_at_ten 0
expect minor_at_ten out '"scene": "roomyj"'
expect minor_at_ten out 'des [UILabel] text="现在是休息时间（22:00至次日8:00），未成年人不能进行游戏。" visible'
expect minor_at_ten err 'the dialog showing must be answered'
expect minor_at_ten err "play time: the quit dialog was not answered; the game closes"
expect minor_at_ten err "roomlife: the game asked to quit"
reject minor_at_ten out 'close [UISprite UIBoxCollider UIButton]'
reject minor_at_ten out 'text="买吗"'
reject minor_at_ten out '== prefs =='
[ "$(grep -c 'des \[UILabel\] text="现在是休息时间' "$work/minor_at_ten.out")" = 2 ] ||
  fail "minor_at_ten: the quit dialog did not stay up through the close area, Escape and other requests"

# SIGTERM stops the dev server promptly and cleanly.
stop_began=$(date +%s%N)
kill -TERM "$server_pid"
wait "$server_pid"
server_status=$?
stop_ms=$(( ($(date +%s%N) - stop_began) / 1000000 ))
trap - EXIT
[ "$server_status" = 0 ] || fail "the dev server ended with status $server_status on SIGTERM"
[ "$stop_ms" -lt 3000 ] || fail "the dev server took $stop_ms ms to stop"
grep -qF "roomlife-devserver: stopped" "$work/devserver.err" || fail "the dev server did not say it stopped"

if [ "$failures" -ne 0 ]; then
  for f in "$work"/*.err; do echo "--- $f" >&2; tail -n 30 "$f" >&2; done
  exit 1
fi
echo "start-up end to end: all runs as expected"
