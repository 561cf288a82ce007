#include "life/StartGiftSharePage.h"

#include <optional>
#include <string>

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/files/resources.h"
#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/texture.h"
#include "life/ManagerCtrl.h"
#include "life/day_keys.h"

namespace {

struct product {
    std::string icon;  // under "ui/icon/"
    std::string name;
};

// What a produced id shows: its recipe row when it has one, else its item row.
std::optional<product> product_of(int id) {
    game_data& data = game_data::_instance();
    if (const auto recipe = data.get_t_compose(id))
        return product{std::to_string(recipe->id), language_text(recipe->key)};
    if (const auto item = data.get_t_item(id)) return product{item->icon, item->name};
    return std::nullopt;
}

}  // namespace

void StartGiftSharePage::describe(engine::Fields& f) {
    f.add("m_pack_res", &StartGiftSharePage::m_pack_res);
    f.add("m_root", &StartGiftSharePage::m_root);
}

void StartGiftSharePage::describe_methods(engine::Methods& m) {
    m.add("OnClick", &StartGiftSharePage::OnClick);
}

void StartGiftSharePage::on_enable() {
    // Nothing to hand over (or an id that names nothing): the page gives the day back at once.
    if (!hand_over(this)) close();
}

bool StartGiftSharePage::hand_over(StartGiftSharePage* page) {
    engine::PrefStore& store = engine::prefs();
    if (!store.has_key(day_keys::produce)) return false;
    const int id = store.get_int(day_keys::produce);
    // The stock, the save document and the key change together: a kill leaves the item either still
    // to come or handed over, never both.
    engine::PrefBatch hand_over(store);
    const bool granted = page ? page->show_type(id) : product_of(id).has_value();
    if (!granted) {
        engine::log_errorf("StartGiftSharePage: the produced item {} is no item; nothing is handed over", id);
    } else if (!page) {
        game_player::_instance().add_item(id, 1);
    }
    if (granted) game_player::_instance().write_save_document();
    store.delete_key(day_keys::produce);
    if (granted) engine::logf("StartGiftSharePage: she handed over item {}", id);
    return granted;
}

bool StartGiftSharePage::show_type(int id) {
    const std::optional<product> made = product_of(id);
    if (!made) return false;
    if (engine::SceneObject* card = m_pack_res.get()) {
        card->set_active(true);
        if (auto* picture = card->get_component<engine::UITexture>())
            picture->set_main_texture(engine::Resources::load<engine::Texture>("ui/icon/" + made->icon));
        if (engine::SceneObject* label = card->find("Sprite/Label")) {
            if (auto* text = label->get_component<engine::UILabel>()) text->set_text(made->name);
        }
    }
    game_player::_instance().add_item(id, 1);
    return true;
}

void StartGiftSharePage::OnClick(engine::SceneObject* button) {
    if (button && button->name() == "ok") close();
}

void StartGiftSharePage::close() {
    engine::destroy(&object());
    if (ManagerCtrl* day = ManagerCtrl::_instance.get()) day->StartGame();
}
