# Runs roomlife headless in the room scene as a player: a first start that chooses the heroine, then
# furniture bought in the shop that stands in the room and is still there at the next start.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

run_room(shop_first 09:59:58)
run_room(room_decor 09:59:58)
# Paid once, in diamonds, and kept.
expect("diamonds 300 " "${out}" "the balance after the mat")
expect("300001:1" "${out}" "the mat among her things")
run_room(room_decor_again 11:00:00)
expect("diamonds 300 " "${out}" "the balance at the next start")
