# The room screen from the real runner: a first start that chooses the heroine, then the next start in
# the same writable folder, which opens on the room screen and answers its buttons, and one an hour
# later that declines the welcome back's video and claims the idle collection with its video.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

run_room(room_screen_first 09:30:00 --language ChineseSimplified --step 0.0333)
expect("Mirel [UISprite UIBoxCollider UIButton] sprite=match3/panel visible" "${out}" "the first start")
expect("RoleSelectPage: Mirel is the heroine" "${err}" "the first start")
# The player record made on its first use: a first launch, the save document with 500 diamonds, and
# her starting makeup from the choice.
expect("app_count (int) = 1" "${out}" "the first start's preferences")
expect("\\\"m_dia\\\":500" "${out}" "the first start's save document")
expect("sz_15 (int) = 150001" "${out}" "the first start's preferences")

run_room(room_screen 09:30:00 --language ChineseSimplified --step 0.0333)
string(FIND "${out}" "role_select" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the next start showed the heroine choice again\n${out}")
endif()
# The counters of a new player's record: 500 diamonds, the heroine's name, the clock.
expect("num [UILabel] text=\"500\" visible" "${out}" "the room screen")
expect("gril_name [UILabel other_language] text=\"Mirel\" visible" "${out}" "the room screen")
expect("bt_shop [UISprite UIBoxCollider UIButton] sprite=room/bt_shop visible" "${out}" "the room screen")
# The shop button opens the shop's select page with its category cards.
expect("Label [UILabel] text=\"美食\" visible" "${out}" "the shop button")
# The album popup over the hidden screen, then the camera list folded out.
expect("album_gui [UIPanel]" "${out}" "the menu's album button")
expect("bed_camera [UISprite UIBoxCollider UIButton] sprite=match3/button_blue visible" "${out}" "the camera button")

# An hour later she welcomes the player back: half of the hour's 59 diamonds and one more for a video,
# declined.
# Then the pile is there; its claim offers the video and pays three times over, with a receipt.
run_room(room_collect 10:30:00 --language ChineseSimplified --step 0.0333)
expect("title [UILabel other_language] text=\"欢迎回来\" visible" "${out}" "the welcome back")
expect("dia [UILabel] text=\"30\" visible" "${out}" "the welcome back's offer")
expect("dia_num [UILabel] text=\"60\" visible" "${out}" "the idle collection an hour later")
expect("text [UILabel other_language] text=\"看一段短视频，这次收获变成三倍！\" visible" "${out}" "the video offer")
expect("CollectScript: paid 180 diamonds" "${err}" "the tripled claim")
expect("num [UILabel] text=\"x180\" visible" "${out}" "the receipt of the claim")
# The affection the pile grew to by the end of the 5 s video.
expect("num [UILabel] text=\"x2169\" visible" "${out}" "the receipt of the claim")
expect("num [UILabel] text=\"680\" visible" "${out}" "the balance after the claim")
