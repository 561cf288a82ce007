# Runs roomlife headless on a script in a fresh writable folder and checks what it printed and logged.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${ROOMLIFE} --headless --scene demo --writable ${WORK}/writable --clock "2026-03-14 07:59:58" --script ${SCRIPT}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)

function(expect text where what)
  string(FIND "${where}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what} lacks \"${text}\"\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
  endif()
endfunction()

# The script's unknown command is the one failure, so the run reports it.
if(NOT status EQUAL 3)
  message(FATAL_ERROR "exit status ${status}, expected 3\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
endif()
expect("greeter: the demo scene is up" "${err}" "stderr")
expect("greeter: a second later, still running" "${err}" "stderr")
expect("clock: tick 0 at 2026-03-14 07:59:58" "${err}" "stderr")
expect("clock: tick 1 at 2026-03-14 08:00:00" "${err}" "stderr")
expect("script line 7: unknown command \"no_such_command\"" "${err}" "stderr")
expect("== scene ==" "${out}" "stdout")
expect("\"scene\": \"demo\"" "${out}" "stdout")
expect("\"type\": \"DemoGreeter\"" "${out}" "stdout")
expect("== log ==" "${out}" "stdout")
expect("[info] greeter: a second later, still running" "${out}" "stdout")
expect("== prefs ==" "${out}" "stdout")
expect("== ui ==" "${out}" "stdout")
file(READ ${WORK}/writable/roomlife.log logged)
expect("greeter: the demo scene is up" "${logged}" "the log file")
expect("roomlife: 76 frames" "${logged}" "the log file")
if(NOT EXISTS ${WORK}/writable/prefs.db)
  message(FATAL_ERROR "no preference file in the writable folder")
endif()
