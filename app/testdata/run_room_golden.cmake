# Plays the room's golden script (room_ui/testdata/room_golden.script, whose run the room tests hash)
# through the real runner: every line must act as it does there, and the hub must have answered.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch folder>
set(SCENE roomyj)
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)

expect_status(0)
expect("GameSpeedScale::2" "${err}" "stderr")
expect("play time today:" "${err}" "stderr")
