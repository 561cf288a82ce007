/*
 * Runs a shop page that stands in for the screen that opened it: one booth tab above a grid of
 * item cards. Opening and tab presses both end in show_type, which takes its ids from listed_items
 * and fills the grid from a card pool. close_shop undoes an opening, whether it is reached by the
 * "close" button or by a "use_item" message.
 */
#include "shop/photo_gui.h"

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/table_rows.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "shop/ShopManager.h"
#include "shop/booth_tabs.h"
#include "shop/grid_page.h"
#include "shop/pack_res.h"
#include "shop/shop_layout.h"

void photo_gui::describe(engine::Fields& f) {
    f.add("m_boothRes", &photo_gui::m_boothRes);
    f.add("m_boothRoot", &photo_gui::m_boothRoot);
    f.add("m_pack_res", &photo_gui::m_pack_res);
    f.add("m_root", &photo_gui::m_root);
    f.add("m_drag_view", &photo_gui::m_drag_view);
    f.add("m_gold", &photo_gui::m_gold);
    f.add("m_dia", &photo_gui::m_dia);
}

void photo_gui::describe_methods(engine::Methods& m) {
    m.add("click", &photo_gui::click);
    m.add("select", &photo_gui::select);
}

void photo_gui::start() {
    cmessage_center::join(this);
}

void photo_gui::on_destroy() {
    cmessage_center::leave(this);
}

void photo_gui::on_enable() {
    UpdateDia();
}

void photo_gui::UpdateDia() {
    const game_player& player = game_player::_instance();
    if (m_gold) m_gold->set_text(std::to_string(player.get_gold()));
    if (m_dia) m_dia->set_text(std::to_string(player.get_dia()));
}

// The activity check matters because close_shop does not clear m_callTarget: without it, a
// "use_item" heard while the page is closed would show the last caller again.
void photo_gui::message(const std::shared_ptr<s_message>& m) {
    // A pose was used: its script plays with the page out of the way.
    if (m->m_type == "use_item" && object().active_in_hierarchy()) close_shop();
}

void photo_gui::open_shop(engine::SceneObject* caller) {
    if (caller) {
        m_callTarget = caller->ref();
        caller->set_active(false);
    }
    sBoothTypes pose;
    pose.sName = language_text("Pose");
    pose.iType = kPoseType;
    if (m_boothRoot && m_boothRes) {
        // The callback holds a Ref and tests it, so a tab pressed after this component is gone
        // does nothing.
        engine::SceneObject* tab =
            make_booth_tabs(*m_boothRoot, *m_boothRes, {pose}, 0, true,
                            [self = engine::Ref<photo_gui>(this)](engine::SceneObject& pressed) {
                                if (self) self->select(&pressed);
                            });
        m_selectedType = tab ? tab->ref() : engine::Ref<engine::SceneObject>();
    }
    object().set_active(true);
    show_type(kPoseType);
}

std::vector<int> photo_gui::listed_items(int type) {
    if (type == -1) return {90001, 90002};
    std::vector<int> out;
    game_data& data = game_data::_instance();
    if (const std::vector<int>* ids = data.get_itemList(type)) {
        for (const int id : *ids) {
            const auto row = data.get_t_item(id);
            // Drops ids without a table row, type-8 rows whose type_ex is not 1 and, while
            // m_review is 1, rows with isSexy above 0. A row with isSexy 2 is thus listed at
            // m_review 0 and left out at 1.
            if (!row || (type == 8 && row->type_ex != 1) || (data.m_review == 1 && row->isSexy > 0)) continue;
            out.push_back(id);
        }
    }
    return out;
}

void photo_gui::show_type(int type) {
    if (ShopManager* shop = ShopManager::_instance.get()) shop->setStartType(type);
    const card_grid grid{*this, kCardPool, m_pack_res.get(), m_root.get(), m_drag_view.get()};
    (void)list_cards(grid, plain_layout(view_width(), screen_ratio()), listed_items(type), 0,
                     [](pack_res& card, int id, int index) {
                         (void)card.init(id, index);
                         // The card counts as filled by the item it ends up with; the result of
                         // init is ignored.
                         return card.m_item != nullptr;
                     });
}

void photo_gui::select(engine::SceneObject* tab) {
    if (!tab) return;
    if (m_selectedType && m_selectedType.get() != tab) draw_tab_normal(*m_selectedType);
    draw_tab_selected(*tab);
    m_selectedType = tab->ref();
    if (m_root) {
        // Puts the list back to its top for the new type, keeping only x: a root at (12, 340, 0)
        // goes to (12, 0, 0).
        const engine::Vec3 at = m_root->transform().local_position();
        m_root->transform().set_local_position({at.x, 0.0f, 0.0f});
    }
    // A tab name that gives no type leaves the old cards listed, although the highlight has
    // already moved.
    if (const auto type = type_of_name(tab->name())) show_type(*type);
}

void photo_gui::click(engine::SceneObject* button) {
    if (button && button->name() == "close") close_shop();
}

void photo_gui::close_shop() {
    object().set_active(false);
    // Cards go back to the pool, while the tabs are destroyed because open_shop builds new ones
    // each time.
    give_back_cards(m_root.get());
    if (m_boothRoot)
        for (const auto& tab : m_boothRoot->children()) engine::destroy(tab.get());
    if (m_callTarget) m_callTarget->set_active(true);
}
