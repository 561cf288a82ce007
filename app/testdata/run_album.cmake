# The album from the day, headless: the morning stretch unlocks its first picture and pays its ten
# diamonds, and the game is killed with the pop-up up; the next morning's start pays nothing again,
# breakfast unlocks the second picture, whose video offer, watched, pays forty more; the room screen's
# menu opens the album with the two pictures on their two days, and a picture opens in the pop-up.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/day_prepare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

prepare_returning_player("2026-03-14 06:29:00" SCRIPT memories_prepare)

# Killed by the time-out while it waits with the pop-up up: nothing but the unlock's own save point.
execute_process(
  COMMAND ${ROOMLIFE} --headless --scene roomyj --writable ${WORK}/writable --clock "2026-03-14 06:30:00"
          --step 0.0333 --script ${SRC}/album_unlock.script
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
if(status EQUAL 0)
  message(FATAL_ERROR "the first run was not stopped\n${out}")
endif()

execute_process(
  COMMAND ${ROOMLIFE} --headless --scene roomyj --writable ${WORK}/writable --clock "2026-03-15 07:30:00"
          --step 0.0333 --script ${SRC}/album.script
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "album: exit status ${status}\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
endif()
expect_not_logged("the album's day" "${err}" "roomyj.json: " "album: " "warning: " "error: ")
# 500 of the player, 10 for the first picture once, 20 for the second, 40 for its video.
expect("days 2 mood 5 diamonds 510 " "${out}" "the start after the kill")
expect("caption [UILabel] text=\"Breakfast together\" visible" "${out}" "the second picture's pop-up")
expect("reward [UILabel] text=\"You got 20 diamonds\" visible" "${out}" "the second picture's reward")
expect("diamonds 570 " "${out}" "the video's reward")
expect("num [UILabel] text=\"67%\" visible" "${out}" "the album's share")
expect("time [UILabel] text=\"2020/07/25\" visible" "${out}" "the first picture's day")
expect("time [UILabel] text=\"2020/07/26\" visible" "${out}" "the second picture's day")
string(FIND "${out}" "== ui ==" last_dump REVERSE)
string(SUBSTRING "${out}" ${last_dump} -1 last)
expect("caption [UILabel] text=\"The first day\" visible" "${last}" "a picture opened from the album")
