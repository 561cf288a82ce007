/*
 * Builds the booth tabs, fills the strip with pooled cards for one item type, and swaps those
 * cards when another tab is pressed. open_shop() measures the tab pitch first because the tab
 * layout depends on it, then makes the tabs, activates the object and lists the type. open_shop()
 * and select() both end in show_type(), which gives the old cards back before it takes new ones.
 * ShopManager must already be in its makeup mode, since getBoothIndex() and setStartType() choose
 * their list and field by that mode.
 */
#include "shop/ButtonExhibit.h"

#include <string>

#include "core/UIManager.h"
#include "core/game_data.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "room_ui/CamRootControl.h"
#include "shop/ShopManager.h"
#include "shop/booth_tabs.h"
#include "shop/card_strip.h"
#include "shop/grid_page.h"
#include "shop/pack_res.h"
#include "shop/shop_gui.h"

namespace {

// Falls back to the view width while there is no UIManager or its width is still zero, so the clip
// region and the strip layout don't get a zero width.
float device_width() {
    const UIManager* ui = UIManager::_instance.get();
    return ui && ui->Device_Width > 0 ? float(ui->Device_Width) : view_width();
}

float device_height() {
    const UIManager* ui = UIManager::_instance.get();
    return ui && ui->Device_Height > 0 ? float(ui->Device_Height) : 960.0f;
}

// Selected and normal tabs share this style, so each redraw must pass the current boothResW. With
// a pitch of 121, tabs 0, 1 and 2 stand at x 0, 121 and 242.
tab_style strip_tabs(int pitch) {
    tab_style style;
    style.selected = "qmv_ui_0012";
    style.normal = "qmv_ui_0011";
    style.normal_label = engine::Color{0.0f, 0.8f, 1.0f, 1.0f};
    style.place = [pitch](int n) { return engine::Vec3(float(n * pitch), -606.0f, 0.0f); };
    return style;
}

}  // namespace

void ButtonExhibit::describe(engine::Fields& f) {
    f.add("m_boothRes", &ButtonExhibit::m_boothRes);
    f.add("m_boothRoot", &ButtonExhibit::m_boothRoot);
    f.add("m_pack_res", &ButtonExhibit::m_pack_res);
    f.add("m_root", &ButtonExhibit::m_root);
    f.add("m_drag_view", &ButtonExhibit::m_drag_view);
    f.add("m_frame", &ButtonExhibit::m_frame);
}

void ButtonExhibit::describe_methods(engine::Methods& m) {
    m.add("click", &ButtonExhibit::click);
    m.add("select", &ButtonExhibit::select);
    m.add("showRecharge", &ButtonExhibit::showRecharge);
}

void ButtonExhibit::open_shop(const booth_list& booths, int startType) {
    const auto* tab_sprite = m_boothRes ? m_boothRes->get_component<engine::UISprite>() : nullptr;
    // One unit is added to the template's width as a gap: a sprite 120 wide gives a pitch of 121.
    // This has to be set before initBoothType(), which places the tabs with it.
    boothResW = (tab_sprite ? tab_sprite->width() : 0) + 1;
    m_type = startType;
    initBoothType(booths, startType);
    object().set_active(true);
    show_type(startType);
}

void ButtonExhibit::initBoothType(const booth_list& booths, int startType) {
    if (!m_boothRoot || !m_boothRes) return;
    const float w = device_width(), h = device_height();
    // The region is given as centre and size. A 720 by 960 screen gives centre (360, -480) with
    // the full width and height.
    if (auto* panel = m_boothRoot->get_component<engine::UIPanel>())
        panel->set_clip_region({float(int(w) / 2), -float(int(h) / 2), w, h});
    const ShopManager* shop = ShopManager::_instance.get();
    // -1 means that no tab matches the type, or that there is no ShopManager to ask.
    const int selected = shop ? shop->getBoothIndex(startType) : -1;
    engine::SceneObject* chosen = make_booth_tabs(
        *m_boothRoot, *m_boothRes, booths, selected, true,
        [self = engine::Ref<ButtonExhibit>(this)](engine::SceneObject& pressed) {
            if (self) self->select(&pressed);
        },
        strip_tabs(boothResW));
    m_selectedType = chosen ? chosen->ref() : engine::Ref<engine::SceneObject>();
    for (const auto& tab : m_boothRoot->children()) {
        if (tab.get() == chosen)
            draw_tab_selected(*tab, strip_tabs(boothResW));
        else
            normal(tab.get());
    }
}

// Reports the type to ShopManager first, so that the next opening starts on it. The layout is
// computed even for a missing list, with a count of 0.
void ButtonExhibit::show_type(int type) {
    if (ShopManager* shop = ShopManager::_instance.get()) shop->setStartType(type);
    give_back_cards(m_root.get());
    const std::vector<int>* ids = game_data::_instance().get_itemList(type);
    const int count = ids ? int(ids->size()) : 0;
    // The same key that ShopManager::setUsedItemIndex() writes; an item type with no stored choice
    // reads as index 0.
    const int used = engine::prefs().get_int("ItemUsed_" + std::to_string(type), 0);
    m_pos = card_strip::lay_out(m_root.get(), m_drag_view.get(), m_frame.get(), device_width(), used, count);
    if (!m_root || !ids) return;
    // Every item of the type has its card, owned or not, at its own place in the type's list; the
    // cards are the shop grid's, from its pool.
    for (int k = 0; k < count; ++k) {
        const int id = (*ids)[std::size_t(k)];
        engine::SceneObject* card = take_card(shop_gui::kCardPool, m_pack_res.get(), *m_root,
                                              std::to_string(id), m_pos[std::size_t(k)], engine::Vec3(1.0f));
        // Without a card the listing stops here; the cards already placed stay.
        if (!card) break;
        if (auto* res = card->get_component<pack_res>()) res->init(id, k);
    }
}

void ButtonExhibit::normal(engine::SceneObject* tab) {
    if (tab) draw_tab_normal(*tab, strip_tabs(boothResW));
}

// The old tab must be redrawn before m_selectedType is overwritten, or two tabs would look
// selected. The tab's object name carries the item type, so "18" lists type 18, and a name that is
// no type leaves the cards as they are.
void ButtonExhibit::select(engine::SceneObject* tab) {
    if (!tab) return;
    if (m_selectedType && m_selectedType.get() != tab) normal(m_selectedType.get());
    draw_tab_selected(*tab, strip_tabs(boothResW));
    m_selectedType = tab->ref();
    const auto type = type_of_name(tab->name());
    if (!type) return;
    m_type = *type;
    // Keeps the strip's x but zeroes y and z before show_type() lays the cards out again.
    if (m_root) {
        const engine::Vec3 at = m_root->transform().local_position();
        m_root->transform().set_local_position({at.x, 0.0f, 0.0f});
    }
    show_type(m_type);
}

void ButtonExhibit::click(engine::SceneObject* button) {
    if (button && button->name() == "close")
        if (ShopManager* shop = ShopManager::_instance.get()) shop->closeMakeupGUI();
}

void ButtonExhibit::showRecharge() {
    if (engine::SceneObject* tab = object().find("select/8")) select(tab);
}

// ShopManager closes its pages without asking which one is open, so the camera is reset only if
// the strip was really showing. The tabs are destroyed because open_shop() makes new ones; the
// cards are given back for reuse.
void ButtonExhibit::close_shop() {
    if (object().active_self())
        if (CamRootControl* camera = CamRootControl::_instance.get()) camera->resetCam();
    object().set_active(false);
    give_back_cards(m_root.get());
    if (m_boothRoot)
        for (const auto& tab : m_boothRoot->children()) engine::destroy(tab.get());
}
