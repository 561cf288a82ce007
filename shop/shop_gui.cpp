/*
 * Fills the shop page: opening it builds the booth tabs and lists the start type, and a tab press
 * comes back through select to list another. A listing always runs relist before make_cards,
 * because relist returns the old cards and sets the positions and column count that make_cards
 * reads. The two item functions choose the ids, and m_IsApparel remembers which of the two
 * listings a tab press uses.
 */
#include "shop/shop_gui.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/UIManager.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/table_rows.h"
#include "engine/files/resources.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "shop/ShopManager.h"
#include "shop/booth_tabs.h"
#include "shop/grid_page.h"
#include "shop/pack_res.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_layout.h"

namespace {

// Only the first rows slide in; later cards appear at once.
constexpr int kAnimatedRows = 4;

}  // namespace

void shop_gui::describe(engine::Fields& f) {
    f.add("m_boothRes", &shop_gui::m_boothRes);
    f.add("m_boothRoot", &shop_gui::m_boothRoot);
    f.add("m_pack_res", &shop_gui::m_pack_res);
    f.add("m_packApparel_res", &shop_gui::m_packApparel_res);
    f.add("m_root", &shop_gui::m_root);
    f.add("m_drag_view", &shop_gui::m_drag_view);
    f.add("m_gold", &shop_gui::m_gold);
    f.add("m_dia", &shop_gui::m_dia);
}

void shop_gui::describe_methods(engine::Methods& m) {
    m.add("click", &shop_gui::click);
    m.add("select", &shop_gui::select);
}

void shop_gui::on_enable() {
    UpdateDia();
}

// Copies the balances at the moment of the call, so it has to run again after a change. Either
// label may be unset.
void shop_gui::UpdateDia() {
    game_player& player = game_player::_instance();
    if (m_gold) m_gold->set_text(std::to_string(player.get_gold()));
    if (m_dia) m_dia->set_text(std::to_string(player.get_dia()));
}

void shop_gui::UpdateShowType() {
    show_typeApparel(m_type);
    UpdateDia();
}

// The mode is set before the tabs are built, since select reads it on every press.
void shop_gui::open_shop(const booth_list& booths, int startType) {
    m_IsApparel = false;
    initBoothType(booths, true);
    object().set_active(true);
    show_type(startType);
}

void shop_gui::open_shopApparel(const booth_list& booths, int startType) {
    m_IsApparel = true;
    initBoothType(booths, true);
    object().set_active(true);
    show_typeApparel(startType);
}

std::vector<int> shop_gui::plain_items(int type) {
    game_data& data = game_data::_instance();
    std::vector<int> out;
    const std::vector<int>* ids = data.get_itemList(type);
    if (!ids) return out;
    std::vector<std::pair<int, int>> by_level;  // decorations and collections: every item, by level
    for (int id : *ids) {
        const auto row = data.get_t_item(id);
        if (!row) continue;
        // These two types skip every filter below and are ordered by level instead of table order.
        if (type == 30 || type == 31) {
            by_level.emplace_back(row->showLevel, id);
            continue;
        }
        // Type 8 is chosen by type_ex alone, whatever its source; any other type needs a source
        // other than 0.
        if (type == 8 ? row->type_ex != 1 : row->source == 0) continue;
        if (data.m_review == 1 && row->isSexy > 0) continue;
        if (is_shop_hidden(id)) continue;
        out.push_back(id);
    }
    // Stable, so items of one level keep their table order: levels 2, 1, 2 for a, b, c give b, a,
    // c. For other types the list is empty and nothing changes.
    std::stable_sort(by_level.begin(), by_level.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [level, id] : by_level) out.push_back(id);
    return out;
}

std::vector<int> shop_gui::apparel_items(int type) {
    game_data& data = game_data::_instance();
    std::vector<int> out;
    const std::vector<int>* ids = data.get_itemList(type);
    if (!ids) return out;
    for (int id : *ids) {
        const auto row = data.get_t_item(id);
        if (!row) continue;
        if (type == 8 && row->type_ex != 1) continue;
        // An owned item keeps its card even when its row would hide it from a player without it.
        const bool owned = game_player::_instance().get_item_num_json(std::to_string(id)) > 0;
        if (!owned && (row->isSexy > 0 || row->is_lock < 0)) continue;
        out.push_back(id);
    }
    return out;
}

void shop_gui::relist(const grid_layout& layout, int type) {
    if (m_root) {
        // A spring still running would go on moving the grid after the layout has placed it.
        if (auto* spring = m_root->get_component<engine::UISpringPanel>()) spring->set_enabled(false);
        // Handed back before new cards are taken, so the next listing can reuse them.
        give_back_cards(m_root.get());
    }
    apply_layout(layout, m_root.get(), m_drag_view.get());
    m_HmaxCount = layout.columns;
    m_offsetX = float(layout.pitch);
    const std::vector<int>* ids = game_data::_instance().get_itemList(type);
    // Sized by the type's whole item list, not the filtered one. The item functions only leave ids
    // out, so every card index has a position as long as make_cards gets ids of this same type.
    m_pos = grid_positions(layout, ids ? ids->size() : 0);
}

void shop_gui::make_cards(const std::vector<int>& ids, bool apparel) {
    if (!m_root) return;
    const char* pool = apparel ? kApparelCardPool : kCardPool;
    engine::SceneObject* card_template = apparel ? m_packApparel_res.get() : m_pack_res.get();
    int index = 0;
    for (int id : ids) {
        const engine::Vec3 place = m_pos[std::size_t(index)];
        engine::SceneObject* card =
            take_card(pool, card_template, *m_root, std::to_string(id), place, itemScale);
        // Without a card the listing stops here, and the remaining ids get none.
        if (!card) break;
        // Pooled cards may have shown another item before, so each is set up anew for its id.
        if (auto* res = card->get_component<pack_res>()) res->init(id, index);
        // Apparel counts cards, plain mode counts rows: with 3 columns, plain cards 0 to 14 (rows
        // 0 to 4) slide in, but only apparel cards 0 to 4. The max keeps a column count of 0 from
        // dividing by zero.
        const bool animated =
            apparel ? index <= kAnimatedRows : index / std::max(m_HmaxCount, 1) <= kAnimatedRows;
        if (animated) card_entrance(*card, place, 0.1f * float(index));
        ++index;
    }
    play_page_sound(*this);
}

void shop_gui::show_type(int type) {
    if (ShopManager* shop = ShopManager::_instance.get()) shop->setStartType(type);
    const grid_layout layout = plain_layout(view_width(), screen_ratio());
    // Has to be set before make_cards, which gives this scale to every card it takes.
    itemScale = engine::Vec3(layout.item_scale);
    relist(layout, type);
    make_cards(plain_items(type), false);
}

void shop_gui::show_typeApparel(int type) {
    if (ShopManager* shop = ShopManager::_instance.get()) shop->setStartType(type);
    const grid_layout layout = apparel_layout(view_width(), screen_ratio());
    itemScale = engine::Vec3(layout.item_scale);
    relist(layout, type);
    make_cards(apparel_items(type), true);
}

void shop_gui::initBoothType(const booth_list& booths, bool isCollider) {
    if (!m_boothRoot || !m_boothRes) return;
    m_boothRoot->set_active(true);
    // The first tab is drawn selected, whichever type the page starts on.
    engine::SceneObject* first =
        make_booth_tabs(*m_boothRoot, *m_boothRes, booths, 0, isCollider,
                        [self = engine::Ref<shop_gui>(this)](engine::SceneObject& pressed) {
                            // The callback holds a Ref, not a bare pointer, so a press after the
                            // page is gone does nothing.
                            if (self) self->select(&pressed);
                        });
    // Cleared when no tab was made, so that select does not redraw a tab of an earlier column.
    m_selectedType = first ? first->ref() : engine::Ref<engine::SceneObject>();
}

void shop_gui::normal(engine::SceneObject* tab) {
    if (tab) draw_tab_normal(*tab);
}

void shop_gui::select(engine::SceneObject* tab) {
    if (!tab) return;
    // Pressing the selected tab again skips the redraw to normal, but still lists its type afresh.
    if (m_selectedType && m_selectedType.get() != tab) normal(m_selectedType.get());
    draw_tab_selected(*tab);
    m_selectedType = tab->ref();
    if (m_root) {
        const engine::Vec3 at = m_root->transform().local_position();
        // Back to the top for the new listing; only the horizontal place is kept.
        m_root->transform().set_local_position({at.x, k_grid_top, 0.0f});
    }
    // The type is read from the tab's object name. A name that gives none leaves the tab marked
    // and the cards as they were.
    const auto type = type_of_name(tab->name());
    if (!type) return;
    if (m_IsApparel) {
        m_type = *type;
        show_typeApparel(*type);
    } else {
        show_type(*type);
    }
}

void shop_gui::click(engine::SceneObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    if (name == "close" || name == "closeDress") {
        if (ShopManager* shop = ShopManager::_instance.get()) shop->click(button);
    }
}

// Cards return to the pool for the next opening; the tabs are destroyed, because initBoothType
// makes new ones each time.
void shop_gui::close_shop() {
    object().set_active(false);
    give_back_cards(m_root.get());
    if (m_boothRoot)
        for (const auto& tab : m_boothRoot->children()) engine::destroy(tab.get());
}
