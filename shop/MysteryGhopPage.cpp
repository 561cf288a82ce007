/*
 * Shows the stored mystery cells as shop cards and runs the paid refresh that draws new ones.
 * "renew" only asks the question and hides the page; the answer comes back over the bus through
 * ShopManager, as UpdateMystrcalGUI() for yes or as a fresh open_shop() for no. Both answers
 * activate the page again. The cells live in mystery_shop's store, so list_cells() reads them anew
 * each time and closing the page loses nothing.
 */
#include "shop/MysteryGhopPage.h"

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "shop/ShopManager.h"
#include "shop/grid_page.h"
#include "shop/mystery_shop.h"
#include "shop/pack_res.h"
#include "shop/shop_layout.h"

void MysteryGhopPage::describe(engine::Fields& f) {
    f.add("m_pack_res", &MysteryGhopPage::m_pack_res);
    f.add("m_root", &MysteryGhopPage::m_root);
    f.add("m_drag_view", &MysteryGhopPage::m_drag_view);
    f.add("m_nulltex", &MysteryGhopPage::m_nulltex);
    f.add("m_gold", &MysteryGhopPage::m_gold);
    f.add("m_dia", &MysteryGhopPage::m_dia);
    f.add("m_Updatedia", &MysteryGhopPage::m_Updatedia);
    f.add("m_cells", &MysteryGhopPage::m_cells);
    f.add("m_updateMysteryDia", &MysteryGhopPage::m_updateMysteryDia);
}

void MysteryGhopPage::describe_methods(engine::Methods& m) {
    m.add("click", &MysteryGhopPage::click);
}

void MysteryGhopPage::open_shop() {
    object().set_active(true);
    // The price label takes the same field that the question and the refresh use, so the three
    // cannot disagree.
    if (m_Updatedia) m_Updatedia->set_text(std::to_string(m_updateMysteryDia));
    UpdateDia();
    list_cells();
}

void MysteryGhopPage::close_shop() {
    object().set_active(false);
    give_back_cards(m_root.get());
}

void MysteryGhopPage::UpdateDia() {
    const game_player& player = game_player::_instance();
    if (m_dia) m_dia->set_text(std::to_string(player.get_dia()));
    if (m_gold) m_gold->set_text(std::to_string(player.get_gold()));
}

// An empty store shows the note and lists no items; as soon as one cell is stored the note is
// hidden.
void MysteryGhopPage::list_cells() {
    const std::vector<int> cells = mystery_shop::stored_cells();
    if (m_nulltex) m_nulltex->set_active(cells.empty());
    const card_grid grid{*this, kCardPool, m_pack_res.get(), m_root.get(), m_drag_view.get()};
    (void)list_cards(grid, plain_layout(view_width(), screen_ratio()), cells, 0,
                     [](pack_res& card, int id, int index) {
                         (void)card.initMysteryShop(id, index);
                         // The card's own result is dropped, so each cell reports true to the
                         // listing.
                         return true;
                     });
}

void MysteryGhopPage::click(engine::SceneObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    if (name == "close") {
        if (ShopManager* shop = ShopManager::_instance.get()) shop->closeShopGUI();
    } else if (name == "renew") {
        std::string question = language_text("icon_secrets_ui12");
        // Fills the first "{0}" in the translated text, three characters long: with a price of
        // 100, "Pay {0}?" becomes "Pay 100?". A translation without the mark is shown unchanged.
        if (const auto at = question.find("{0}"); at != std::string::npos)
            question.replace(at, 3, std::to_string(m_updateMysteryDia));
        sys::Select_dialog_box(language_text("icon_secrets_ui08"), question, language_text("button_know02"),
                               language_text("button_know03"),
                               std::make_shared<s_message>("UpdateMystrcalGUI"),
                               std::make_shared<s_message>("OpenMystrcalGUI"));
        // The page is out of the way while the question is open; whichever message the dialog
        // posts turns it on again.
        object().set_active(false);
    }
}

// Reactivates the page first, since "renew" hid it. Only a successful draw lists the cells again
// and updates the balances.
void MysteryGhopPage::UpdateMystrcalGUI() {
    object().set_active(true);
    switch (mystery_shop::refresh(m_cells, m_updateMysteryDia, "OpenMystrcalGUI")) {
        case mystery_shop::refresh_result::short_of_diamonds:
            // The shortage dialog or prompt follows; its answer brings the page back.
            object().set_active(false);
            return;
        case mystery_shop::refresh_result::too_few_candidates:
            // The page stays open with the cards it had, under the prompt.
            sys::prompt_dialog_box(language_text("icon_secrets_none"));
            return;
        case mystery_shop::refresh_result::drawn:
            list_cells();
            ShopManager::refresh_balances();
            return;
    }
}
