# Runs roomlife headless in the springs scene on a script that moves the ball through the chains, and
# checks that each chain gave way to it and swung free again, without faults.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch folder>
set(SCENE springs)
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)

expect_status(0)
expect_no_faults()
foreach(chain hair ribbon tail)
  expect("springs: ${chain} gives way to the ball" "${err}" "stderr")
  expect("springs: ${chain} swings free" "${err}" "stderr")
endforeach()
