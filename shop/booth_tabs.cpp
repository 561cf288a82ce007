#include "shop/booth_tabs.h"

#include "core/game_data.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

constexpr const char* kSelected = "qmv_ui_026";
constexpr const char* kNormal = "qmv_ui_027";
const engine::Color kGrey{168 / 255.0f, 169 / 255.0f, 171 / 255.0f, 1.0f};

}  // namespace

engine::SceneObject* make_booth_tabs(engine::SceneObject& column, const engine::SceneObject& tab_template,
                                     const booth_list& booths, int selected, bool clickable,
                                     const std::function<void(engine::SceneObject&)>& on_click) {
    for (const auto& old : column.children()) engine::destroy(old.get());
    engine::SceneObject* chosen = nullptr;
    int made = 0;
    for (const sBoothTypes& booth : booths) {
        if (booth.iType == 2 && game_data::_instance().m_review == 1) continue;
        engine::SceneObject& tab = engine::instantiate(tab_template, &column);
        tab.transform().set_local_position({0.0f, 10.0f - 80.0f * float(made), 0.0f});
        tab.transform().set_local_euler_angles(engine::Vec3(0.0f));
        tab.transform().set_local_scale(engine::Vec3(1.0f));
        tab.set_name(std::to_string(booth.iType));
        tab.set_active(true);
        if (engine::SceneObject* label = tab.find("Label")) {
            if (auto* l = label->get_component<engine::UILabel>()) l->set_text(booth.sName);
        }
        if (auto* collider = tab.get_component<engine::UIBoxCollider>()) collider->set_enabled(clickable);
        if (auto* button = tab.get_component<engine::UIButton>()) button->click_callbacks.add(on_click);
        if (made == selected) {
            chosen = &tab;
            if (auto* sprite = tab.get_component<engine::UISprite>()) sprite->set_sprite_name(kSelected);
        }
        ++made;
    }
    return chosen;
}

void draw_tab_normal(engine::SceneObject& tab) {
    if (auto* button = tab.get_component<engine::UIButton>()) {
        button->set_enabled(true);
        button->set_state_sprites(kNormal, kNormal, kNormal, kNormal);
    }
    if (auto* sprite = tab.get_component<engine::UISprite>()) {
        sprite->set_enabled(true);
        sprite->set_sprite_name(kNormal);
    }
    if (auto* collider = tab.get_component<engine::UIBoxCollider>()) collider->set_enabled(true);
    if (engine::SceneObject* label = tab.find("Label")) {
        if (auto* l = label->get_component<engine::UILabel>()) l->set_gradient(engine::Color(1, 1, 1, 1), kGrey);
    }
}

void draw_tab_selected(engine::SceneObject& tab) {
    if (auto* button = tab.get_component<engine::UIButton>()) button->set_enabled(false);
    if (auto* sprite = tab.get_component<engine::UISprite>()) sprite->set_sprite_name(kSelected);
    if (auto* collider = tab.get_component<engine::UIBoxCollider>()) collider->set_enabled(false);
}
