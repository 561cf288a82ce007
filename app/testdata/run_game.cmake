# Shared by the runner's CTest scripts: runs roomlife headless from scene ${SCENE} on ${SCRIPT} in a
# fresh writable folder under ${WORK} with a fixed clock, leaving status, out and err, and `expect`.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${ROOMLIFE} --headless --scene ${SCENE} --writable ${WORK}/writable --clock "2026-03-14 07:59:58" --script ${SCRIPT}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)

function(expect text where what)
  string(FIND "${where}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what} lacks \"${text}\"\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
  endif()
endfunction()

function(expect_status wanted)
  if(NOT status EQUAL ${wanted})
    message(FATAL_ERROR "exit status ${status}, expected ${wanted}\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
  endif()
endfunction()

# The run logged nothing wrong: no fault of the scene's file, no warning, no error.
function(expect_no_faults)
  expect_not_logged("the ${SCENE} scene" "${err}" "${SCENE}.json: " "warning: " "error: ")
endfunction()

# A story run logged no fault of its scripts, its dialogue box or the scene's file.
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)
function(expect_no_story_faults)
  list(APPEND story_faults "${SCENE}.json: ")
  expect_no_script_faults("the story")
endfunction()
