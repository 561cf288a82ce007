#include "shop/BackpackManager.h"
#include "shop/ShopManager.h"
#include "shop/shop_neighbours.h"

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/table_rows.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/texture.h"
#include "room_ui/TrainMainPage.h"
#include "shop/booth_tabs.h"
#include "shop/grid_page.h"
#include "shop/pack_res.h"
#include "shop/shop_catalogue.h"
#include "shop/shop_layout.h"

namespace {

// Only the first rows slide in.
constexpr int kAnimatedRows = 4;

bool owned(int id) {
    return game_player::_instance().get_item_num_json(std::to_string(id)) > 0;
}

}  // namespace

// ---- the page ----

void Backpack_gui::describe(engine::Fields& f) {
    f.add("m_boothRes", &Backpack_gui::m_boothRes);
    f.add("m_boothRoot", &Backpack_gui::m_boothRoot);
    f.add("m_pack_res", &Backpack_gui::m_pack_res);
    f.add("m_root", &Backpack_gui::m_root);
    f.add("m_drag_view", &Backpack_gui::m_drag_view);
    f.add("m_nulltex", &Backpack_gui::m_nulltex);
}

void Backpack_gui::describe_methods(engine::Methods& m) {
    m.add("click", &Backpack_gui::click);
    m.add("select", &Backpack_gui::select);
}

void Backpack_gui::open_shop(const booth_list& booths, int startType) {
    if (m_boothRoot && m_boothRes) {
        int selected = -1;
        for (std::size_t i = 0; i < booths.size(); ++i)
            if (booths[i].iType == startType) selected = int(i);
        engine::SceneObject* tab =
            make_booth_tabs(*m_boothRoot, *m_boothRes, booths, selected, true,
                            [self = engine::Ref<Backpack_gui>(this)](engine::SceneObject& pressed) {
                                if (self) self->select(&pressed);
                            });
        m_selectedType = tab ? tab->ref() : engine::Ref<engine::SceneObject>();
    }
    object().set_active(true);
    show_type(startType);
}

std::vector<int> Backpack_gui::listed_items(int type) {
    std::vector<int> out;
    game_data& data = game_data::_instance();
    const std::vector<int>* ids = data.get_itemList(type);
    if (!ids) return out;
    for (int id : *ids) {
        const auto row = data.get_t_item(id);
        if (!row || is_shop_hidden(id)) continue;
        if (row->source == 0 && row->dia_cost == 0) continue;
        if (row->source != 0 && !owned(id)) continue;
        out.push_back(id);
    }
    return out;
}

void Backpack_gui::show_type(int type) {
    if (BackpackManager* manager = BackpackManager::_instance.get()) manager->setStartType(type);
    if (m_nulltex) m_nulltex->set_active(false);
    give_back_cards(m_root.get());
    const grid_layout layout = backpack_layout(view_width(), screen_ratio());
    apply_layout(layout, m_root.get(), m_drag_view.get());
    m_HmaxCount = layout.columns;
    itemScale = engine::Vec3(layout.item_scale);
    const std::vector<int>* all = game_data::_instance().get_itemList(type);
    m_pos.clear();
    for (std::size_t i = 0; all && i < all->size(); ++i)
        m_pos.emplace_back(22.0f, -layout.row_pitch * float(i), 0.0f);
    int made = 0;
    if (m_root) {
        for (int id : listed_items(type)) {
            const engine::Vec3 place = m_pos[std::size_t(made)];
            engine::SceneObject* card =
                take_card(kCardPool, m_pack_res.get(), *m_root, std::to_string(id), place, itemScale);
            if (!card) break;
            if (auto* res = card->get_component<pack_res>())
                res->initBackpack(game_data::_instance().get_t_item(id), made);
            if (made / std::max(m_HmaxCount, 1) <= kAnimatedRows)
                card_entrance(*card, place, 0.1f * float(made));
            ++made;
        }
    }
    play_page_sound(*this);
    if (made == 0 && m_nulltex) m_nulltex->set_active(true);
}

void Backpack_gui::select(engine::SceneObject* tab) {
    if (!tab) return;
    if (m_selectedType && m_selectedType.get() != tab) draw_tab_normal(*m_selectedType);
    if (m_nulltex) m_nulltex->set_active(false);
    draw_tab_selected(*tab);
    m_selectedType = tab->ref();
    if (m_root) {
        const engine::Vec3 at = m_root->transform().local_position();
        m_root->transform().set_local_position({at.x, k_grid_top, 0.0f});
    }
    if (const auto type = type_of_name(tab->name())) show_type(*type);
}

void Backpack_gui::click(engine::SceneObject* button) {
    if (button && button->name() == "close") {
        if (BackpackManager* manager = BackpackManager::_instance.get()) manager->closeShopGUI();
    }
}

void Backpack_gui::close_shop() {
    object().set_active(false);
    give_back_cards(m_root.get());
    if (m_boothRoot)
        for (const auto& tab : m_boothRoot->children()) engine::destroy(tab.get());
}

// ---- the controller ----

void BackpackManager::describe(engine::Fields& f) {
    f.add("m_shop", &BackpackManager::m_shop);
}

void BackpackManager::awake() {
    claim_instance();
}

void BackpackManager::on_destroy() {
    _instance = {};
}

engine::SceneObject* BackpackManager::openShopGUI(engine::SceneObject* callTarget) {
    if (callTarget) {
        m_callTarget = callTarget->ref();
        callTarget->set_active(false);
    }
    m_openType = eShopType::SHOP;
    if (m_shopTypes.empty()) {
        for (const auto& [key, type] : {std::pair{"icon_shop_ui07", 20}, std::pair{"icon_shop_ui08", 21},
                                        std::pair{"icon_shop_ui21", 22}, std::pair{"icon_shop_ui10", 24},
                                        std::pair{"icon_shop_ui22", 31}}) {
            sBoothTypes booth;
            booth.sName = language_text(key);
            booth.iType = type;
            m_shopTypes.push_back(booth);
        }
    }
    if (!m_shop) return nullptr;
    m_shop->open_shop(m_shopTypes, m_shopType);
    return &m_shop->object();
}

void BackpackManager::closeShopGUI() {
    if (m_shop) m_shop->close_shop();
    // Closing closes: without a caller the room screen comes back.
    engine::SceneObject* back = m_callTarget.get();
    if (!back) {
        if (TrainMainPage* room = TrainMainPage::_instance.get()) back = room->m_gui.get();
    }
    if (back) back->set_active(true);
    m_callTarget = {};
    m_openType = eShopType::NULL_;
    ShopManager::refresh_balances();
}

bool BackpackManager::FindhMaxType(int type) {
    const std::vector<int>* ids = game_data::_instance().get_itemList(type);
    if (!ids) return false;
    for (int id : *ids)
        if (owned(id)) return true;
    return false;
}

bool BackpackManager::use_for_need(const std::shared_ptr<s_t_item>& item) {
    shop_item_user* user = shop_neighbours::item_user.get();
    if (!user) {
        engine::log_warningf("BackpackManager: no behaviour to use item {}; it is kept", item->id);
        return false;
    }
    user->SetUseItemData(item);
    game_player::_instance().cost_item(item->id, 1);
    return true;
}

bool BackpackManager::SearchMaxType(int type) {
    game_data& data = game_data::_instance();
    if ((type == 20 || type == 22) && engine::prefs().has_key(kWishKey)) {
        const int wish = engine::prefs().get_int(kWishKey);
        if (const auto row = data.get_t_item(wish); row && owned(wish)) {
            engine::log("满意食品");
            if (!use_for_need(row)) return false;
            engine::prefs().delete_key(kWishKey);
            return true;
        }
    }
    const std::vector<int>* ids = data.get_itemList(type);
    if (!ids) return false;
    for (int id : *ids) {
        if (!owned(id)) continue;
        const auto row = data.get_t_item(id);
        if (!row) continue;
        if (!use_for_need(row)) return false;
        _s_Maxitem = row;
        return true;
    }
    return false;
}

void BackpackManager::setStartType(int type) {
    if (m_openType == eShopType::SHOP) m_shopType = type;
}
