# The midnight slot in the room: a returning player's state, then the night on the fake clock; half a
# minute in she must still be asleep (a clip played once would have her stand up), lying on her bed:
# hips and head over the mattress, at its height, her head at the pillow end by the back wall.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/day_prepare.cmake)
prepare_returning_player("2026-03-14 23:59:00")
execute_process(
  COMMAND ${ROOMLIFE} --headless --scene roomyj --language ChineseSimplified --writable ${WORK}/writable
          --clock "2026-03-15 00:00:30" --step 0.1 --seconds 31 --script ${SRC}/sleep.script
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the night: exit status ${status}\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
endif()
foreach(text "action sleep" "clip girl01_sleep weight 1.00" "at -1.65,0.00,-1.60 facing 0" "clips waiting 0")
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the night lacks \"${text}\"\n--- stdout ---\n${out}")
  endif()
endforeach()

# The mattress: x -2.33..-0.97, z -2.49..-0.53, its top at 0.52; the pillow at its back end, z -2.43..-2.03.
function(bone name z_out)
  if(NOT out MATCHES "${name} at (-?[0-9.]+),(-?[0-9.]+),(-?[0-9.]+)")
    message(FATAL_ERROR "the night lacks where her ${name} is\n--- stdout ---\n${out}")
  endif()
  set(x ${CMAKE_MATCH_1})
  set(y ${CMAKE_MATCH_2})
  set(z ${CMAKE_MATCH_3})
  if(x LESS -2.33 OR x GREATER -0.97 OR z LESS -2.49 OR z GREATER -0.53)
    message(FATAL_ERROR "her ${name} at ${x},${y},${z} is not over the mattress")
  endif()
  # Lying on it: the bones a hand's breadth above its top, neither sunk in nor floating.
  if(y LESS 0.55 OR y GREATER 0.75)
    message(FATAL_ERROR "her ${name} at height ${y} is not lying on the mattress (top 0.52)")
  endif()
  set(${z_out} ${z} PARENT_SCOPE)
endfunction()
bone("Bip01 Head" head_z)
bone("Bip01 Pelvis" hips_z)
# Along the bed, not across it: her head on the pillow, her hips well down the bed.
if(head_z GREATER -2.03 OR hips_z LESS -1.9)
  message(FATAL_ERROR "she lies across the bed or the wrong way round (head at z ${head_z}, hips at z ${hips_z})")
endif()
