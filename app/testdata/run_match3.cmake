# Runs roomlife headless in the mini-game's scene on a script in a fresh writable folder: level 1 on a
# fixed seed played to its win, then level 2 given up; checks the score, diamonds and popups it dumps.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch folder>
set(SCENE match3)
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)
expect_status(0)
expect_not_logged("the mini-game" "${err}" "match3.json: " "gemlane.prefab.json: " "Popups/" "asset not found" "match3: ")
# Before: a new player's 500 diamonds, no game.
expect("== match3 ==\nlevel: 1 map: 1\nlives: 5\ndiamonds: 500\naffection: 0\ngold: 1500\ngame: none" "${out}" "stdout")
# Level 1 won in two moves: 1,560 points pay 16 diamonds and 780 affection, the level 10 and 50.
expect("score: 1560\nstars: 2\nlimit left: 18\nstatus: won" "${out}" "stdout")
expect("level: 2 map: 2\nlives: 5\ndiamonds: 526\naffection: 830" "${out}" "stdout")
expect("point_dia [UILabel] text=\"16\" visible" "${out}" "stdout")
expect("point_feel [UILabel] text=\"780\" visible" "${out}" "stdout")
expect("level_dia [UILabel] text=\"10\" visible" "${out}" "stdout")
expect("star3 [UISprite] sprite=match3/star_off visible" "${out}" "stdout")
# Level 2 given up after one move of 1,750 points: 11 diamonds and 525 affection, and a life.
expect("level: 2 map: 2\nlives: 4\ndiamonds: 537\naffection: 1355\ngold: 1500\nscore: 1750" "${out}" "stdout")
