# The room screen from the real runner: a first start that chooses the heroine, then the next start in
# the same writable folder, which opens on the room screen and answers its buttons.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run name)
  execute_process(
    COMMAND ${ROOMLIFE} --headless --scene roomyj --writable ${WORK}/writable --language ChineseSimplified
            --clock "2026-03-14 09:30:00" --step 0.0333 --script ${SRC}/${name}.script
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: exit status ${status}\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect text where what)
  string(FIND "${where}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what} lacks \"${text}\"\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
  endif()
endfunction()

run(room_screen_first)
expect("Mirel [UISprite UIBoxCollider UIButton] sprite=match3/panel visible" "${out}" "the first start")
expect("RoleSelectPage: Mirel is the heroine" "${err}" "the first start")
# The player record made on its first use: a first launch, the save document with 500 diamonds, and
# her starting makeup from the choice.
expect("app_count (int) = 1" "${out}" "the first start's preferences")
expect("\\\"m_dia\\\":500" "${out}" "the first start's save document")
expect("sz_15 (int) = 150001" "${out}" "the first start's preferences")

run(room_screen)
string(FIND "${out}" "role_select" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the next start showed the heroine choice again\n${out}")
endif()
# The counters of a new player's record: 500 diamonds, the heroine's name, the clock.
expect("num [UILabel] text=\"500\" visible" "${out}" "the room screen")
expect("gril_name [UILabel other_language] text=\"Mirel\" visible" "${out}" "the room screen")
expect("bt_shop [UISprite UIBoxCollider UIButton] sprite=room/bt_shop visible" "${out}" "the room screen")
# The shop is not built yet: the button says so instead of doing nothing.
expect("Label [UILabel] text=\"这里还没有开放，敬请期待。\" visible" "${out}" "the shop button")
# The album popup over the hidden screen, then the camera list folded out.
expect("album_gui [UIPanel UISprite UIBoxCollider]" "${out}" "the menu's album button")
expect("bed_camera [UISprite UIBoxCollider UIButton] sprite=match3/button_blue visible" "${out}" "the camera button")
