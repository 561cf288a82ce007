# Shared by the headless player runs: a first run in the demo scene at the clock given writes a
# returning player's state into a writable folder, for the runs in the room that follow.
#   prepare_returning_player(<clock> [SCRIPT <name or path>] [WRITABLE <folder>])
# SCRIPT is a script of this folder by name (day_prepare, the day's player, by default) or a script's
# path; WRITABLE is ${WORK}/writable by default.
function(prepare_returning_player clock)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SCRIPT;WRITABLE" "")
  if(NOT arg_SCRIPT)
    set(arg_SCRIPT day_prepare)
  endif()
  if(IS_ABSOLUTE "${arg_SCRIPT}")
    set(script "${arg_SCRIPT}")
  else()
    set(script "${SRC}/${arg_SCRIPT}.script")
  endif()
  if(NOT arg_WRITABLE)
    set(arg_WRITABLE ${WORK}/writable)
  endif()
  execute_process(
    COMMAND ${ROOMLIFE} --headless --scene demo --writable ${arg_WRITABLE} --clock "${clock}" --script ${script}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "preparing the player (${script}): exit status ${status}\n${err}")
  endif()
endfunction()
