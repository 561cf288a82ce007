# Runs roomlife headless in the room on the face script and reads the heroine's face layers from the
# scene dumps: the smile eased in with blinking locked, then the sad face and blinking again.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch folder>
set(SCENE roomyj)
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)

expect_status(0)
expect_not_logged("the face" "${err}" "口型读取错误" "not speak add:" "face script" "face:")

include(${CMAKE_CURRENT_LIST_DIR}/scene_dump.cmake)

# The face of dump number `which` (0 or 1).
function(face_of which result)
  scene_dump_objects(${which} objects)
  find_dumped_object("${objects}" girl01_head head)
  if(head)
    dumped_component("${head}" face found)
  endif()
  if(NOT found)
    message(FATAL_ERROR "dump ${which} has no face on girl01_head\n${out}")
  endif()
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

# Expression weights of the head's shapes: 5 mouth_smile, 6 mouth_sad, 10 brow_up, 12 brow_sad.
function(expect_weight face layer shape op value what)
  string(JSON weight GET "${face}" m_blend_outs ${layer} m_values ${shape})
  if(NOT weight ${op} ${value})
    message(FATAL_ERROR "${what}: layer ${layer} shape ${shape} weighs ${weight}, not ${op} ${value}\n${face}")
  endif()
endfunction()

face_of(0 smiling)
string(JSON blinking GET "${smiling}" m_blink_enabled)
if(blinking)
  message(FATAL_ERROR "lock_blink did not reach the face\n${smiling}")
endif()
expect_weight("${smiling}" 2 5 GREATER 80 "the smile")
expect_weight("${smiling}" 2 12 LESS 1 "the smile")

face_of(1 sad)
string(JSON blinking GET "${sad}" m_blink_enabled)
if(NOT blinking)
  message(FATAL_ERROR "unlock_blink did not reach the face\n${sad}")
endif()
expect_weight("${sad}" 2 6 GREATER 80 "the sad face")
expect_weight("${sad}" 2 12 GREATER 85 "the sad face")
expect_weight("${sad}" 2 5 LESS 1 "the sad face")
