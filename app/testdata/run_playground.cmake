# Runs roomlife headless in the playground scene: the bodies fall and land, the ring's trigger sees
# them, and the lamp switches when the script clicks it; nothing is logged as a fault.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch folder>
set(SCENE playground)
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)

expect_status(0)
expect_no_faults()
foreach(line "crate1 landed on floor" "crate2 landed on crate1" "ball entered the zone" "ball landed on floor"
             "lamp off" "lamp on")
  expect("playground: ${line}" "${err}" "stderr")
endforeach()
