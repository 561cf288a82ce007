/*
 * Two bus messages drive one column of bubbles: one adds a bubble and restarts the hide timer, the
 * other empties the column. The panel joins the bus before it first hides, because a message is
 * what switches it on again. An addition drops, moves and fades the older entries of m_lists
 * before the new bubble is appended.
 */
#include "director/speak_show_gui.h"

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/sys.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"

namespace {

engine::UILabel* label_of(engine::SceneObject& bubble, const char* name) {
    engine::SceneObject* child = bubble.find_child(name);
    return child ? child->get_component<engine::UILabel>() : nullptr;
}

float alpha_of(engine::SceneObject& object) {
    const engine::UIRect* rect = engine::TweenAlpha::target_of(object);
    return rect ? rect->alpha() : 1.0f;
}

}  // namespace

void speak_show_gui::describe(engine::Fields& f) {
    f.add("m_add_height", &speak_show_gui::m_add_height);
}

void speak_show_gui::start() {
    cmessage_center::join(this);
    object().set_active(false);
}

void speak_show_gui::on_destroy() {
    cmessage_center::leave(this);
}

void speak_show_gui::message(const std::shared_ptr<s_message>& m) {
    if (m->m_type == "show_speak_text") {
        if (m->m_string.size() < 3) {
            engine::log_errorf("speak_show_gui: a bubble needs its type, name and text; it has {} arguments",
                               m->m_string.size());
            return;
        }
        object().set_active(true);
        add_speak_text(m->m_string[0], m->m_string[1], m->m_string[2]);
        // Each bubble takes a new number, and its timer hides the panel only while that number is
        // still the latest. With the first two bubbles at 0 and 5 seconds, the timer at 8 finds 2
        // instead of its 1 and does nothing; the one at 13 hides the panel.
        const int shown_for = ++m_shown_for;
        engine::Ref<speak_show_gui> self(this);
        (void)start_task(sys::DelayFunc(kShownSeconds, [self, shown_for] {
            speak_show_gui* panel = self.get();
            if (panel && panel->m_shown_for == shown_for) panel->object().set_active(false);
        }));
    } else if (m->m_type == sys::kLoadSceneKey) {
        for (const auto& bubble : m_lists) {
            if (bubble) engine::destroy(bubble.get());
        }
        m_lists.clear();
        object().set_active(false);
    }
}

void speak_show_gui::add_speak_text(const std::string& type, const std::string& name,
                                    const std::string& text) {
    const auto made_from = game_data::_instance().get_object_res<engine::Prefab>("ui/speak_text_" + type);
    if (!made_from) {
        engine::log_errorf("speak_show_gui: no bubble template \"ui/speak_text_{}\"", type);
        return;
    }
    engine::SceneObject& bubble = engine::instantiate(*made_from, &object());
    bubble.set_active(true);
    bubble.transform().set_local_scale(engine::Vec3(0.1f));
    bubble.transform().set_local_rotation(engine::Quat(1, 0, 0, 0));
    if (engine::UILabel* label = label_of(bubble, "name")) label->set_text(name);
    engine::UILabel* body = label_of(bubble, "text");
    engine::Vec2 size{0, 0};
    // The text is set before it is measured, as its size places this bubble and moves the older
    // ones. Without the label both use zero.
    if (body) {
        body->set_text(text);
        size = body->printed_size();
    }
    if (engine::SceneObject* back = bubble.find_child("back")) {
        if (auto* sprite = back->get_component<engine::UISprite>()) sprite->make_pixel_perfect();
    }
    // A text 100 wide puts a type "1" bubble at x 130; a wider one starts further left.
    bubble.transform().set_local_position(type == "1" ? engine::Vec3(230 - size.x, 0, 0)
                                                      : engine::Vec3(-280, 0, 0));
    // Dropping the oldest before the append keeps the limit: seven become six, then seven again.
    if (m_lists.size() >= kMaxBubbles) {
        if (m_lists.front()) engine::destroy(m_lists.front().get());
        m_lists.erase(m_lists.begin());
    }
    sys::add_scale_anim(bubble, 0.3f, 0.1f, 1, 0);
    for (const auto& older : m_lists) {
        if (!older) continue;
        sys::add_pos_anim_to(*older, 0.3f, {0, -75 - size.y, 0}, 0);
        // Starting from the present alpha makes the fades add up: 1, 0.75, 0.5.
        const float was = alpha_of(*older);
        sys::add_alpha_anim(*older, 0.3f, was, was - 0.25f, 0);
    }
    m_lists.emplace_back(&bubble);
}
