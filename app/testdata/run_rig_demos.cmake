# Loads each spring-bone demo scene by name headless and drives its controls, as a player would:
# each runs its script to the end without a fault. -DROOMLIFE=<binary> -DTESTDATA=<folder> -DWORK=<scratch>
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)
foreach(SCENE springs_doll springs_pull physical_bones)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  execute_process(
    COMMAND ${ROOMLIFE} --headless --scene ${SCENE} --writable ${WORK}/writable --clock "2026-03-14 07:59:58"
            --step 0.0333 --script ${TESTDATA}/${SCENE}.script
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SCENE}: exit status ${status}\n${err}")
  endif()
  expect_not_logged("${SCENE}" "${err}" "${SCENE}.json: " "warning: " "error: " "Null!")
endforeach()
