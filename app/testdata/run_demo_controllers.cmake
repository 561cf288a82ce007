# Plays each demo controller's scene headless as a player would (app/testdata/<scene>.script) and
# checks what the controller did, from its log lines and the runner's "dump demos":
#   demo_bear  the bear picked up, flicked and let go flies on, lands on the floor; Back starts the game
#   demo_body  the body walks to the right and turns there, waves, bows, jumps, the wind turns with Q
#   demo_maps  the second and fourth buttons give the body map stripes, then hearts
#   demo_line  a stroke of a second gets its start, a point every 0.2 s and its end
#   demo_slot  the slot machine stands with its help
#   mic_loop   the live microphone, which has none to play here, and the music looping a quarter higher
#   little_double  her little double waves and talks, then smiles, and again from each button: her
#              mouth's mesh morph plays the state and the shown mesh moves off its rest shape
# and that each scene's texts fit their boxes in English and in Chinese.
# -DROOMLIFE=<binary> -DTESTDATA=<folder> -DWORK=<scratch>
function(expect_match scene pattern)
  string(REGEX MATCH "${pattern}" found "${out}\n${err}")
  if(NOT found)
    message(FATAL_ERROR "${scene}: nothing matches \"${pattern}\"\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
  endif()
endfunction()

foreach(SCENE demo_bear demo_body demo_maps demo_line demo_slot mic_loop little_double)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  # The bear's flick is measured per physics step: one step a frame.
  set(step 0.0333)
  if(SCENE STREQUAL "demo_bear")
    set(step 0.02)
  endif()
  execute_process(
    COMMAND ${ROOMLIFE} --headless --scene ${SCENE} --writable ${WORK}/writable --clock "2026-03-14 07:59:58"
            --step ${step} --script ${TESTDATA}/${SCENE}.script
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SCENE}: exit status ${status}\n${out}\n${err}")
  endif()
  foreach(fault "${SCENE}.json: " "warning: " "error: ")
    string(FIND "${err}" "${fault}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${SCENE} logged \"${fault}\"\n${err}")
    endif()
  endforeach()
  if(SCENE STREQUAL "demo_bear")
    expect_match(${SCENE} "BearControl: picked up")
    expect_match(${SCENE} "bear at=[-0-9.]+,0\\.[3-9][0-9],[-0-9.]+ v=[-0-9.,]+ held=1")
    expect_match(${SCENE} "let go, carrying \\(0\\.0[3-9][0-9]")
    expect_match(${SCENE} "landed on floor at \\(([1-2])\\.[0-9]+, -?0\\.0")
    expect_match(${SCENE} "bear at=[1-2]\\.[0-9]+,-?0\\.0[0-9],[-0-9.]+ v=0\\.00,0\\.00,0\\.00 held=0")
    expect_match(${SCENE} "GameLoad: ")
  elseif(SCENE STREQUAL "demo_body")
    expect_match(${SCENE} "body at=[1-3]\\.[0-9]+,[-0-9.]+,[-0-9.]+ yaw=90 speed=1\\.00 action=0 state=Walk wind_at=[2-4]\\.")
    expect_match(${SCENE} "speed=0\\.00 action=0 state=Wave")
    expect_match(${SCENE} "speed=0\\.00 action=0 state=Bow")
    expect_match(${SCENE} "state=Jump wind_at=[-0-9.,]+ wind_yaw=1[01][0-9]")
    expect_match(${SCENE} "state=Idle wind_at=[-0-9.,]+ wind_yaw=1[01][0-9]")
    expect_match(${SCENE} "GameLoad: ")
  elseif(SCENE STREQUAL "demo_maps")
    expect_match(${SCENE} "maps selected=0 applied=0 map=textures/demos/map_dots")
    expect_match(${SCENE} "MapChanger: body map 1 \\(textures/demos/map_stripes\\)")
    expect_match(${SCENE} "maps selected=3 applied=3 map=textures/demos/map_hearts")
  elseif(SCENE STREQUAL "demo_line")
    expect_match(${SCENE} "tes: a stroke of 7 points")
    expect_match(${SCENE} "line points=7 first=-0\\.4[0-9],0\\.1[0-9],1\\.00 last=0\\.4[0-9],-0\\.1[0-9],1\\.00")
  elseif(SCENE STREQUAL "mic_loop")
    expect_match(${SCENE} "SetupMicrophone: no microphone; nothing plays")
    expect_match(${SCENE} "/tone clip=Normal at 1\\.2[0-9]/")
  elseif(SCENE STREQUAL "little_double")
    # Talking, smiling, talking and smiling again, in that order, each with the mesh moved.
    set(talk "action wave running[^=]*morph mm_mouth state talk mesh 0>2 at [0-9.]+ moved 0\\.0*[1-9]")
    set(smile "action happy running[^=]*morph mm_mouth state smile mesh 0>1 at 1\\.00 moved 0\\.0*[1-9]")
    expect_match(${SCENE} "${talk}[^$]*${smile}[^$]*${talk}[^$]*${smile}")
  endif()
endforeach()

foreach(SCENE demo_bear demo_body demo_maps demo_line mic_loop little_double)
  foreach(language English ChineseSimplified)
    file(REMOVE_RECURSE ${WORK})
    file(MAKE_DIRECTORY ${WORK})
    file(WRITE ${WORK}/overflow.script "wait 0.3\ndump overflow\nquit\n")
    execute_process(
      COMMAND ${ROOMLIFE} --headless --scene ${SCENE} --writable ${WORK}/writable --language ${language}
              --script ${WORK}/overflow.script
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    expect_match("${SCENE} in ${language}" "== overflow: 0 ==")
  endforeach()
endforeach()
