# Runs roomlife headless in the room scene on a script in a fresh writable folder and checks that the
# heroine stands there dressed from her own script, and that a dress sent by item use replaces hers.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch folder>
set(SCENE roomyj)
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)

expect_status(0)
expect_not_logged("the heroine" "${err}" "角色脚本错误" "无角色脚本" "找到不到骨骼" "the model has no bone" "room_heroine:" "unknown component type" "cannot load" "model ")
string(FIND "${out}" "== scene ==" first)
string(FIND "${out}" "== scene ==" second REVERSE)
string(SUBSTRING "${out}" ${first} ${second}-${first} before)
string(SUBSTRING "${out}" ${second} -1 after)
# Her own outfit: the everyday dress with its skirt bones, shoes, and her bones with the unit on her.
foreach(name "girl01" "Bip01" "Bip01 Spine1" "Bip01 L Toe0" "body" "xz" "body33_skirt0_1" "hair13_B_1" "coll_head")
  expect("\"name\": \"${name}\"" "${before}" "the first scene dump")
endforeach()
expect("\"type\": \"unit\"" "${before}" "the first scene dump")
expect("\"type\": \"SkinnedMeshRenderer\"" "${before}" "the first scene dump")
# The summer dress brought its own skirt bones; the everyday dress took its away.
expect("\"name\": \"body34_skirt0_1\"" "${after}" "the second scene dump")
string(FIND "${after}" "\"name\": \"body33_skirt0_1\"" left)
if(NOT left EQUAL -1)
  message(FATAL_ERROR "the everyday dress's skirt bones stayed on\n${after}")
endif()
