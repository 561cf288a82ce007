// The time texts of the clock, with the unit words of the data store's language tables.

#include <algorithm>

#include "core/game_data.h"
#include "core/timer.h"

namespace {

std::string two_digits(std::int64_t n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

}  // namespace

std::string timer::get_time_show(std::int64_t ms) {
    const std::int64_t s = std::max<std::int64_t>(ms, 0) / 1000;
    return two_digits(s / 3600) + ":" + two_digits(s % 3600 / 60) + ":" + two_digits(s % 60);
}

std::string timer::get_time_show_ex(std::int64_t ms) {
    const std::int64_t s = std::max<std::int64_t>(ms, 0) / 1000;
    const std::int64_t days = s / 86400;
    return std::to_string(days) + language_text("timer_day_1") + two_digits(s / 3600 - days * 24) +
           language_text("timer_hours_1") + two_digits(s % 3600 / 60) + language_text("timer_min_1") +
           two_digits(s % 60) + language_text("timer_sec_1");
}

std::string timer::get_show_time(std::int64_t ms) {
    const std::int64_t s = std::max<std::int64_t>(ms, 0) / 1000;
    if (s >= 691'200) return "7" + language_text("timer_day_1") + language_text("timer_qian_1");
    if (s >= 86'400)
        return std::to_string(s / 86400) + language_text("timer_day_1") + language_text("timer_qian_1");
    if (s / 3600 > 0)
        return std::to_string(s / 3600) + language_text("timer_hours_1") + language_text("timer_qian_1");
    if (s % 3600 / 60 > 0)
        return std::to_string(s % 3600 / 60) + language_text("transport_ship_gui_min_1") +
               language_text("timer_qian_1");
    return language_text("timer_ganggang_1");
}
