# The midnight slot in the room: a returning player's state, then the night on the fake clock; half a
# minute in she must still be asleep (a clip played once would have her stand up) at her bed place.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${ROOMLIFE} --headless --scene demo --writable ${WORK}/writable --clock "2026-03-14 23:59:00"
          --script ${SRC}/day_prepare.script
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "preparing the player: exit status ${status}\n${err}")
endif()
execute_process(
  COMMAND ${ROOMLIFE} --headless --scene roomyj --language ChineseSimplified --writable ${WORK}/writable
          --clock "2026-03-15 00:00:30" --step 0.1 --seconds 31 --script ${SRC}/sleep.script
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the night: exit status ${status}\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
endif()
foreach(text "action sleep" "clip girl01_sleep weight 1.00" "at -1.65,0.30,-1.50 facing 90")
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the night lacks \"${text}\"\n--- stdout ---\n${out}")
  endif()
endforeach()
