#include "shop/grid_page.h"

#include <charconv>

#include "core/UIManager.h"
#include "core/sys.h"
#include "engine/files/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "shop/shop_layout.h"

float view_width() {
    const sys* hub = sys::_instance.get();
    return hub && hub->m_phoneViewWid > 0 ? hub->m_phoneViewWid : 1280.0f / 720.0f * 960.0f;
}

int screen_ratio() {
    const UIManager* ui = UIManager::_instance.get();
    return ui ? ui->ScreenRatio() : 0;
}

void apply_layout(const grid_layout& g, engine::SceneObject* root, engine::SceneObject* drag) {
    if (root) {
        const engine::Vec3 at = root->transform().local_position();
        root->transform().set_local_position({g.root_x, at.y, at.z});
        if (auto* panel = root->get_component<engine::UIPanel>()) {
            panel->set_clip_offset({g.clip_x, 0.0f});
            panel->set_clip_region(g.rect);
        }
    }
    if (!drag) return;
    if (g.moves_drag_area) {
        const float y = root ? root->transform().local_position().y : drag->transform().local_position().y;
        drag->transform().set_local_position({g.drag_x, y, drag->transform().local_position().z});
    }
    if (auto* sprite = drag->get_component<engine::UISprite>()) sprite->set_size(g.drag_width, g.drag_height);
    if (auto* collider = drag->get_component<engine::UIBoxCollider>())
        collider->set_size({g.collider_size.x, g.collider_size.y, 0.0f});
}

void card_entrance(engine::SceneObject& card, engine::Vec3 place, float delay) {
    sys::add_pos_anim(card, 0.6f, place + engine::Vec3(0, 100, 0), place, delay);
    sys::add_alpha_anim(card, 0.6f, 0, 1, delay);
}

void play_page_sound(engine::Behaviour& page) {
    (void)page.start_task(sys::DelayFunc(0.2f, [] {
        if (sys* hub = sys::_instance.get()) hub->play_sound("sound/Others/Page Jump-1");
        engine::Resources::unload_unused();
    }));
}

std::optional<int> type_of_name(const std::string& name) {
    int n = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return n;
}
