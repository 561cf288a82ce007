# Runs roomlife headless in the room scene: a first start that chooses the heroine, then the shop
# script in the same writable folder, and checks that the summer dress is asked for at its shown
# price, paid in diamonds, saved, and then worn; then the shop's top-up and its list of packs.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

run_room(shop_first 07:59:58)
run_room(shop 07:59:58)
expect_not_logged("the shop" "${err}" "roomyj.json: " "unknown component type" "pack_res: " "asset not found: ui/icon" "asset not found: ui/texture")
# Wearing what was bought plays its script, when it has one, without a fault.
expect_no_script_faults("the shop")
# The room screen's shop button opened the select page with its category cards.
expect("Label [UILabel] text=\"Food\" visible" "${out}" "the select page")
# The dialog names the dress and the price the card showed.
expect("des [UILabel] text=\"Buy Summer dress?\" visible" "${out}" "the dialog")
expect("Label [UILabel] text=\"120\" visible" "${out}" "the dialog's price")
# 500 diamonds of a new game less the 120, and the dress, in the one save document.
expect("\\\"m_dia\\\":380" "${out}" "the save document")
expect("\\\"1000011\\\":1" "${out}" "the save document")
# Worn from its card: the summer dress brought its skirt bones.
expect("\"name\": \"body34_skirt0_1\"" "${out}" "the scene dump")

run_room(shop_recharge 07:59:58)
string(FIND "${out}" "recharge_page" page_at)
string(SUBSTRING "${out}" ${page_at} -1 page)
# The list over the select page: the three packs with their diamonds and prices, the balance after
# the dress.
expect("80001 [UISprite UIBoxCollider UIButton] sprite=match3/card visible" "${page}" "the recharge list")
expect("diamonds [UILabel] text=\"300\" visible" "${page}" "the bag of diamonds")
expect("price [UILabel] text=\"¥30\" visible" "${page}" "the bag's price")
expect("value [UILabel] text=\"380\" visible" "${page}" "the balance")
expect("Alipay top-ups are not open yet" "${out}" "the pack's answer")
# Closed: the select page is back.
string(FIND "${out}" "Alipay top-ups are not open yet" answer_at)
string(SUBSTRING "${out}" ${answer_at} -1 after)
expect("Label [UILabel] text=\"Food\" visible" "${after}" "the select page after the list")
