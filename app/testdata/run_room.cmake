# Runs roomlife headless from the room scene on a script in a fresh writable
# folder and checks that the room's widgets are there and answer the bus.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch folder>
set(SCENE roomyj)
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)

expect_status(0)
# Faults of the scene file and of the room widgets' wiring would show as these lines.
expect_not_logged("the room scene" "${err}" "roomyj.json: " "ui_base: " "预设读取失败" "keyboard: " "select_dialog_box: ")
# The interface shows the notice and the dialog with its one button.
expect("== ui ==" "${out}" "stdout")
expect("ui_root [UIRoot ui_base]" "${out}" "stdout")
expect("title [UILabel] text=\"提示\" visible" "${out}" "stdout")
expect("des [UILabel] text=\"正文\" visible" "${out}" "stdout")
expect("Label [UILabel] text=\"确定\" visible" "${out}" "stdout")
expect("Label [UILabel] text=\"你好\" visible" "${out}" "stdout")
# The scene holds every piece, and the pool its parked icons.
expect("\"scene\": \"roomyj\"" "${out}" "stdout")
foreach(type cmessage_center sys object_pool UIManager ui_base select_dialog_box prompt_dialog_box keyboard Loading
        Logcat MaskManager)
  expect("\"type\": \"${type}\"" "${out}" "stdout")
endforeach()
expect("\"name\": \"ui/item_icon\"" "${out}" "stdout")
