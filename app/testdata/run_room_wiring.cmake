# The room's pieces joined by the wiring, from the real runner: a first start that chooses the heroine,
# then the next start, whose daily video pays into the counter at once, whose tripled idle collection
# moves the counter and the level bar, and whose camera button brings the photo bar.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

run_room(room_screen_first 09:30:00 --language ChineseSimplified --step 0.0333)
run_room(room_wiring 09:32:00 --language ChineseSimplified --step 0.0333)
expect("num [UILabel] text=\"560\" visible" "${out}" "the counter after the daily video")
# The balances after the collection's receipt came, and the room screen's dump just before them.
string(REGEX MATCH "balances: [^\n]* diamonds ([0-9]+) coins [0-9]+ affection ([0-9]+)" paid "${out}")
if(NOT paid OR CMAKE_MATCH_1 LESS_EQUAL 560 OR CMAKE_MATCH_2 EQUAL 0)
  message(FATAL_ERROR "the idle collection paid nothing: \"${paid}\"\n${out}")
endif()
set(diamonds ${CMAKE_MATCH_1})
set(affection ${CMAKE_MATCH_2})
string(FIND "${out}" "${paid}" at)
string(SUBSTRING "${out}" 0 ${at} before)
expect("num [UILabel] text=\"${diamonds}\" visible" "${before}" "the counter after the idle collection")
expect("experience [UILabel] text=\"${affection} / 100" "${before}" "the level bar after the idle collection")
expect("bar [UIPanel UIAnchor TweenPosition TweenAlpha] alpha=1 depth=15" "${out}" "the photo bar after the camera button")
