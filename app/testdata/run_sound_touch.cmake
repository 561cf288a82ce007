# Runs the microphone panel headless: a recording of the stand-in is played back through the time-stretch
# at the scene's settings (tempo -25%, pitch 1.5): the clip keeps the recording's ten seconds, its sound
# lasts a third longer and its wave rises half again as often. Without a stand-in the panel says there is
# no microphone and "Play" has nothing to play. -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch>
set(SCENE sound_touch)
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)

expect_status(0)
expect_no_faults()
expect("TestSoundTouch: no microphone here; recordings hear the stand-in" "${err}" "stderr")
expect("TestSoundTouch: recording from the microphone" "${err}" "stderr")
string(REGEX MATCH "playing ([0-9]+) frames made from ([0-9]+) [^:]*: sound for ([0-9.]+) s -> ([0-9.]+) s, ([0-9]+) -> ([0-9]+) crossings"
       played "${err}")
if(NOT played)
  message(FATAL_ERROR "the recording was not played back\n${err}")
endif()
if(NOT CMAKE_MATCH_1 EQUAL 441000 OR NOT CMAKE_MATCH_2 EQUAL 441000)
  message(FATAL_ERROR "the played clip is not the recording's ten seconds: ${played}")
endif()
# 4/3 the sound's length (a tempo of 0.75) and 3/2 its crossings (the pitch), each within 5%.
set(stretched "${CMAKE_MATCH_3};${CMAKE_MATCH_4};1333")
set(pitched "${CMAKE_MATCH_5};${CMAKE_MATCH_6};1500")
foreach(measured stretched pitched)
  list(GET ${measured} 0 before)
  list(GET ${measured} 1 after)
  list(GET ${measured} 2 want)
  string(REPLACE "." "" before "${before}")
  string(REPLACE "." "" after "${after}")
  math(EXPR ratio "${after} * 1000 / ${before}")
  math(EXPR off "${ratio} - ${want}")
  if(off GREATER 70 OR off LESS -70)
    message(FATAL_ERROR "${measured}: ${ratio}/1000 where ${want}/1000 was wanted: ${played}")
  endif()
endforeach()
