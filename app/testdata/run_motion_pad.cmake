# Records a finger path on the motion pad scene and saves it, then in a second start of the game on the
# same writable folder loads and replays it: the replay's marker passes the recording's places step for
# step, the head moves, and nothing is faulted. -DROOMLIFE=<binary> -DTESTDATA=<folder> -DWORK=<scratch>
set(SCENE motion_pad)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)
function(run script)
  execute_process(
    COMMAND ${ROOMLIFE} --headless --scene ${SCENE} --writable ${WORK}/writable --clock "2026-03-14 07:59:58"
            --step 0.0333 --script ${TESTDATA}/${script}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script}: exit status ${status}\n${err}")
  endif()
  expect_not_logged("${script}" "${err}" "${SCENE}.json: " "warning: " "error: ")
  set(err "${err}" PARENT_SCOPE)
endfunction()

# The "motion: step N marker X Y" part of each logged line, in order.
function(marker_lines text out_var)
  string(REGEX MATCHALL "motion: step [0-9]+ marker [-0-9.]+ [-0-9.]+" lines "${text}")
  set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()

run(motion_record.script)
string(REGEX MATCH "motion: saved ([0-9]+) steps" saved "${err}")
if(NOT saved)
  message(FATAL_ERROR "the recording was not saved\n${err}")
endif()
set(steps ${CMAKE_MATCH_1})
if(steps LESS 40)
  message(FATAL_ERROR "only ${steps} steps recorded\n${err}")
endif()
marker_lines("${err}" recorded)
string(REGEX MATCHALL "head -?0\\.[1-9][0-9]|head -?[1-9]" turned "${err}")
if(NOT turned)
  message(FATAL_ERROR "the head did not follow the finger\n${err}")
endif()

run(motion_replay.script)
string(FIND "${err}" "motion: loaded ${steps} steps" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the replay did not load the ${steps} steps\n${err}")
endif()
marker_lines("${err}" replayed)
if(NOT recorded STREQUAL replayed)
  message(FATAL_ERROR "the replay took another path\nrecorded: ${recorded}\nreplayed: ${replayed}")
endif()
