# A produced item handed over at the start of a day, with the real runner: a returning player whose
# shopping made her a rose ("produce"), a start that plays her hand-over and shows its page, the tap
# that takes it, and her day ticking on from that same start; a second start hands nothing over again.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/day_prepare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)
prepare_returning_player("2026-03-14 09:58:00")
file(WRITE ${WORK}/produce.script "set pref produce i:230001\nquit\n")
prepare_returning_player("2026-03-14 09:59:00" SCRIPT ${WORK}/produce.script)

run_room(gift_share 10:00:00 --language ChineseSimplified --step 0.1)
expect("clock 10:00:03 game_time 36000 " "${out}" "the day held while she hands it over")
expect("Label [UILabel] text=\"玫瑰花\" visible" "${out}" "the page's card")
expect("StartGiftSharePage: she handed over item 230001" "${err}" "the hand-over")
expect("clock 10:01:07 game_time 36067 " "${out}" "the day going on from that start")
expect("] play_director s:schedule s:" "${out}" "her activity after the hand-over")

# The next start is a normal one: the rose is hers once, the key is gone.
file(WRITE ${WORK}/next.script "wait 10\ndump day\ndump bus play_director\ndump prefs\n")
set(SRC ${WORK})
run_room(next 10:30:00 --language ChineseSimplified --step 0.1)
string(FIND "${err}" "she handed over" again)
if(NOT again EQUAL -1)
  message(FATAL_ERROR "the next start handed the item over again\n${out}")
endif()
expect("\\\"230001\\\":1" "${out}" "one rose in the save")
string(FIND "${out}" "produce (int)" key)
if(NOT key EQUAL -1)
  message(FATAL_ERROR "the produced item is still waiting after its hand-over\n${out}")
endif()
expect_not_logged("the hand-over" "${err}" "warning" "error: ")
