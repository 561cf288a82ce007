# Runs the microphone panel headless, where there is no microphone: a recording of the stand-in (the
# scene's voice, then the WAV file tone_440.wav through ROOMLIFE_MICROPHONE_WAV) is played back through
# the time-stretch at the scene's settings (tempo -25%, pitch 1.5): the clip keeps the recording's ten
# seconds, its sound lasts a third longer and its wave rises half again as often (the tone's 440 a second
# become 660). -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch>
set(SCENE sound_touch)
foreach(stand_in voice wav)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  set(wav_file "")
  if(stand_in STREQUAL "wav")
    set(wav_file ${CMAKE_CURRENT_LIST_DIR}/tone_440.wav)
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ROOMLIFE_MICROPHONE_WAV=${wav_file}
            ${ROOMLIFE} --headless --scene ${SCENE} --writable ${WORK}/writable --clock "2026-03-14 07:59:58"
            --script ${SCRIPT}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  include(${CMAKE_CURRENT_LIST_DIR}/sound_touch_measure.cmake)
  if(stand_in STREQUAL "wav")
    string(REGEX MATCH "[0-9]+ -> [0-9]+ crossings" crossings "${played}")
    string(REGEX MATCH "^[0-9]+" tone "${crossings}")
    if(tone LESS 420 OR tone GREATER 460)
      message(FATAL_ERROR "the WAV stand-in was not what the recording heard: ${played}")
    endif()
  endif()
endforeach()
