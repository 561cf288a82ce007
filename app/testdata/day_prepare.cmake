# Shared by the day's headless runs: a first run in the demo scene at the clock given writes a
# returning player's state (day_prepare.script) into ${WORK}/writable.
function(prepare_returning_player clock)
  execute_process(
    COMMAND ${ROOMLIFE} --headless --scene demo --writable ${WORK}/writable --clock "${clock}"
            --script ${SRC}/day_prepare.script
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "preparing the player: exit status ${status}\n${err}")
  endif()
endfunction()
