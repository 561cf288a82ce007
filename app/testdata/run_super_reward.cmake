# The super-reward ball game from the real runner: a first start that chooses the heroine, then a
# start with two super rewards earned, whose first bubble's game is played by taps and whose second
# is paid by its video, and one more start that finds what they paid saved.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

run_room(room_screen_first 09:30:00 --language ChineseSimplified --step 0.0333)
run_room(room_bubbles_earned 09:30:00 --language ChineseSimplified --step 0.0333)
run_room(room_super_reward 09:30:00 --language ChineseSimplified --step 0.0333)
expect("super_reward: ball 0, time 00:00, not playing; affection 0" "${out}" "a new player")
expect("RandomReward_gui: 1 super rewards left" "${err}" "the first bubble's tap")
expect("text [UILabel other_language] text=\"看一段短视频，直接获得7200好感！\" visible" "${out}" "the video offer")
# The countdown over the ball, the affection bar raised above the game.
expect("Time [UILabel Animator] text=\"2\" visible" "${out}" "the countdown")
expect("BG [UIPanel] alpha=1 depth=6" "${out}" "the affection bar during the game")
# Ten taps of 20 or 30 (the runner's generator is seeded, so always the same ten).
expect("super_reward: ball 3350, time 13:20, playing; affection 250" "${out}" "ten taps")
expect("super_reward: ball 3350, time 00:00, not playing; affection 250" "${out}" "the end of the game")
expect("GoodSuperRandom: time is up, 3350 affection left in the ball is lost" "${err}" "the end of the game")
expect("BG [UIPanel] alpha=1 depth=1" "${out}" "the affection bar after the game")
expect("TrainMainPage: the level-up prompt for level 2" "${err}" "the level the taps reached")
# The second bubble's watched video pays 7200 without a game.
expect("RandomReward_gui: 0 super rewards left" "${err}" "the second bubble's tap")
expect("super_reward: ball 3350, time 00:00, not playing; affection 7450" "${out}" "the watched video")

# The next start reads it back: the payments were saved.
run_room(room_super_reward_saved 09:40:00 --language ChineseSimplified --step 0.0333)
expect("super_reward: ball 0, time 00:00, not playing; affection 7450" "${out}" "the next start")
