/*
 * Blinks the colon by rewriting the label's own text, so no flag says whether the colon shows at
 * the moment. The two rewriting methods are registered by name because the repeating timers set in
 * start call them by name.
 */
#include "room_ui/LableBlinking.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"

void LableBlinking::describe(engine::Fields& f) {
    f.add("m_hour", &LableBlinking::m_hour);
    f.add("m_minute", &LableBlinking::m_minute);
}

void LableBlinking::describe_methods(engine::Methods& m) {
    m.add("HideColon", &LableBlinking::HideColon);
    m.add("ShowColon", &LableBlinking::ShowColon);
}

void LableBlinking::start() {
    invoke_repeating("HideColon", 0.5f, 1);
    invoke_repeating("ShowColon", 1, 1);
}

void LableBlinking::show_time(int hours, int minutes) {
    // At 15 hours the remainder is 3, so the hand turns to -90 degrees; the minutes play no part.
    if (m_hour) m_hour->set_local_euler_angles({0, 0, -float(hours % 12) * 30});
    if (m_minute) m_minute->set_local_euler_angles({0, 0, -float(minutes % 60) * 6});
}

void LableBlinking::HideColon() {
    auto* label = object().get_component<engine::UILabel>();
    if (!label) return;
    std::string text = label->text();
    std::replace(text.begin(), text.end(), ':', ' ');
    label->set_text(text);
}

void LableBlinking::ShowColon() {
    auto* label = object().get_component<engine::UILabel>();
    if (!label) return;
    std::string text = label->text();
    // Every space becomes a colon, so the label's text must hold no other spaces.
    std::replace(text.begin(), text.end(), ' ', ':');
    label->set_text(text);
}
