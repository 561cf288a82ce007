/*
 * Opening the page swaps it with its caller, and closing swaps them back. When the page becomes
 * enabled, CalendarPart reads the game date afresh, asks CalendarManager for the 42 dates around
 * it and hands them to the cells by position, so the order of the cell objects decides where a
 * date appears. The cell components are created on the first showing and reused afterwards.
 */
#include "room_ui/CalendarManager.h"

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/text_format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/game_date.h"

namespace {

// One day is 86,400 seconds of 10,000,000 ticks, so a tick is 100 nanoseconds.
constexpr std::int64_t kTicksPerDay = 864'000'000'000;

void set_text(engine::SceneObject* object, const std::string& text) {
    if (auto* label = object ? object->get_component<engine::UILabel>() : nullptr) label->set_text(text);
}

// The time of day is ignored, so two moments on one date count as equal.
bool same_day(const engine::DateTime& a, const engine::DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

void CalendarManager::describe(engine::Fields& f) {
    f.add("m_calendarPage", &CalendarManager::m_calendarPage);
    f.add("m_callTarget", &CalendarManager::m_callTarget);
}

void CalendarManager::describe_methods(engine::Methods& m) {
    m.add("OnClick", &CalendarManager::OnClick);
}

engine::SceneObject* CalendarManager::OpenCalendarPage(engine::SceneObject* caller) {
    if (caller) {
        m_callTarget = caller->ref();
        caller->set_active(false);
    }
    if (!m_calendarPage) return nullptr;
    m_calendarPage->set_active(true);
    return m_calendarPage.get();
}

void CalendarManager::OnClick(engine::SceneObject* button) {
    if (!button || button->name() != "close") return;
    if (!m_callTarget) {
        if (TrainMainPage* room = TrainMainPage::_instance.get()) m_callTarget = room->m_gui;
    }
    if (m_callTarget) m_callTarget->set_active(true);
    if (m_calendarPage) m_calendarPage->set_active(false);
}

std::vector<engine::DateTime> CalendarManager::Days(const engine::DateTime& in_month) {
    const engine::DateTime first = engine::DateTime::make(in_month.year, in_month.month, 1);
    // For April 2026, which begins on a Wednesday, this is 3 and the grid starts on 29 March.
    // March 2026 begins on a Sunday, so it is 7 and the grid starts on 22 February. At most 7
    // leading days plus 31 days of the month make 38, so the whole month fits into the 42 cells.
    const int before = first.day_of_week == 0 ? 7 : first.day_of_week;  // Sunday counts as 7
    std::vector<engine::DateTime> days;
    days.reserve(kCells);
    for (int i = 0; i < kCells; ++i)
        days.push_back(engine::DateTime::from_ticks(first.ticks() + kTicksPerDay * (i - before)));
    return days;
}

void CalendarDaysData::SetDay(const engine::DateTime& date, engine::Color font, engine::Color today_tint,
                              engine::Color day_tint) {
    m_date = date;
    if (auto* label =
            object().find("date") ? object().find("date")->get_component<engine::UILabel>() : nullptr) {
        label->set_text(std::to_string(date.day));
        label->set_colour(font);
    }
    // Today is read from the game date here, independently of the month shown or the font colour
    // passed in.
    const bool today = same_day(date, game_date_today());
    if (engine::SceneObject* mark = object().find("taday")) mark->set_active(today);
    if (auto* sprite = object().get_component<engine::UISprite>())
        sprite->set_colour(today ? today_tint : day_tint);
}

void CalendarPart::describe(engine::Fields& f) {
    f.add("m_dyasObj", &CalendarPart::m_dyasObj);
    f.add("m_DateHub", &CalendarPart::m_DateHub);
    f.add("m_Tips", &CalendarPart::m_Tips);
    f.add("m_month_font", &CalendarPart::m_month_font);
    f.add("m_other_font", &CalendarPart::m_other_font);
    f.add("m_today_tint", &CalendarPart::m_today_tint);
    f.add("m_day_tint", &CalendarPart::m_day_tint);
}

void CalendarPart::on_enable() {
    m_selectDT = m_GameDateTime = game_date_today();
    // The pool is filled once, because a second pass would add another CalendarDaysData to every
    // cell.
    if (_daysPool.empty() && m_dyasObj) {
        for (const auto& cell : m_dyasObj->children())
            _daysPool.emplace_back(&cell->add_component<CalendarDaysData>());
    }
    fill_cells();
    if (m_DateHub) {
        m_DateHub->set_text(fmt::format(
            "{}  {}", language_text("data_Month" + std::to_string(m_selectDT.month)), m_selectDT.year));
    }
    // The tips come last, so a page without them still has its cells and heading filled.
    if (!m_Tips) return;
    set_text(m_Tips->find("Tips1"), language_text("data_schedule1"));
    set_text(m_Tips->find("Tips2"),
             fill_places(language_text("data_schedule2"), {std::to_string(game_days_played())}));
    set_text(m_Tips->find("Tips3"),
             fill_places(language_text("data_schedule3"),
                         {std::to_string(game_player::_instance().GetGoodFeelingValue())}));
}

void CalendarPart::fill_cells() {
    const std::vector<engine::DateTime> days = CalendarManager::Days(m_GameDateTime);
    // Both sizes bound the loop: with fewer cells the later dates are dropped, and cells beyond
    // the 42 dates are left untouched.
    for (std::size_t i = 0; i < _daysPool.size() && i < days.size(); ++i) {
        if (!_daysPool[i]) continue;
        // Comparing the month number without the year is enough, since 42 consecutive days cannot
        // reach the same month of another year.
        const bool shown_month = days[i].month == m_selectDT.month;
        _daysPool[i]->SetDay(days[i], shown_month ? m_month_font : m_other_font, m_today_tint, m_day_tint);
    }
}
