/*
 * Shows the packs of the item table as cards and passes the chosen one to top_up. The ways to open
 * it meet in open_over, which hides the caller, shows m_gui and lists the packs anew. Cards and
 * the "close" button share one handler, click, which tells them apart by object name.
 */
#include "shop/recharge_list.h"

#include <charconv>
#include <string>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/table_rows.h"
#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "shop/top_up.h"

namespace {

constexpr const char* kCardTemplate = "ui/recharge_card";

// A card template may leave out a child or its label; that text is then skipped.
void set_label(engine::SceneObject& card, const char* child, const std::string& text) {
    if (engine::SceneObject* o = card.find(child)) {
        if (auto* label = o->get_component<engine::UILabel>()) label->set_text(text);
    }
}

}  // namespace

void recharge_list::describe(engine::Fields& f) {
    f.add("m_gui", &recharge_list::m_gui);
    f.add("m_grid", &recharge_list::m_grid);
    f.add("m_balance", &recharge_list::m_balance);
}

void recharge_list::describe_methods(engine::Methods& m) {
    m.add("open", &recharge_list::open);
    m.add("click", &recharge_list::click);
}

void recharge_list::awake() {
    (void)claim_instance();
}

void recharge_list::on_destroy() {
    (void)release_instance();
}

void recharge_list::open() {
    // Hides nothing, and a caller remembered from an opening that is not closed yet stays
    // remembered.
    open_over(nullptr);
}

void recharge_list::open_over(engine::SceneObject* caller) {
    // Tested before the caller is touched, so a missing page never leaves the screen empty.
    if (!m_gui) return;
    bool holds_page = false;  // a caller above the page stays, or the page would hide with it
    // Walks from this object up to the root. With the page under "ui_root", the caller "ui_root"
    // is found and stays active, while its child "hud" is not found and gets hidden.
    for (const engine::SceneObject* o = &object(); o; o = o->parent()) holds_page |= o == caller;
    if (caller && !holds_page) {
        caller->set_active(false);
        m_caller = caller->ref();
    }
    m_gui->set_active(true);
    list_packs();
}

engine::SceneObject* recharge_list::open_page(engine::SceneObject* caller) {
    recharge_list* page = _instance.get();
    if (!page && caller) {
        // The new page goes under the topmost object, so that hiding a caller further down does
        // not hide the page too.
        engine::SceneObject* root = caller;
        while (root->parent()) root = root->parent();
        const auto page_template = engine::Resources::load<engine::Prefab>(kTemplate);
        if (!page_template) {
            engine::log_errorf("recharge_list: no template \"{}\"", kTemplate);
            return nullptr;
        }
        page = engine::instantiate(*page_template, root).get_component<recharge_list>();
    }
    // Also covers a template whose top object has no recharge_list component.
    if (!page || !page->m_gui) return nullptr;
    page->open_over(caller);
    return page->m_gui.get();
}

void recharge_list::list_packs() {
    if (!m_grid) return;
    // The old cards go first, so reopening does not double the list; if the template or the id
    // list is missing, the grid stays empty.
    for (const auto& child : m_grid->object().children()) engine::destroy(child.get());
    const auto card_template = engine::Resources::load<engine::Prefab>(kCardTemplate);
    const std::vector<int>* ids = game_data::_instance().get_itemList(8);
    if (!card_template || !ids) return;
    for (int id : *ids) {
        const auto row = game_data::_instance().get_t_item(id);
        if (!row || row->type_ex != 1) continue;  // the coin exchange is no pack
        engine::SceneObject& card = engine::instantiate(*card_template, &m_grid->object());
        // The name carries the item id to click, which parses it back into a number.
        card.set_name(std::to_string(id));
        set_label(card, "name", row->name);
        set_label(card, "diamonds", row->value_0);
        set_label(card, "price", "¥" + row->value_1);
        if (auto* button = card.get_component<engine::UIButton>()) {
            button->click_callbacks.add(
                [self = engine::Ref<recharge_list>(this)](engine::SceneObject& pressed) {
                    if (self) self->click(&pressed);
                });
        }
    }
    m_grid->set_reposition_now(true);
}

void recharge_list::click(engine::SceneObject* button) {
    if (!button) return;
    if (button->name() == "close") {
        if (m_gui) m_gui->set_active(false);
        if (m_caller) m_caller->set_active(true);
        // Forgotten once shown, so a later open() and close does not bring this caller back.
        m_caller.reset();
        return;
    }
    int id = 0;
    const std::string& name = button->name();
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be a number: "80003" is looked up, while "80003x" stops at the x and is
    // ignored.
    if (ec == std::errc() && end == name.data() + name.size()) top_up(game_data::_instance().get_t_item(id));
}

void recharge_list::update() {
    // Read on each update while the page is shown, so a credit appears without any message to this
    // page.
    if (m_balance && m_gui && m_gui->active_self())
        m_balance->set_text(std::to_string(game_player::_instance().get_dia()));
}
