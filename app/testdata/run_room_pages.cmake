# Runs roomlife headless in the room scene as a player: a first start that chooses the heroine, then
# furniture bought in the shop that stands in the room and is still there at the next start, and the
# room screen's own pages opened from their buttons and closed back: the calendar, her status and the
# settings with the display mode (AR refused on Android with its notice, elsewhere by the device) and
# the way to the face-shape editor.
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

run_room(room_pages 11:00:00 --language ChineseSimplified)
string(FIND "${out}" "calendar [CalendarManager]" calendar_at)
string(SUBSTRING "${out}" ${calendar_at} 4000 calendar)
# Day 1 of the game is 25 July 2020: July begins on a Wednesday, so the grid starts on 28 June.
expect("title [UILabel] text=\"七月  2020\" visible" "${calendar}" "the calendar's heading")
expect("date [UILabel] text=\"28\" visible" "${calendar}" "the calendar's first cell")
expect("Tips2 [UILabel] text=\"已经一起度过了1天\" visible" "${out}" "the days played")
expect("title [UILabel other_language] text=\"她的属性\" visible" "${out}" "the status page")
expect("name [UILabel] text=\"魅力\" visible" "${out}" "a number of hers")
expect("Label [UILabel] text=\"Ar模式暂未开放\" visible" "${out}" "the AR notice on Android")
expect("Label [UILabel other_language] text=\"调整脸型\" visible" "${out}" "the settings' face button")

run_room(room_display 11:30:00 --language ChineseSimplified --platform IPhonePlayer)
expect("Label [UILabel] text=\"这台设备不支持AR模式\" visible" "${out}" "the device's answer")
