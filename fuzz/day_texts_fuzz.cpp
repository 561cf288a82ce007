// The day's clocks read texts from the preference store, which a damaged or edited file can hold: the
// last pause time ("LastGmaeTime"), the virtual clock's offset ("virtualGmaeTime") and the real moment
// of the last tick ("world_time"). Input: the three texts, one per line. Whatever they hold, the time
// away is 0 to ten days, the virtual clock reads an hour and minute of a day, and a habit code is one of
// the windows' codes.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "life/GameVirtualTime.h"
#include "life/TimeCalculate.h"
#include "life/day_keys.h"
#include "life/schedule.h"

namespace {

std::string_view next_line(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return line;
}

void check_virtual_time(const std::string& text) {
    const auto parts = GameVirtualTime::split(text);
    if (parts.size() != 2) std::abort();
    const int hour = std::stoi(parts[0]), minute = std::stoi(parts[1]);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) std::abort();
}

bool is_habit(int code) {
    for (const int known : {0, 2, 4, 8, 16, 32, 64, 128}) {
        if (code == known) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    engine::set_device_clock(
        std::make_shared<engine::FakeClock>(engine::DateTime::make(2026, 3, 14, 14, 30, 15, 400)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string last_pause(next_line(rest)), offset(next_line(rest)), world_time(next_line(rest));

    if (TimeCalculate::ReturnTimeDifferenceMinuteValue(last_pause) > 10000ULL * 366 * 86400) std::abort();
    if (const auto at = TimeCalculate::parse(last_pause)) {
        if (!engine::is_valid_date(at->year, at->month, at->day) || at->hour > 23 || at->minute > 59 ||
            at->second > 59)
            std::abort();
    }

    engine::PrefStore& store = engine::prefs();
    store.set_string(day_keys::virtual_offset, offset);
    const GameVirtualTime clock;
    check_virtual_time(clock.GetVirtuaTime(0));
    check_virtual_time(clock.GetVirtuaTime());
    if (!is_habit(GameVirtualTime::FixedTimeBehavior(GameVirtualTime::split(offset)))) std::abort();
    if (!is_habit(clock.FixedTimeBehavior())) std::abort();

    store.set_string(day_keys::world_time, world_time);
    const int away = schedule::seconds_away();
    if (away < 0 || away > schedule::kMaxSecondsAway) std::abort();
    store.delete_all();
    return 0;
}
