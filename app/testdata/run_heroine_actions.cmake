# Runs roomlife headless in the room scene on a script that posts three actions to the heroine and
# checks that each set runs and plays its clip, and that the last one ends back in her standing clip.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch folder>
set(SCENE roomyj)
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)

expect_status(0)
string(FIND "${err}" "单位行为无效" unknown)
if(NOT unknown EQUAL -1)
  message(FATAL_ERROR "an action had no set\n--- stderr ---\n${err}")
endif()
string(REGEX MATCHALL "== heroine ==[^=]*" dumps "${out}")
list(LENGTH dumps count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "expected three dumps of the heroine\n--- stdout ---\n${out}")
endif()
list(GET dumps 0 wave)
list(GET dumps 1 happy)
list(GET dumps 2 bow)
expect("action wave running" "${wave}" "the dump after \"wave\"")
expect("clip girl01_wave weight" "${wave}" "the dump after \"wave\"")
expect("action happy running" "${happy}" "the dump after \"happy\"")
expect("clip girl01_happy weight" "${happy}" "the dump after \"happy\"")
# "bow" has played its clip and gone back to standing by then.
expect("action bow done" "${bow}" "the dump after \"bow\"")
expect("clip girl01_stand01 weight 1.00" "${bow}" "the dump after \"bow\"")
