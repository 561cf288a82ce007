# Runs roomlife headless in the room scene as a player: a first start that chooses the heroine, then
# furniture bought in the shop that stands in the room and is still there at the next start, and the
# room screen's own pages opened from their buttons and closed back: the calendar, her status and the
# settings with the display mode (AR refused on Android with its notice, elsewhere by the device) and
# the way to the face-shape editor; the AR view where the device can place her (placed on the floor,
# her light edited), the head-mounted view from the VR button (its leave button drawn from a packed
# sheet, her ground shadow under her, and the room camera's photo frame), and the account button reaching the loader's login screen
# in a game started through the loader.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/scene_dump.cmake)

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

# Where the host's AR session says yes: the floor found, she is placed, the light editor shows the
# light's values, the right side lit, and the normal view back.
run_room(room_ar 11:40:00 --language ChineseSimplified --platform IPhonePlayer)
expect("caption [UILabel other_language] text=\"找到地面了\" visible" "${out}" "the found floor")
expect("init_pos [UISprite UIBoxCollider UIButton] sprite=match3/button_pink visible" "${out}" "the placing button")
string(FIND "${out}" "light_editor [UIPanel set_ar_light]" editor_at)
if(editor_at EQUAL -1)
  message(FATAL_ERROR "no light editor in the dump\n${out}")
endif()
string(SUBSTRING "${out}" ${editor_at} 6000 editor)
expect("name [UILabel] text=\"R:255\" visible" "${editor}" "the light's red")
expect("name [UILabel] text=\"X:45.0\" visible" "${editor}" "the light's pitch")
expect("name [UILabel] text=\"Y:30.0\" visible" "${editor}" "the light's yaw")
expect_not_logged("the AR view" "${err}" "error: " "click: ")

# The head-mounted view opens from VR with its hint, and its leave button marks the normal view.
run_room(room_vr 11:50:00 --language ChineseSimplified)
expect("hint [UILabel other_language hide_time] text=\"注视按钮两秒即可按下\" visible" "${out}" "the gaze hint")
# Its leave button shows the plate and the arrow of the sheet "vr" (256 x 64: the plate 144 wide at its
# left, the arrow 64 wide at its right), each through its own material.
scene_dump_objects(0 objects)
find_dumped_object("${objects}" leave leave)
string(JSON leave_parts GET "${leave}" children)
foreach(part "face;0.5625;0" "arrow;0.25;0.75")
  list(GET part 0 name)
  list(GET part 1 width)
  list(GET part 2 left)
  find_dumped_object("${leave_parts}" ${name} shown)
  dumped_component("${shown}" ScaleTexcoord rates)
  if(NOT rates)
    message(FATAL_ERROR "the leave button's ${name} shows no sprite\n${leave}")
  endif()
  string(JSON wr GET "${rates}" wr)
  string(JSON off_x GET "${rates}" offX)
  string(JSON off_y GET "${rates}" offY)
  string(JSON hr GET "${rates}" hr)
  if(NOT wr EQUAL width OR NOT off_x EQUAL left OR NOT hr EQUAL 1 OR NOT off_y EQUAL 1)
    message(FATAL_ERROR "the leave button's ${name} shows the wrong part of its sheet\n${rates}")
  endif()
endforeach()
# Her ground shadow lies on the floor right under her.
find_dumped_object("${objects}" girl01 her)
find_dumped_object("${objects}" heroine_shadow blob)
if(NOT her OR NOT blob)
  message(FATAL_ERROR "no heroine or no shadow in the scene\n${out}")
endif()
foreach(axis 0 2)
  string(JSON her_at GET "${her}" position ${axis})
  string(JSON blob_at GET "${blob}" position ${axis})
  if(NOT her_at STREQUAL blob_at)
    message(FATAL_ERROR "her shadow is not under her\n${her}\n${blob}")
  endif()
endforeach()
# The room camera lays the photo frame over what it draws into a picture (a photo), not over the
# screen: started, its blit holds the rectangle (0, 0, 1024, 1024) and gave the AR view's camera its
# field of view.
find_dumped_object("${objects}" camera_root rig)
string(JSON rig_parts GET "${rig}" children)
find_dumped_object("${rig_parts}" Camera room_camera)
dumped_component("${room_camera}" ui_post_render blit)
if(NOT blit)
  message(FATAL_ERROR "the room camera has no photo frame blit\n${room_camera}")
endif()
string(JSON frame GET "${blit}" m_textrue)
if(NOT frame STREQUAL "textures/photo_frame")
  message(FATAL_ERROR "the room camera lays another picture\n${blit}")
endif()
foreach(corner "0;0" "1;0" "2;1024" "3;1024")
  list(GET corner 0 i)
  list(GET corner 1 want)
  string(JSON got GET "${blit}" m_rect ${i})
  if(NOT got EQUAL want)
    message(FATAL_ERROR "the photo frame blit did not start as it should\n${blit}")
  endif()
endforeach()
dumped_component("${room_camera}" Camera lens)
find_dumped_object("${objects}" ar_view ar)
string(JSON ar_parts GET "${ar}" children)
find_dumped_object("${ar_parts}" "Main Camera" ar_camera)
dumped_component("${ar_camera}" Camera ar_lens)
string(JSON fov GET "${lens}" field_of_view)
string(JSON ar_fov GET "${ar_lens}" field_of_view)
if(NOT fov EQUAL ar_fov)
  message(FATAL_ERROR "the AR view's camera does not see with the room camera's field\n${lens}\n${ar_lens}")
endif()
expect_not_logged("the head-mounted view" "${err}" "error: " "click: ")

# A start through the loader: the account button shows the loader's login screen over the room, and
# playing on as a guest brings the settings back. No account server answers here.
file(WRITE ${WORK}/writable/settings.json "{\"version_folder_url\": \"\", \"account_server_port\": 9}\n")
# Started as a player starts: the boot scene, the loader and its login screen, then the room, at a
# clock of its own like the runs before it (the real one would bring the months since with it).
run_script(room_account --clock "2026-03-14 11:55:00" --language ChineseSimplified)
expect("title [UILabel other_language] text=\"账号登录\" visible" "${out}" "the login screen from the settings")
expect("load_data [UISprite UIBoxCollider UIButton] sprite=match3/button_blue visible" "${out}" "the settings back")
expect_not_logged("the account button" "${err}" "label_not_open" "click: ")
