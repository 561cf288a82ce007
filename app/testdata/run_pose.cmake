# Pose mode from the room screen, headless: one profile raises her arm and makes her smile, saves the
# pose in the folder and shares its code; a fresh profile refuses a damaged copy of the code and
# imports the code itself, getting the same bone values and the same smile.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/day_prepare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/design_code.cmake)

function(play profile script)
  execute_process(
    COMMAND ${ROOMLIFE} --headless --scene roomyj --writable ${WORK}/${profile} --clock "2026-03-14 10:00:00"
            --script ${script}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 90)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script}: exit status ${status}\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
  endif()
  # The damaged code's refusal is the only fault either run may log.
  string(REGEX REPLACE "[^\n]*(packed text: |design code refused: )[^\n]*" "" checked "${err}")
  expect_not_logged("${script}" "${checked}" "App_Main3.json: " "pose_page" "pose editor: " "pose definition" "warning: " "error: ")
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

prepare_returning_player("2026-03-14 09:59:00" SCRIPT memories_prepare WRITABLE ${WORK}/first)
play(first ${SRC}/pose.script)
set(arm "name [UILabel] text=\"v2:-73.33\" visible")
set(smile "slider [UISprite UISlider UIBoxCollider] sprite=common/white value=0.886364 visible")
expect("${smile}" "${out}" "the smile slider")
expect("${arm}" "${out}" "the arm's slider")
expect("Label [UILabel] text=\"Saved\"" "${out}" "the save prompt")
expect("Copied to the clipboard" "${out}" "the share prompt")
file(READ ${WORK}/first/pose/file_list index)
expect("wave" "${index}" "the pose folder's index")
if(NOT EXISTS ${WORK}/first/pose/wave)
  message(FATAL_ERROR "the saved pose has no file")
endif()
read_shared_code()
import_lines(ui_root/pose/hub/right/bt_folder)
file(WRITE ${WORK}/import.script "wait 3
click ui_root/room_screen/gui/BottomRight/bt_Dress
wait for ui_root/makeup/gui/right/bt_pose 30
wait 1
click ui_root/makeup/gui/right/bt_pose
wait 0.5
${import_lines}click ui_root/pose/hub/right/bt_begin
wait 0.3
click \"ui_root/pose/editor/select_panel/body/Bip01 L UpperArm\"
wait 0.3
dump ui
click ui_root/pose/editor/edit_value/exit_edit
wait 0.3
click ui_root/pose/editor/select_panel/bt_expression
wait 0.5
dump ui
")
prepare_returning_player("2026-03-14 09:59:00" SCRIPT memories_prepare WRITABLE ${WORK}/fresh)
play(fresh ${WORK}/import.script)
expect_damaged_code_refused()
expect("${arm}" "${imported}" "the imported arm")
expect("${smile}" "${imported}" "the imported smile")
