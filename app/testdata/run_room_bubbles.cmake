# The reward bubbles from the real runner: a first start, then a start with two super rewards earned,
# whose bubbles float over the room screen with the ad bubble; the ad bubble's video pays diamonds, a
# tap uses a super bubble up and opens the ball game, whose taps pay affection, and the count and
# balance are dumped.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

run_room(room_screen_first 09:30:00 --language ChineseSimplified --step 0.0333)
run_room(room_bubbles_earned 09:40:00 --language ChineseSimplified --step 0.0333)
run_room(room_bubbles 09:41:00 --language ChineseSimplified --step 0.0333)

string(REGEX MATCHALL "AddSuperGood \\[UIBoxCollider UIButton\\]" bubbles "${out}")
list(LENGTH bubbles shown)
# Two bubbles at the start, still two with the ad bubble beside them, one after the tap.
if(NOT shown EQUAL 5)
  message(FATAL_ERROR "expected two super bubbles twice, then one; saw ${shown} in all\n${out}")
endif()
expect("glass [UISprite] sprite=reward/bubble_pink visible" "${out}" "the super bubble")
expect("RandomReward_gui: 1 super rewards left" "${err}" "the tap")
expect("SuperRewardNum (int) = 1" "${out}" "the count after the tap")
expect("plan [UIPanel] alpha=1 depth=42" "${out}" "the ball game's video offer after the tap")
expect("super_reward: ball 3540, time 14:40, playing; affection 60" "${out}" "three taps on the ball")
# The ad bubble's video: 60 diamonds for the first daily ad, saved; the bubble stays away after it.
string(REGEX MATCHALL "AdsDia \\[UIBoxCollider UIButton RandomReward\\]" ad_bubbles "${out}")
list(LENGTH ad_bubbles ad_shown)
if(NOT ad_shown EQUAL 1)
  message(FATAL_ERROR "expected the ad bubble in one dump, before its video; saw it ${ad_shown} times\n${out}")
endif()
expect("奖励广告完整播放" "${err}" "the ad bubble's video")
expect("OrvixAdsRewardedVideoAdPlayRewardedNum (int) = 1" "${out}" "the daily ads counted")
expect("\\\"m_dia\\\":560" "${out}" "the balance after the ad bubble's video")
