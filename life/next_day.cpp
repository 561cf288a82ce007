/*
 * Turns one bus message into two delayed calls, made by the names that describe_methods registers,
 * which switch the component's own object on and off.
 */
#include "life/next_day.h"

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"

void next_day::describe(engine::Fields& f) {
    f.add("m_common_root", &next_day::m_common_root);
    f.add("m_text", &next_day::m_text);
}

void next_day::describe_methods(engine::Methods& m) {
    m.add("show_gui", &next_day::show_gui);
    m.add("hide_gui", &next_day::hide_gui);
    m.add("show_common_root", &next_day::show_common_root);
}

void next_day::start() {
    cmessage_center::join(this);
    if (m_text) m_text->set_text(language_text(kBannerText));
    hide_gui();
}

void next_day::on_destroy() {
    cmessage_center::leave(this);
}

void next_day::message(const std::shared_ptr<s_message>& message) {
    if (message->m_type != "show_nextDay_gui") return;
    // Both delays count from the message, so the banner stays up for 2.5 - 0.5 = 2 s.
    invoke("show_gui", 0.5f);
    invoke("hide_gui", 2.5f);
}

void next_day::show_common_root() {
    invoke("hide_gui", 1);
}

void next_day::show_gui() {
    object().set_active(true);
    if (auto* fade = object().get_component<engine::TweenAlpha>()) {
        // Rewound first, so that a banner shown on a later day fades in from the start again.
        fade->reset_to_beginning();
        fade->play_forward();
    }
}

void next_day::hide_gui() {
    object().set_active(false);
}
