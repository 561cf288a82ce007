/*
 * Opens one of five popups at a time and, from an item card inside one, a detail box (buy_gui)
 * that takes the popup's place. select maps a button name to a popup number and hands the opened
 * popup to TrainMainPage. click closes things or resolves the card under the button to an item or
 * a recipe, which OpenDialog then displays. now_open_gui links the two: OpenDialog hides that
 * popup and "closeBuyBox" shows it again.
 */
#include "room_ui/HoldingPageManager.h"

#include <charconv>
#include <string>

#include "core/chapter_rules.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/item_icon.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture.h"
#include "room_ui/TrainMainPage.h"

namespace {

// Reads a leading number: "12a" gives 12, while empty text, text with no leading digits or a value
// too large for int gives 0.
int to_int(const std::string& text) {
    int v = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() ? v : 0;
}

void set_label(engine::SceneObject* root, const char* path, const std::string& text) {
    engine::SceneObject* o = root ? root->find(path) : nullptr;
    if (auto* label = o ? o->get_component<engine::UILabel>() : nullptr) label->set_text(text);
}

// The lock flag of an item card (the shop's pack_res), read by name so the room needs no shop; a
// card without one counts as unlocked.
bool card_is_locked(const engine::SceneObject& card) {
    const engine::Component* c = card.get_component("pack_res");
    const engine::Field* f = c ? c->type().fields.find("m_isLock") : nullptr;
    // The value comes back as an untyped pointer, so the field must be shown to be a single bool
    // before the cast.
    if (!f || f->is_list || f->element.kind != engine::FieldKind::Bool) return false;
    return *static_cast<const bool*>(f->value_in(*c));
}

}  // namespace

void HoldingPageManager::describe(engine::Fields& f) {
    f.add("select_gui", &HoldingPageManager::select_gui);
    f.add("memories_gui", &HoldingPageManager::memories_gui);
    f.add("album_gui", &HoldingPageManager::album_gui);
    f.add("showroom_gui", &HoldingPageManager::showroom_gui);
    f.add("gift_gui", &HoldingPageManager::gift_gui);
    f.add("buy_gui", &HoldingPageManager::buy_gui);
}

void HoldingPageManager::describe_methods(engine::Methods& m) {
    m.add("select", &HoldingPageManager::select);
    m.add("click", &HoldingPageManager::click);
    m.add("CloseAllGui", &HoldingPageManager::CloseAllGui);
}

void HoldingPageManager::awake() {
    (void)claim_instance();
}

void HoldingPageManager::on_destroy() {
    (void)release_instance();
}

// Null means either an unknown number or a popup that is not assigned; callers treat both alike.
engine::SceneObject* HoldingPageManager::popup(int kind) const {
    switch (HoldingPopup(kind)) {
        case HoldingPopup::select:
            return select_gui.get();
        case HoldingPopup::memories:
            return memories_gui.get();
        case HoldingPopup::album:
            return album_gui.get();
        case HoldingPopup::showroom:
            return showroom_gui.get();
        case HoldingPopup::gift:
            return gift_gui.get();
    }
    return nullptr;
}

engine::Ref<engine::SceneObject> HoldingPageManager::OpenHoldingPopup(int popupType,
                                                                      engine::SceneObject* caller) {
    if (caller) {
        current_gui = caller->ref();
        caller->set_active(false);
    }
    // An out-of-range number, such as -1 or 5, changes no popup and returns the one already
    // recorded, though the caller has been hidden by then.
    if (popupType < 0 || popupType > 4) return now_open_gui;
    CloseAllGui();
    engine::SceneObject* chosen = popup(popupType);
    if (chosen) chosen->set_active(true);
    now_open_gui = chosen ? chosen->ref() : engine::Ref<engine::SceneObject>();
    return now_open_gui;
}

// Leaves buy_gui and now_open_gui alone; it only hides the five popups.
void HoldingPageManager::CloseAllGui() {
    for (int kind = 0; kind <= 4; ++kind) {
        if (engine::SceneObject* p = popup(kind)) p->set_active(false);
    }
}

void HoldingPageManager::select(engine::SceneObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    int kind = -1;
    if (name == "select") kind = 0;
    if (name == "memories_gui") kind = 1;
    if (name == "album_gui") kind = 2;
    if (name == "showroom_gui") kind = 3;
    if (name == "gift_gui") kind = 4;
    // A button with any other name is ignored before anything is hidden.
    if (kind < 0) return;
    engine::Ref<engine::SceneObject> opened = OpenHoldingPopup(kind, button);
    if (TrainMainPage* page = TrainMainPage::_instance.get()) page->m_OpenGui = opened;
}

void HoldingPageManager::click(engine::SceneObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    if (name == "close") {
        CloseAllGui();
        if (TrainMainPage* page = TrainMainPage::_instance.get(); page && page->m_gui)
            page->m_gui->set_active(true);
        return;
    }
    if (name == "closeBuyBox") {
        if (buy_gui) buy_gui->set_active(false);
        // Undoes the hiding at the end of OpenDialog, so the player returns to the popup the card
        // was in.
        if (now_open_gui) now_open_gui->set_active(true);
        return;
    }
    // Any other button is taken to sit directly on a card whose object name is the id, so cards
    // must be named by number.
    engine::SceneObject* parent = button->parent();
    if (!parent) return;
    engine::SceneObject& card = *parent;
    game_data& data = game_data::_instance();
    const int id = to_int(card.name());
    // Items are tried before recipes, so an id present in both tables opens as the item.
    if (const auto item = data.get_t_item(id)) {
        OpenDialog(*item, card_is_locked(card));
        return;
    }
    const auto recipe = data.get_t_compose(id);
    if (!recipe) return;
    // A recipe is dressed up as an item so that OpenDialog needs one path only. For recipe 1203
    // the icon becomes "1203"; text keeps the raw key for the explanation lookup, while name and
    // value_2 are already translated.
    s_t_item composed;
    composed.id = recipe->id;
    composed.icon = std::to_string(recipe->id);
    composed.text = recipe->key;
    composed.name = language_text(recipe->key);
    composed.value_2 = language_text(recipe->luckType);
    OpenDialog(composed, card_is_locked(card));
}

void HoldingPageManager::OpenDialog(const s_t_item& item, bool islock) {
    engine::SceneObject* box = buy_gui.get();
    if (!box) return;
    // Hidden while its contents change and shown again once they are all set.
    box->set_active(false);
    // Written for both cases; the locked branch below replaces it with the unlock prompt.
    set_label(box, "des", item.name);
    engine::SceneObject* lock = box->find("lock");
    engine::SceneObject* bg = box->find("lock/Bg");
    auto* bg_sprite = bg ? bg->get_component<engine::UISprite>() : nullptr;
    engine::SceneObject* icon_object = box->find("icon");
    auto* icon = icon_object ? icon_object->get_component<engine::UITexture>() : nullptr;
    engine::SceneObject* padlock = box->find("lock/lockl");
    if (islock) {
        if (bg_sprite) bg_sprite->set_sprite_name("qmv_ui_047");
        if (padlock) padlock->set_active(true);
        if (lock) lock->set_active(true);
        set_label(box, "des", language_text("label_confirmToUnlock02"));
        set_label(box, "des_2", language_text("label_confirmToUnlock02"));
        // For a composed recipe this is the translated luckType, put into value_2 by click.
        set_label(box, "lock/Label", item.value_2);
        if (icon) icon->set_main_texture(builtin_icon("Lock"));
    } else {
        if (bg_sprite) bg_sprite->set_sprite_name("qmv_ui_001");
        if (padlock) padlock->set_active(false);
        // The second line is left with the item's explanation, which is what a player wants to read.
        set_label(box, "des_2", game_data::_instance().get_explain_language(item.text).value_or(""));
        if (icon) icon->set_main_texture(item_icon(item));
    }
    box->set_active(true);
    if (now_open_gui) now_open_gui->set_active(false);
}

// Locked means the chapter conditions are not met; without a main page the level is taken as 0.
bool HoldingPageManager::MemoryIslock(const s_t_memory& row) {
    const TrainMainPage* page = TrainMainPage::_instance.get();
    return !chapter_conditions_met(row, page ? page->GetNowLever() : 0);
}
