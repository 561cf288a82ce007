/*
 * Fills the two collection popups when they are enabled. Each page asks holding_lists for its ids,
 * hands them to `list_cards` with a set-up function that draws one card, and then passes the
 * counts to `show_share` for the bar and the percentage. The pages differ in what they list and in
 * how they draw a card; the grid, the card pool and the progress display are shared.
 */
#include "shop/holding_pages.h"

#include "core/game_data.h"
#include "core/item_icon.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture.h"
#include "shop/ShopManager.h"
#include "shop/grid_page.h"
#include "shop/holding_lists.h"
#include "shop/pack_res.h"
#include "shop/shop_layout.h"

namespace {
// Rows start this far below the grid's top.
constexpr float kTop = 30;
}  // namespace

void holding_grid_page::describe(engine::Fields& f) {
    f.add("m_pack_res", &holding_grid_page::m_pack_res);
    f.add("m_root", &holding_grid_page::m_root);
    f.add("m_drag_view", &holding_grid_page::m_drag_view);
    f.add("m_schedule", &holding_grid_page::m_schedule);
    f.add("m_scheduleNum", &holding_grid_page::m_scheduleNum);
}

// Bar and label are each optional and are updated independently.
void holding_grid_page::show_share(int part, int whole) {
    if (m_schedule) {
        engine::SceneObject* parent = m_schedule->object().parent();
        // The parent's sprite gives the full width: with 400 units and 3 of 12 collected, the fill
        // becomes 100 wide.
        const auto* full = parent ? parent->get_component<engine::UISprite>() : nullptr;
        const float width = full ? float(full->width()) : float(m_schedule->width());
        m_schedule->set_size(int(holding_lists::share_of(part, whole) * width), m_schedule->height());
    }
    if (m_scheduleNum) m_scheduleNum->set_text(std::to_string(holding_lists::percent_of(part, whole)) + "%");
}

void Showroom_gui::describe(engine::Fields& f) {
    // The shared fields are bound through the base first; without this call the grid and the bar
    // would stay unset.
    holding_grid_page::describe(f);
    f.add("m_nullObj", &Showroom_gui::m_nullObj);
}

void Showroom_gui::on_enable() {
    // Hidden before listing, because `show_type` only ever turns the note on.
    if (m_nullObj) m_nullObj->set_active(false);
    show_type(30);
}

void Showroom_gui::show_type(int type) {
    if (ShopManager* shop = ShopManager::_instance.get()) shop->setStartType(type);
    const holding_lists::compositions made = holding_lists::made_compositions();
    game_data& data = game_data::_instance();
    const card_grid grid{*this, kCardPool, m_pack_res.get(), m_root.get(), m_drag_view.get()};
    const int shown = list_cards(grid, collection_layout(kPanelWidth), made.made, kTop,
                                 [&data](pack_res& card, int id, int index) {
                                     const auto row = data.get_t_compose(id);
                                     // False, for a missing row or a card that cannot be set up,
                                     // sends the card back and lets the next id take its place.
                                     return row && card.InitCompose(row, index, false);
                                 });
    if (shown == 0 && m_nullObj) m_nullObj->set_active(true);
    // Counts the cards really shown, against a total that includes hidden compositions.
    show_share(shown, made.total);
}

void Gift_gui::describe(engine::Fields& f) {
    holding_grid_page::describe(f);
}

void Gift_gui::on_enable() {
    show_type(kCollectionType);
}

void Gift_gui::show_type(int type) {
    const holding_lists::collection list = holding_lists::collection_of(type);
    // Owned ids go first, which lets the set-up function tell the groups apart by position alone.
    std::vector<int> ids = list.owned;
    ids.insert(ids.end(), list.missing.begin(), list.missing.end());
    const int owned = int(list.owned.size());
    game_data& data = game_data::_instance();
    const card_grid grid{*this, kCardPool, m_pack_res.get(), m_root.get(), m_drag_view.get()};
    (void)list_cards(grid, collection_layout(kPanelWidth), ids, kTop, [&](pack_res& card, int id, int index) {
        const auto row = data.get_t_item(id);
        if (!row) return false;
        // With 2 owned and 3 missing, places 0 and 1 are open cards and 2 to 4 are locked.
        const bool locked = index >= owned;
        (void)card.initGift(row, index, locked);
        // A pooled card keeps the picture of its last item: a locked one shows the lock.
        if (locked && card.m_Texture) card.m_Texture->set_main_texture(builtin_icon("Lock"));
        return true;
    });
    // Taken from the lists rather than from the cards made, so the share does not depend on the
    // grid.
    show_share(owned, int(ids.size()));
}
