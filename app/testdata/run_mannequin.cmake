# Runs roomlife headless in the mannequin scene on a script that presses her buttons, and checks that
# each clip took over in turn (the wave handing back to the walk by itself), without faults.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch folder>
set(SCENE mannequin)
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)

expect_status(0)
expect_not_logged("the mannequin scene" "${err}" "mannequin.json: " "warning: " "error: ")
string(FIND "${err}" "figure: idle\nfigure: walk\nfigure: wave\nfigure: walk\nfigure: blink\nfigure: idle" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the clips did not take over in the order the buttons asked\n--- stderr ---\n${err}")
endif()
