# The reward bubbles from the real runner: a first start, then a start with two super rewards earned,
# whose bubbles float over the room screen; a tap uses one up and opens the ball game, whose taps pay
# affection, and the count and balance are dumped.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

run_room(room_screen_first 09:30:00 --language ChineseSimplified --step 0.0333)
run_room(room_bubbles_earned 09:40:00 --language ChineseSimplified --step 0.0333)
run_room(room_bubbles 09:41:00 --language ChineseSimplified --step 0.0333)

string(REGEX MATCHALL "AddSuperGood \\[UIBoxCollider UIButton\\]" bubbles "${out}")
list(LENGTH bubbles shown)
# Two bubbles before the tap, one after it.
if(NOT shown EQUAL 3)
  message(FATAL_ERROR "expected two super bubbles, then one; saw ${shown} in all\n${out}")
endif()
expect("glass [UISprite] sprite=reward/bubble_pink visible" "${out}" "the super bubble")
expect("RandomReward_gui: 1 super rewards left" "${err}" "the tap")
expect("SuperRewardNum (int) = 1" "${out}" "the count after the tap")
expect("plan [UIPanel] alpha=1 depth=42" "${out}" "the ball game's video offer after the tap")
expect("super_reward: ball 3540, time 14:40, playing; affection 60" "${out}" "three taps on the ball")
expect("\\\"m_dia\\\":500" "${out}" "the balance")
