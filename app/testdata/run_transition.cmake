# Runs the transition toy headless: day to night (the fade's canvas covers the switch), night back to day
# in the background, each scene's music starting and the canvas gone at the end; nothing is faulted.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch>
set(SCENE Normal)
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)

expect_status(0)
expect_no_faults()
expect("TransitionCanvas" "${out}" "the scene mid-fade")
foreach(line "TransitionDoor: to Night" "Transition: music Night" "TransitionDoor: to Normal"
             "Transition: music Normal")
  expect("${line}" "${err}" "stderr")
endforeach()
