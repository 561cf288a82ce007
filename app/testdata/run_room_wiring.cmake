# The room's pieces joined by the wiring, from the real runner: a first start that chooses the heroine,
# then the next start, whose daily video pays into the counter at once and whose camera button brings
# the photo bar.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

run_room(room_screen_first 09:30:00 --language ChineseSimplified --step 0.0333)
run_room(room_wiring 09:32:00 --language ChineseSimplified --step 0.0333)
expect("num [UILabel] text=\"560\" visible" "${out}" "the counter after the daily video")
expect("bar [UIPanel UIAnchor TweenPosition TweenAlpha] alpha=1 depth=15" "${out}" "the photo bar after the camera button")
