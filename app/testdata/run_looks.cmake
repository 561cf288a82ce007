# The look editors as a player drives them, headless in the dress-up scene: one profile shapes her
# face, saves the look (replacing it once), deletes a design in the folder, loads the other and shares
# its code; a fresh profile imports that code, after a damaged copy of it is refused, and gets her face
# but not the pupils it never bought.
# -DROOMLIFE=<binary> -DSCRIPT=<the first profile's script> -DWORK=<scratch folder>
set(SCENE App_Main3)
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/design_code.cmake)
expect_status(0)
expect_no_faults()
expect("des [UILabel] text=\"pink exists already. Replace it?\"" "${out}" "the overwrite question")
expect("Label [UILabel] text=\"Saved\"" "${out}" "the save prompt")
expect("name [UILabel] text=\"pink\"" "${out}" "the design folder")
string(FIND "${out}" "name [UILabel] text=\"spare\"" listed_spare REVERSE)
string(FIND "${out}" "== prefs ==" prefs_at)
if(NOT listed_spare EQUAL -1)
  message(FATAL_ERROR "the deleted design is still listed\n${out}")
endif()
if(EXISTS ${WORK}/writable/makeup/spare OR NOT EXISTS ${WORK}/writable/makeup/pink)
  message(FATAL_ERROR "the design files are not what the folder shows")
endif()
expect("des [UILabel] text=\"Load this design?  pink\"" "${out}" "the load question")
# Her pupils were put on by hand, not bought: the load leaves them out and says so.
expect("Label [UILabel] text=\"Items you do not own were left out\"" "${out}" "the load prompt")
expect("Makeup code copied to the clipboard" "${out}" "the share prompt")
expect("editRoles8 (float) = 0.8" "${out}" "the face shape")
read_shared_code()
import_lines(ui_root/makeup/gui/right/bt_folder)
file(WRITE ${WORK}/import.script "wait 1.5\n${import_lines}dump ui\ndump prefs\n")
file(REMOVE_RECURSE ${WORK}/fresh)
execute_process(
  COMMAND ${ROOMLIFE} --headless --scene ${SCENE} --writable ${WORK}/fresh --clock "2026-03-14 07:59:58" --script ${WORK}/import.script
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
expect_status(0)
expect_damaged_code_refused()
expect("Items you do not own were left out" "${imported}" "the import's prompt")
expect("editRoles8 (float) = 0.8181819" "${imported}" "the imported face shape")
string(FIND "${imported}" "sz_18 (int) = 180004" worn)
if(NOT worn EQUAL -1)
  message(FATAL_ERROR "pupils the player never bought were put on\n${imported}")
endif()
