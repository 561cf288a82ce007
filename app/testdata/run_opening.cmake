# A new player's first morning from the real runner, in a fresh writable folder: the heroine choice,
# the guide's speech box, the opening's first part at 07:00, the learning panel's "Start", the second
# part at 07:05 of the game clock and the day that follows at stage 4.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

run_room(opening 06:58:00 --language ChineseSimplified --step 0.0333)
expect_not_logged("the opening" "${err}" "warning: " "error: " "roomyj.json: " "PromptPage: ")
expect("RoleSelectPage: Mirel is the heroine" "${err}" "the first start")
# The guide talks in the speech box, her mascot beside it; the overlay's steps have their own run.
expect("text [UILabel TypewriterEffect] text=\"欢迎来到她的小房间！我是你的小助手。\" visible" "${out}" "the speech box")
expect("Mascot [UITexture] visible" "${out}" "the speech box")
# The guide's end starts a new game at stage 1 and the schedule; 07:00 brings the opening.
expect("play_director s:NewBieGuide s:New_BieGuide" "${out}" "the tutorial")
expect("NewTrainGameInitValue (int) = 1" "${out}" "the tutorial's end")
expect("item_600005_num (int) = 1" "${out}" "the starter items")
expect("] Show_MainGUI" "${out}" "the tutorial's end")
expect("] play_director s:game s:kaichang\n" "${out}" "the opening's first part")
# The first part's guide ends at stage 3 and leaves her line and "Start" on the learning panel.
expect("show_learn_text s:0 s:kaichang_06" "${out}" "the opening's first part")
expect("text [UILabel] text=\"点击“开始”，和她一起度过第一天。\" visible" "${out}" "the learning panel")
expect("StartGame [UISprite UIBoxCollider UIButton] sprite=guide/bt_pink visible" "${out}" "the learning panel")
# "Start": the second part at 07:05, stage 4, then the day runs on.
expect("NewTrainGameInitValue (int) = 4" "${out}" "the start")
expect("game_time (int) = 25500" "${out}" "the start")
expect("play_director s:game s:kaichang2" "${out}" "the opening's second part")
expect("stage 4" "${out}" "the day after the opening")
expect("gui [UIPanel TrainMainGui] alpha=1 depth=4" "${out}" "the room screen after the opening")
expect("now_action_name = schedule," "${out}" "the day after the opening")
