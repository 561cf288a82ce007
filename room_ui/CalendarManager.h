#pragma once
// The calendar page: the month of the game date (its first day plus the game days played) as 42 day
// cells starting on a Sunday, today's cell marked, the month and year over them and three tip lines
// (a greeting, the days played, her affection). The room screen's calendar button opens it over the
// room screen; its close button brings the caller back.
//
//   CalendarManager   the scene singleton that opens and closes the page
//   CalendarPart      on the page: fills the cells and texts whenever the page shows
//   CalendarDaysData  on each day cell (added at run time): its date, its "date" label and "taday" mark
//
// Main thread only.

#include <vector>

#include "core/scene_singleton.h"
#include "engine/clock.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

class CalendarManager : public engine::Behaviour,
                        public scene_singleton<CalendarManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "CalendarManager";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    static constexpr int kCells = 42;

    engine::Ref<engine::SceneObject> m_calendarPage;
    engine::Ref<engine::SceneObject> m_callTarget;  // shown again on close

    // Hides and remembers the caller when one is given, shows the page and returns it.
    engine::SceneObject* OpenCalendarPage(engine::SceneObject* caller);
    // "close": the remembered caller (else the room screen, remembered from then on) comes back.
    void OnClick(engine::SceneObject* button);
    // The 42 dates of the grid of `in_month`'s month: the days of the week before its first day back to
    // a Sunday (a whole week when it begins on a Sunday), then the month and the days after it.
    [[nodiscard]] static std::vector<engine::DateTime> Days(const engine::DateTime& in_month);

    void awake() override { (void)claim_instance(); }
    void on_destroy() override { (void)release_instance(); }
};

class CalendarDaysData : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "CalendarDaysData";

    engine::DateTime m_date;

    // The day of the month in `font` on the "date" label; today's cell shows its mark and the
    // highlight tint, the others the plain tint.
    void SetDay(const engine::DateTime& date, engine::Color font, engine::Color today_tint,
                engine::Color day_tint);
};

class CalendarPart : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "CalendarPart";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> m_dyasObj;             // the 42 cells, in grid order
    engine::Ref<engine::UILabel> m_DateHub;                 // "<month>  <year>"
    engine::Ref<engine::SceneObject> m_Tips;                // the labels "Tips1", "Tips2", "Tips3"
    engine::Color m_month_font{0.353f, 0.227f, 0.204f, 1};  // a day of the month shown
    engine::Color m_other_font{0.68f, 0.64f, 0.64f, 1};     // a day of the month before or after
    engine::Color m_today_tint{1.0f, 0.82f, 0.88f, 1};      // today's cell
    engine::Color m_day_tint{1, 1, 1, 1};                   // every other cell

    std::vector<engine::Ref<CalendarDaysData>> _daysPool;
    engine::DateTime m_selectDT;      // its month is the one shown
    engine::DateTime m_GameDateTime;  // today in the game

    void on_enable() override;

  private:
    void fill_cells();
};
