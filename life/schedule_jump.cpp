// A bought skip ends the running slot. The schedule follows the device's clock, so the skip cannot
// move the clock on for good: until the device clock reaches the end of the skipped slot, the
// schedule reads its clock as standing at that end, so the next slot runs from now (its activity
// chosen as at its start), and from then on the clock is the device's again. The skip is stored as
// "<device ms it lasts to>/<clock it holds>", so a restart keeps it, and it goes once the device
// clock has passed it; a text that cannot be read, or that reaches more than a day ahead (the clock
// set back), is dropped with a line.

#include <charconv>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

#include "core/timer.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "life/day_keys.h"
#include "life/schedule.h"
#include "life/schedule_windows.h"

namespace {

struct stored_skip {
    std::int64_t until = 0;  // device ms at which the skipped slot would have ended
    int clock = 0;           // what the schedule clock reads until then
};

template <class Number>
bool read_number(std::string_view text, Number& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<stored_skip> parse(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    stored_skip skip;
    if (!read_number(text.substr(0, slash), skip.until) || !read_number(text.substr(slash + 1), skip.clock))
        return std::nullopt;
    if (skip.clock < 0 || skip.clock >= kSecondsPerDay) return std::nullopt;
    return skip;
}

// The skip in force now; one that is over or unreadable is dropped.
std::optional<stored_skip> skip_in_force() {
    engine::PrefStore& store = engine::prefs();
    if (!store.has_key(day_keys::skipped_slot)) return std::nullopt;
    const std::string text = store.get_string(day_keys::skipped_slot);
    const std::optional<stored_skip> skip = parse(text);
    const auto now = static_cast<std::int64_t>(timer::now());
    if (!skip) {
        engine::log_errorf("schedule: stored \"{}\" \"{}\" is not a skip; the clock is the device's",
                           day_keys::skipped_slot, text);
    } else if (skip->until - now > std::int64_t{kSecondsPerDay} * 1000) {
        engine::logf("schedule: the skip reaches more than a day ahead (the clock was set back); it ends");
    } else if (now < skip->until) {
        return skip;
    }
    store.delete_key(day_keys::skipped_slot);
    return std::nullopt;
}

}  // namespace

int schedule::clock_now() {
    const std::optional<stored_skip> skip = skip_in_force();
    return skip ? skip->clock : timer::run_time_today();
}

int schedule::seconds_left_in_slot() const {
    const int clock = clock_now();
    if (m_now_task.m_id == 0 || !task_holds(m_now_task, clock)) return 0;
    const int end = m_now_task.m_end_time > 0 ? m_now_task.m_end_time : kSecondsPerDay;
    return end > clock ? end - clock : 0;
}

bool schedule::JumpToNextNode() {
    if (seconds_left_in_slot() <= 0) return false;
    const int to = m_now_task.m_end_time % kSecondsPerDay;  // a slot ending at 24:00 ends at 00:00
    const int device = timer::run_time_today();
    const int ahead = (to - device + kSecondsPerDay) % kSecondsPerDay;
    const auto until = static_cast<std::int64_t>(timer::now()) + std::int64_t{ahead} * 1000;
    engine::prefs().set_string(day_keys::skipped_slot, fmt::format("{}/{}", until, to));
    engine::logf("schedule: slot {} skipped; the clock stands at {} for {} s", m_now_task.m_id, to, ahead);
    if (m_ticking) time_update();
    return true;
}
