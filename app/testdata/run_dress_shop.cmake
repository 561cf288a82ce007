# Runs roomlife headless in the dress-up scene on the script that buys and wears a dress from the
# wardrobe and an eye shadow from the makeup strip, and checks the tabs and prompts the shop showed,
# what it took and saved, that both are worn, and that the makeup page came back.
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
