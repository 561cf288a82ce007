# A whole game day in the room, headless on the fake clock at a second a frame: a first run writes a
# returning player's state (day_prepare.script), the second plays the day from 06:00 and dumps each
# slot (day.script); this checks every slot's activity, script request and "now_" keys, and the new
# game day at midnight.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder> [-DDAY_SECONDS=<the day's time limit>]
if(NOT DAY_SECONDS)
  set(DAY_SECONDS 240)
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/day_prepare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)
prepare_returning_player("2026-03-14 05:59:00")
execute_process(
  COMMAND ${ROOMLIFE} --headless --scene roomyj --language ChineseSimplified --writable ${WORK}/writable
          --clock "2026-03-14 06:00:00" --step 1 --seconds 86500 --script ${SRC}/day.script
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${DAY_SECONDS})
file(WRITE ${WORK}/day.out "${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the day: exit status ${status}\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
endif()

function(expect text)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the day lacks \"${text}\" (see ${WORK}/day.out)")
  endif()
endfunction()

# Each slot, a minute in: the slot, her activity, its script on the bus and the keys it keeps.
# slot id, activity id, script label, schedule type, outfit slot
set(slots
  "1|1000101|sleep|7|40"
  "2|1000104|stretch|1|50"
  "3|1000105|wash|4|1"
  "4|1000106|breakfast|6|1"
  "5|1000108|study|2|1"
  "6|1000109|lunch|5|1"
  "8|1000117|tea|8|1"
  "9|1000118|shopping|9|1"
  "10|1000119|dinner|5|1"
  "12|1000122|shower|4|40"
  "13|1000102|bedtime|7|40")
foreach(slot ${slots})
  string(REPLACE "|" ";" f "${slot}")
  list(GET f 0 task)
  list(GET f 1 activity)
  list(GET f 2 label)
  list(GET f 3 type)
  list(GET f 4 dress)
  expect("now_task_id = ${task}\nnow_action_name = schedule,${label}\nnow_schedule_type = ${type}\nnow_dress_type = ${dress}")
  expect("activity ${activity} ")
  expect("] play_director s:schedule s:${label}\n")
endforeach()
# Free time: one of her free activities, chosen by herself.
string(REGEX MATCHALL "now_task_id = (7|11)\nnow_action_name = schedule,(relax|read|dance)\nnow_schedule_type = 11" free "${out}")
list(LENGTH free free_slots)
if(NOT free_slots EQUAL 2)
  message(FATAL_ERROR "the two free-time slots did not play a free activity (see ${WORK}/day.out)")
endif()
# Midnight: the next game day, its banner, and the night's sleep again.
expect("clock 00:01:01 game_time 3 day 2 stage 4 mood 5 virtual ")
expect("] show_nextDay_gui\n")
expect("DaysOfGameOperation (int) = 2")
# Nothing of the day was refused or broken on the way.
expect_not_logged("the day" "${err}" "schedule: slot" "没有动画脚本" "roomyj.json: " "error: ")
