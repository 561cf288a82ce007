# One language on screen: the English game's first start, then the tours of every page and dialog of
# the room and of the dress-up scene, whose "dump chinese" after each may list only the texts the game
# keeps in Chinese whatever the language (`kept` below).
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

# The display settings' notice that the AR view is not open yet on Android, fixed in Chinese.
set(kept "Ar模式暂未开放")

# Runs the tour <name>.script from <scene> in English and fails on a shown Chinese text not kept.
function(tour name scene)
  run_tour(${name} ${scene} English chinese)
  string(REPLACE ";" "," lines "${out}")
  string(REPLACE "\n" ";" lines "${lines}")
  set(foreign "")
  foreach(line ${lines})
    # A line of `dump chinese`: the label's path and its text in quotes.
    if(line MATCHES "^/[^\"]* \"(.*)\"$")
      list(FIND kept "${CMAKE_MATCH_1}" at)
      if(at EQUAL -1)
        string(APPEND foreign "${line}\n")
      endif()
    endif()
  endforeach()
  if(foreign)
    message(FATAL_ERROR "${name}: Chinese on the English screen:\n${foreign}--- stdout ---\n${out}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
run_room(room_screen_first 09:30:00 --language English --step 0.0333)
run_room(room_bubbles_earned 09:30:00 --language English --step 0.0333)
tour(overflow_tour roomyj)
tour(dressup_overflow_tour App_Main3)
