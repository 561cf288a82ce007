# The room scene variant with the single-provider ad controller, from the real runner: a returning
# player's start arms the ad bubble, its video pays the daily 60 diamonds, and the offline-reward ad
# pays the 40 diamonds and 300 affection it offered; the variant carries no second provider.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/day_prepare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

prepare_returning_player("2026-03-14 09:29:00" SCRIPT orvix_player)
execute_process(
  COMMAND ${ROOMLIFE} --headless --scene roomyj_orvix --writable ${WORK}/writable --clock "2026-03-14 09:30:00"
          --script ${SRC}/orvix_ads.script
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "orvix_ads: exit status ${status}\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
endif()

expect("-------InstantiateAds-----------" "${err}" "the day's start arming the bubble")
expect("diamonds 500 coins" "${out}" "the balance before")
expect("diamonds 560 coins" "${out}" "the daily video's 60 diamonds")
expect("diamonds 600 coins 1500 affection 300" "${out}" "the offline-reward ad's pay")
expect("离线奖励广告完整播放" "${err}" "the offline-reward ad watched")
expect("OrvixAdsRewardedVideoAdPlayRewardedNum (int) = 1" "${out}" "the daily ads counted")
string(FIND "${err}" "OnInitSupportAds" support)
if(NOT support EQUAL -1)
  message(FATAL_ERROR "the variant carries the second provider\n${err}")
endif()
