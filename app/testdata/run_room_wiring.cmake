# The room's pieces joined by the wiring, from the real runner: a first start that chooses the heroine,
# then the next start, whose daily video pays into the counter at once, whose tripled idle collection
# moves the counter and the level bar, and whose camera button brings the photo bar; a start twenty
# minutes later, where a drag turns the rig and tilts the camera, the itinerary fixes her free time, and
# the collection lifts her to level 3, which asks once for a rating; and the afternoon's start, which
# does not ask again and whose free time shows her phone exchange as speech bubbles.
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

# A start twenty minutes later. The camera's dumps: at rest, a short drag, a long one, after the release.
run_room(room_wiring_level 09:55:00 --language ChineseSimplified --step 0.0333)
expect_not_logged("the start at level 3" "${err}" "warning: " "error: ")
string(REGEX MATCHALL "== camera ==[^=]*" cameras "${out}")
list(LENGTH cameras count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "four camera dumps wanted, ${count} came\n${out}")
endif()
list(GET cameras 0 rest)
list(GET cameras 1 short)
list(GET cameras 2 long)
list(GET cameras 3 released)
set(rig "/camera_root at [-0-9.,]+ turned 0\\.00,")
set(tilt "/camera_root/Main Camera/Camera at [-0-9.,]+ turned 0\\.00,")
foreach(case "rest;${rig}0\\.00,;${tilt}0\\.00," "short;${rig}[1-9][0-9.]*,;${tilt}[1-4]\\.[0-9]+,"
        "long;${rig}[1-9][0-9.]*,;${tilt}5\\.00," "released;${rig}[1-9][0-9.]*,;${tilt}-?0\\.[0-4][0-9],")
  list(GET case 0 when)
  list(GET case 1 turned)
  list(GET case 2 tilted)
  if(NOT "${${when}}" MATCHES "${turned}" OR NOT "${${when}}" MATCHES "${tilted}")
    message(FATAL_ERROR "the room camera ${when}: wanted \"${turned}\" and \"${tilted}\"\n${${when}}")
  endif()
endforeach()
expect("name [UILabel] text=\"发呆放松\" visible\n          Optional" "${out}" "the itinerary's free time after lunch")
string(REGEX MATCH "balances: [^\n]* affection ([0-9]+)" lifted "${out}")
if(NOT lifted OR CMAKE_MATCH_1 LESS 300 OR CMAKE_MATCH_1 GREATER_EQUAL 600)
  message(FATAL_ERROR "the collection did not lift her to level 3: \"${lifted}\"\n${out}")
endif()
string(FIND "${out}" "${lifted}" at)
string(SUBSTRING "${out}" ${at} -1 after)
expect("AppRating(Clone) [UIPanel AppRating] alpha=1" "${after}" "the rating prompt at level 3")
expect("Label [UILabel] text=\"喜欢和她在一起的日子吗？去商店给我们一个好评吧！\" visible" "${after}"
       "the rating prompt's text")
string(FIND "${after}" "== ui ==" last REVERSE)
string(SUBSTRING "${after}" ${last} -1 closed)
expect("title [UILabel] text=\"好感度提升到 LV3\" visible" "${closed}" "the level-up prompt after \"not now\"")
string(FIND "${closed}" "AppRating" still)
if(NOT still EQUAL -1)
  message(FATAL_ERROR "\"not now\" left the rating prompt up\n${closed}")
endif()

# The afternoon: the prompt was once; the free time she was given plays her phone exchange.
run_room(room_wiring_afternoon 12:29:30 --language ChineseSimplified --step 0.0333)
expect_not_logged("the afternoon" "${err}" "warning: " "error: ")
string(FIND "${out}" "AppRating" again)
if(NOT again EQUAL -1)
  message(FATAL_ERROR "the rating prompt came a second time\n${out}")
endif()
expect("activity 1000111 发呆放松" "${out}" "her free time")
foreach(line "小雅\" visible\n      text [UILabel] text=\"周末一起去逛街吗？" "我\" visible\n      text [UILabel] text=\"好呀，我正想买条新裙子！"
        "小雅\" visible\n      text [UILabel] text=\"那就说定了，周六见～")
  expect("${line}\" visible" "${out}" "her phone exchange over the room")
endforeach()
expect("speak_show [speak_show_gui UIPanel] alpha=1" "${out}" "the bubbles' panel")
