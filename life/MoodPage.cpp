/*
 * Shows the day manager's mood on a panel laid over whatever opened it, and gives the screen back
 * on closing. OpenCalendarPage hides and remembers its caller, fills the labels and only then
 * shows the panel; OnClick undoes this through m_callTarget. The mood is read once per opening, so
 * a change while the panel is up does not show.
 */
#include "life/MoodPage.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/text_format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "life/CollectScript.h"
#include "life/ManagerCtrl.h"
#include "life/day_neighbours.h"

namespace {}  // namespace

void MoodPage::describe(engine::Fields& f) {
    f.add("m_calendarPage", &MoodPage::m_calendarPage);
    f.add("m_face", &MoodPage::m_face);
    f.add("m_value", &MoodPage::m_value);
    f.add("m_state", &MoodPage::m_state);
    f.add("m_earning", &MoodPage::m_earning);
}

void MoodPage::describe_methods(engine::Methods& m) {
    m.add("OnClick", &MoodPage::OnClick);
}

engine::SceneObject* MoodPage::OpenCalendarPage(engine::SceneObject* caller) {
    if (caller) {
        m_callTarget = caller->ref();
        caller->set_active(false);
    }
    show_mood();
    if (m_calendarPage) m_calendarPage->set_active(true);
    return m_calendarPage.get();
}

void MoodPage::show_mood() {
    const ManagerCtrl* day = ManagerCtrl::_instance.get();
    // Without a day manager the page shows the middling 5. The clamp keeps the sprite and text
    // names below within their numbered sets.
    const int mood = std::clamp(day ? day->mood_num : 5, 1, 10);
    if (m_face) m_face->set_sprite_name("xqzs_ic00" + std::to_string(mood));
    if (m_value) m_value->set_text(fill_places(language_text("mood_value"), {std::to_string(mood)}));
    // Two moods share one state text: 1 and 2 give state 1, 7 gives (7 + 1) / 2 = 4, 9 and 10 give
    // 5.
    if (m_state) m_state->set_text(language_text("mood_state_" + std::to_string((mood + 1) / 2)));
    if (m_earning) {
        m_earning->set_text(fill_places(language_text("mood_earning"),
                                        {fmt::format("{:g}", CollectScript::GetMoodMagnification(mood))}));
    }
}

void MoodPage::OnClick(engine::SceneObject* button) {
    if (!button || button->name() != "close") return;
    if (m_callTarget) {
        m_callTarget->set_active(true);
    } else if (day_room_screen* room = day_neighbours::room_screen.get()) {
        room->show_main_panel(true);
    }
    if (m_calendarPage) m_calendarPage->set_active(false);
}
