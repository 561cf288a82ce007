# Text inside its boxes, in both languages: a first start that chooses the heroine, two super rewards
# earned, then the tour of every page and dialog of the room, and the tour of the dress-up scene's,
# whose "dump overflow" after each must list nothing.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

# Runs the tour <name>.script from <scene> and checks each of its dumps found nothing.
function(tour name scene language)
  run_tour(${name} ${scene} ${language} overflow)
  string(REGEX MATCH "== overflow: [1-9][0-9]* ==" found "${out}")
  if(found)
    message(FATAL_ERROR "${name} (${language}): text runs out of its box\n--- stdout ---\n${out}")
  endif()
endfunction()

foreach(language English ChineseSimplified)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  run_room(room_screen_first 09:30:00 --language ${language} --step 0.0333)
  run_room(room_bubbles_earned 09:30:00 --language ${language} --step 0.0333)
  tour(overflow_tour roomyj ${language})
  tour(dressup_overflow_tour App_Main3 ${language})
endforeach()
