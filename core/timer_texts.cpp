// The time texts of the clock, with the unit words of the data store's language tables.

#include <algorithm>

#include "core/game_data.h"
#include "core/timer.h"

namespace {

std::string two_digits(std::int64_t n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

std::string word(const std::string& key) {
    return game_data::_instance().get_t_language(key).value_or("");
}

}  // namespace

std::string timer::get_time_show(std::int64_t ms) {
    const std::int64_t s = std::max<std::int64_t>(ms, 0) / 1000;
    return two_digits(s / 3600) + ":" + two_digits(s % 3600 / 60) + ":" + two_digits(s % 60);
}

std::string timer::get_time_show_ex(std::int64_t ms) {
    const std::int64_t s = std::max<std::int64_t>(ms, 0) / 1000;
    const std::int64_t days = s / 86400;
    return std::to_string(days) + word("timer_day_1") + two_digits(s / 3600 - days * 24) +
           word("timer_hours_1") + two_digits(s % 3600 / 60) + word("timer_min_1") + two_digits(s % 60) +
           word("timer_sec_1");
}

std::string timer::get_show_time(std::int64_t ms) {
    const std::int64_t s = std::max<std::int64_t>(ms, 0) / 1000;
    if (s >= 691'200) return "7" + word("timer_day_1") + word("timer_qian_1");
    if (s >= 86'400) return std::to_string(s / 86400) + word("timer_day_1") + word("timer_qian_1");
    if (s / 3600 > 0) return std::to_string(s / 3600) + word("timer_hours_1") + word("timer_qian_1");
    if (s % 3600 / 60 > 0)
        return std::to_string(s % 3600 / 60) + word("transport_ship_gui_min_1") + word("timer_qian_1");
    return word("timer_ganggang_1");
}
