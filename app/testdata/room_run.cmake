# Shared by the headless player runs: start roomlife in the room scene on a script from this folder,
# and look for texts in what it printed.

# Runs <name>.script headless in ${WORK}/writable with the runner arguments given; leaves the run's
# stdout and stderr in `out` and `err`.
function(run_script name)
  execute_process(
    COMMAND ${ROOMLIFE} --headless --writable ${WORK}/writable ${ARGN} --script ${SRC}/${name}.script
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: exit status ${status}\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# The same in the room at the clock given; any further arguments go to the runner.
function(run_room name clock)
  run_script(${name} --scene roomyj --clock "2026-03-14 ${clock}" ${ARGN})
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# Runs the tour <name>.script from <scene> in <language> and checks it printed as many <dump> blocks
# (`dump overflow`, `dump chinese`, ...) as it asks for. Leaves its stdout in `out`.
function(run_tour name scene language dump)
  file(STRINGS ${SRC}/${name}.script asked REGEX "^dump ${dump}$")
  list(LENGTH asked asked)
  run_script(${name} --scene ${scene} --clock "2026-03-14 09:30:00" --language ${language} --step 0.0333)
  string(REGEX MATCHALL "== ${dump}: [0-9]+ ==" counts "${out}")
  list(LENGTH counts dumps)
  if(NOT dumps EQUAL asked)
    message(FATAL_ERROR "${name} (${language}): ${dumps} of ${asked} dumps\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect text where what)
  string(FIND "${where}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what} lacks \"${text}\"\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
  endif()
endfunction()

# None of the texts after `log` is in it (a run's standard error), else the test fails naming the first
# found: `expect_not_logged("the album's day" "${err}" "warning: " "error: ")`.
function(expect_not_logged what log)
  foreach(fault ${ARGN})
    string(FIND "${log}" "${fault}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${what} logged \"${fault}\"\n--- stderr ---\n${log}")
    endif()
  endforeach()
endfunction()

# What the story director and the dialogue box log when a script fails: a script or label that is not
# shipped, a command it does not know, a box that cannot show a line.
set(story_faults "导演脚本错误" "directors错误" "director: " "director script " "speak_gui_ex: ")

# The run's scripts all ran: none of the story faults above was logged.
function(expect_no_script_faults what)
  expect_not_logged("${what}" "${err}" ${story_faults})
endfunction()
