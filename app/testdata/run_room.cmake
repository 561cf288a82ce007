# Runs roomlife headless from its first build scene, the room, on a script in a fresh writable
# folder and checks that the room's widgets are there and answer the bus.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${ROOMLIFE} --headless --writable ${WORK}/writable --clock "2026-03-14 07:59:58" --script ${SCRIPT}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)

function(expect text where what)
  string(FIND "${where}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what} lacks \"${text}\"\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
  endif()
endfunction()

if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}, expected 0\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
endif()
string(REGEX MATCH "(^|\n)error: [^\n]*" error_line "${err}")
if(error_line)
  message(FATAL_ERROR "the room scene logged an error\n--- stderr ---\n${err}")
endif()
expect("\"scene\": \"roomyj\"" "${out}" "stdout")
foreach(type cmessage_center object_pool ui_base select_dialog_box prompt_dialog_box keyboard MaskManager)
  expect("\"type\": \"${type}\"" "${out}" "stdout")
endforeach()
expect("\"name\": \"ui/item_icon\"" "${out}" "stdout")
expect("\"text\": \"你好\"" "${out}" "stdout")
expect("\"text\": \"正文\"" "${out}" "stdout")
