# Runs roomlife headless in the dress-up scene on the script that buys and wears a dress from the
# wardrobe and an eye shadow from the makeup strip, and checks the tabs and prompts the shop showed,
# what it took and saved, that both are worn, and that the makeup page came back; she comes in wearing
# her saved look, the starter one on this first start and the dress she bought on the next.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch folder>
set(SCENE App_Main3)
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)
expect_status(0)
expect_no_faults()
expect_not_logged("the dress-up scene" "${err}" "unknown component type" "pack_res: " "makeup page: no shop" "asset not found")
# The wardrobe's tabs, and the makeup strip's on the eye shadows.
expect("Label [UILabel] text=\"Outfits\" visible" "${out}" "the wardrobe's tabs")
expect("Label [UILabel] text=\"Eye shadow\" visible" "${out}" "the makeup strip's tabs")
expect("Label [UILabel] text=\"Starry eye shadow is now in your bag\" visible" "${out}" "the purchase prompt")
# 500 diamonds of a new game less the dress's 120 and the eye shadow's 300, and both held and worn.
expect("\\\"m_dia\\\":80" "${out}" "the save document")
expect("\\\"1000011\\\":1" "${out}" "the save document")
expect("\\\"170003\\\":1" "${out}" "the save document")
expect("sz_1 (int) = 1000011" "${out}" "the worn dress")
expect("sz_17 (int) = 170003" "${out}" "the worn eye shadow")
# The makeup page is back once the strip closed.
string(FIND "${out}" "== ui ==" last_dump REVERSE)
string(SUBSTRING "${out}" ${last_dump} -1 last)
expect("bt_makeup [UISprite UIBoxCollider UIButton] sprite=match3/button_pink visible" "${last}" "the makeup page")

# She came in wearing the new game's look: the starter dress and shoes, her black hair undyed.
string(FIND "${out}" "== heroine ==" first_look)
string(SUBSTRING "${out}" ${first_look} -1 first_look)
expect("worn body:body33_mesh xz:shoes28_mesh" "${first_look}" "her look on arrival")
expect("hair hair13 colour 221f2b" "${first_look}" "her hair on arrival")

# The next start of the dress-up scene dresses her in what she wore when it closed.
file(WRITE ${WORK}/again.script "wait 1.5\ndump heroine\n")
execute_process(
  COMMAND ${ROOMLIFE} --headless --scene ${SCENE} --writable ${WORK}/writable --clock "2026-03-14 09:30:00" --script ${WORK}/again.script
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
expect_status(0)
expect_no_faults()
expect("worn body:body34_mesh xz:shoes28_mesh" "${out}" "her look on the next start")
expect("hair hair13 colour 221f2b" "${out}" "her hair on the next start")
