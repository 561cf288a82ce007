/*
 * Rebuilds a set of booth tabs from a template and switches single tabs between their normal and
 * selected look. make_booth_tabs empties the column, clones a tab for each booth it keeps and
 * gives back the one at the selected index; the two draw functions restyle a tab in place
 * afterwards. No state is held here: everything passes through the scene objects and the tab_style
 * handed in. A tab that lacks a component goes without that part of the styling.
 */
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

const engine::Color kGrey{168 / 255.0f, 169 / 255.0f, 171 / 255.0f, 1.0f};

}  // namespace

engine::SceneObject* make_booth_tabs(engine::SceneObject& column, const engine::SceneObject& tab_template,
                                     const booth_list& booths, int selected, bool clickable,
                                     const std::function<void(engine::SceneObject&)>& on_click,
                                     const tab_style& style) {
    // Every child goes, not just tabs, so nothing that must survive may be parented to the column.
    for (const auto& old : column.children()) engine::destroy(old.get());
    engine::SceneObject* chosen = nullptr;
    int made = 0;
    for (const sBoothTypes& booth : booths) {
        // Skipped before the count moves on, so no gap is left: with types 1, 2, 3 in review mode,
        // type 3 becomes tab 1, and `selected` must be counted the same way.
        if (booth.iType == 2 && game_data::_instance().m_review == 1) continue;
        engine::SceneObject& tab = engine::instantiate(tab_template, &column);
        // The default style puts tabs 0, 1 and 2 at y 10, -70 and -150.
        tab.transform().set_local_position(style.place(made));
        tab.transform().set_local_euler_angles(engine::Vec3(0.0f));
        tab.transform().set_local_scale(engine::Vec3(1.0f));
        // The callback is handed only the tab object, so the name is what carries the item type to
        // it.
        tab.set_name(std::to_string(booth.iType));
        tab.set_active(true);
        if (engine::SceneObject* label = tab.find("Label")) {
            if (auto* l = label->get_component<engine::UILabel>()) l->set_text(booth.sName);
        }
        if (auto* collider = tab.get_component<engine::UIBoxCollider>()) collider->set_enabled(clickable);
        if (auto* button = tab.get_component<engine::UIButton>()) button->click_callbacks.add(on_click);
        if (made == selected) {
            chosen = &tab;
            // Only the sprite changes here; draw_tab_selected is what turns the button and
            // collider off.
            if (auto* sprite = tab.get_component<engine::UISprite>()) sprite->set_sprite_name(style.selected);
        }
        ++made;
    }
    return chosen;
}

void draw_tab_normal(engine::SceneObject& tab, const tab_style& style) {
    if (auto* button = tab.get_component<engine::UIButton>()) {
        button->set_enabled(true);
        // The same sprite for all four states, so the picture stays the same whatever state the
        // button is in.
        button->set_state_sprites(style.normal, style.normal, style.normal, style.normal);
    }
    if (auto* sprite = tab.get_component<engine::UISprite>()) {
        sprite->set_enabled(true);
        sprite->set_sprite_name(style.normal);
    }
    if (auto* collider = tab.get_component<engine::UIBoxCollider>()) collider->set_enabled(true);
    if (engine::SceneObject* label = tab.find("Label")) {
        if (auto* l = label->get_component<engine::UILabel>()) {
            l->set_gradient(engine::Color{1, 1, 1, 1}, kGrey);
            if (style.normal_label) l->set_colour(*style.normal_label);
        }
    }
}

void draw_tab_selected(engine::SceneObject& tab, const tab_style& style) {
    if (auto* button = tab.get_component<engine::UIButton>()) button->set_enabled(false);
    if (auto* sprite = tab.get_component<engine::UISprite>()) sprite->set_sprite_name(style.selected);
    // Without a collider the chosen tab takes no further presses; draw_tab_normal turns it back
    // on.
    if (auto* collider = tab.get_component<engine::UIBoxCollider>()) collider->set_enabled(false);
    // The selected label is plain white where a style colours the others.
    if (!style.normal_label) return;
    if (engine::SceneObject* label = tab.find("Label")) {
        if (auto* l = label->get_component<engine::UILabel>()) {
            l->clear_gradient();
            l->set_colour(engine::Color{1, 1, 1, 1});
        }
    }
}
