# A new player's road with the real runner, in a fresh writable folder: the start-up's advert and
# real-name form, the heroine choice, the tutorial with its overlay and the first purchase from its
# cards, the opening's two parts and the day that follows at stage 4, every step a click on what the
# game shows.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/writable)
execute_process(
  COMMAND ${ROOMLIFE} --headless --writable ${WORK}/writable --clock "2026-03-14 06:57:00" --step 0.0333
          --language ChineseSimplified --script ${SRC}/new_player.script
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)
# The tutorial, the opening and the summer dress she wears play their scripts without a fault.
expect_no_script_faults("the new player's road")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
endif()
expect_not_logged("the new player's road" "${err}" "warning: " "error: " "roomyj.json: " "NewbieGuideManager: ")
expect("GameLoad: the real-name record is accepted" "${err}" "the start-up form")
expect("RoleSelectPage: Mirel is the heroine" "${err}" "the heroine choice")
# The overlay dims the room and the hand points at the itinerary's copy lifted above the mask.
expect("mask [UIPanel UISprite UIBoxCollider Animator] alpha=1 depth=38 sprite=newbie/mask visible" "${out}" "the overlay")
expect("newbie_bt_Time(Clone) [UIAnchor UISprite TweenPosition TweenAlpha] sprite=room/bar_back visible" "${out}" "the overlay")
expect("hend(Clone) [UIPanel] alpha=1 depth=42" "${out}" "the overlay")
# Each tap plays the tutorial's next step; the tutorial's cards and the purchase.
foreach(step guide_collect guide_shop guide_cards guide_buy guide_end)
  expect("play_director s:NewBieGuide s:${step}\n" "${out}" "the tutorial's taps")
endforeach()
expect("1000011 [UISprite pack_res TweenPosition TweenAlpha] sprite=match3/panel_small visible" "${out}" "the tutorial's cards")
expect("buy_dialog(Clone) [UIPanel buy_dialog_box] alpha=1 depth=40" "${out}" "the tutorial's purchase")
expect("prompt_dialog_box s:夏日长裙已放进背包" "${out}" "the tutorial's purchase")
expect("NewTrainGameInitValue (int) = 1" "${out}" "the tutorial's end")
# The opening's two parts, stage 4 and a normal day, with the purchase in the save document.
expect("play_director s:game s:kaichang\n" "${out}" "the opening's first part")
expect("play_director s:game s:kaichang2" "${out}" "the opening's second part")
expect("NewTrainGameInitValue (int) = 4" "${out}" "the start")
expect("game_time (int) = 25500" "${out}" "the start")
expect("stage 4" "${out}" "the day after the opening")
expect("gui [UIPanel TrainMainGui] alpha=1 depth=4" "${out}" "the room screen after the opening")
expect("now_action_name = schedule," "${out}" "the day after the opening")
expect("in view: whole" "${out}" "the room camera on the day after the opening")
string(FIND "${out}" "Gmae_data (string) = " at REVERSE)
string(SUBSTRING "${out}" ${at} -1 last_save)
string(FIND "${last_save}" "\n" end)
string(SUBSTRING "${last_save}" 0 ${end} last_save)
expect("\\\"1000011\\\":1" "${last_save}" "the last save document")
