# Pose mode from the room screen, headless: one profile raises her arm and makes her smile, saves the
# pose in the folder and shares its code; a fresh profile refuses a damaged copy of the code and
# imports the code itself, getting the same bone values and the same smile.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

function(prepare profile)
  execute_process(
    COMMAND ${ROOMLIFE} --headless --scene demo --writable ${WORK}/${profile} --script ${SRC}/memories_prepare.script
    RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "preparing ${profile}: exit status ${status}\n${err}")
  endif()
endfunction()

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
  foreach(fault "App_Main3.json: " "pose_page" "pose editor: " "pose definition" "warning: " "error: ")
    string(FIND "${checked}" "${fault}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${script} logged \"${fault}\"\n--- stderr ---\n${err}")
    endif()
  endforeach()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

prepare(first)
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
string(REGEX MATCH "code \\[UISprite UIBoxCollider UIInput\\] sprite=match3/card value=\"([A-Za-z0-9+/=]+)\"" found "${out}")
set(code "${CMAKE_MATCH_1}")
if(code STREQUAL "")
  message(FATAL_ERROR "the share panel shows no code\n${out}")
endif()
string(LENGTH "${code}" length)
math(EXPR cut "${length} - 8")
string(SUBSTRING "${code}" 0 ${cut} damaged)

set(open_hub "wait 3
click ui_root/room_screen/gui/BottomRight/bt_Dress
wait for ui_root/makeup/gui/right/bt_pose 30
wait 1
click ui_root/makeup/gui/right/bt_pose
wait 0.5
")
file(WRITE ${WORK}/import.script "${open_hub}click ui_root/pose/hub/right/bt_folder
wait 0.3
click ui_root/pose/hub/right/bt_folder/import
wait 0.3
type ui_root/share/import/code ${damaged}
click ui_root/share/import/load
wait 0.3
dump ui
click ui_root/share/import/close
wait 0.3
click ui_root/pose/hub/right/bt_folder
wait 0.3
click ui_root/pose/hub/right/bt_folder/import
wait 0.3
type ui_root/share/import/code ${code}
click ui_root/share/import/load
wait 0.3
click ui_root/pose/hub/right/bt_begin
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
prepare(fresh)
play(fresh ${WORK}/import.script)
# The first dump follows the refusal, the others the import.
string(FIND "${out}" "== ui ==" first_dump)
math(EXPR first_dump "${first_dump} + 8")
string(SUBSTRING "${out}" ${first_dump} -1 after_first)
string(FIND "${after_first}" "== ui ==" second_dump)
string(SUBSTRING "${after_first}" 0 ${second_dump} refused)
string(SUBSTRING "${after_first}" ${second_dump} -1 imported)
expect("This code is damaged and cannot be read" "${refused}" "the damaged code's prompt")
expect("import [UIPanel]" "${refused}" "the import panel kept open")
expect("${arm}" "${imported}" "the imported arm")
expect("${smile}" "${imported}" "the imported smile")
