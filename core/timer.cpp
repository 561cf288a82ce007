/*
 * Derives stamps, calendar dates and boundary checks from the device clock. set_server_time stores
 * two offsets for the run: now() subtracts one, dtnow() the other. The boundary checks compare
 * stamps taken from now(), then add the offset back through local_calendar, so their days begin at
 * the device's own midnight. NowDay, CheckAge, GetTime and GetNowTimeSpan read the device clock
 * directly and ignore both offsets.
 */
#include "core/timer.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/log.h"
#include "engine/scene/run_local.h"

namespace {

using engine::DateTime;
using engine::kTicksPerMillisecond;
using engine::kTicksPerSecond;

constexpr std::int64_t kMsPerDay = 86'400'000;
constexpr std::int64_t kUtc8Ms = 8 * 3'600'000;

// The server time of a run (set_server_time); a new run is back on the device's own clock.
struct server_offsets {
    // Milliseconds subtracted from the device clock by now(): device clock minus server clock.
    std::int64_t dtime = 0;
    // Milliseconds subtracted from the local date-time by dtnow(): local offset minus the UTC+8 offset.
    std::int64_t dtime1 = 0;
};

server_offsets& offsets() {
    static engine::RunLocal<server_offsets> o;
    return o.get();
}

std::int64_t epoch_1970_ticks() {
    return DateTime::make(1970, 1, 1).ticks();
}

// Stamps read from saves can be anything: date-times stay inside years 1 to 9999, and stamps are
// capped at that range so sums of stamps and offsets cannot overflow.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
constexpr std::int64_t kMaxMs = kMaxTicks / kTicksPerMillisecond;

DateTime date_time_of_ticks(std::int64_t ticks) {
    return DateTime::from_ticks(std::clamp<std::int64_t>(ticks, 0, kMaxTicks));
}

// The cap comes before the multiplication, since a large millisecond count would overflow once
// turned into ticks.
DateTime date_time_of_ms(std::int64_t ms) {
    return date_time_of_ticks(std::clamp<std::int64_t>(ms, 0, kMaxMs) * kTicksPerMillisecond);
}

// Capped while still unsigned: a stamp above the signed range would otherwise turn negative in the
// cast.
std::int64_t signed_ms(std::uint64_t stamp) {
    return static_cast<std::int64_t>(std::min<std::uint64_t>(stamp, kMaxMs));
}

// The device's local wall clock at the moment of a stamp: undoes the server offset, so with the
// offsets at 0 a stamp is simply its own local date-time.
DateTime local_calendar(std::uint64_t stamp) {
    return date_time_of_ms(signed_ms(stamp) + offsets().dtime);
}

DateTime midnight_of(const DateTime& t) {
    return DateTime::make(t.year, t.month, t.day);
}

std::int64_t ms_of_day(const DateTime& t) {
    return (static_cast<std::int64_t>(t.hour) * 3600 + t.minute * 60 + t.second) * 1000 + t.millisecond;
}

// The whole text must be the number: "12x", "", a leading space and a value too large for Int all
// give nullopt.
template <class Int>
std::optional<Int> parse_whole(std::string_view text) {
    Int value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

int clamp_to_int(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::uint64_t timer::now() {
    const std::int64_t ms = engine::device_clock().local_ticks() / kTicksPerMillisecond - offsets().dtime;
    // A device clock set back far enough makes the difference negative; it becomes 0 instead of
    // wrapping to a huge unsigned stamp.
    return static_cast<std::uint64_t>(std::max<std::int64_t>(ms, 0));
}

void timer::set_server_time(std::uint64_t server_ms) {
    const std::int64_t local_ticks = engine::device_clock().local_ticks();
    const std::int64_t server = signed_ms(server_ms);
    offsets().dtime = local_ticks / kTicksPerMillisecond - server;
    // Chosen so that local time minus dtime1 equals 1970 plus the server stamp plus 8 hours.
    // Server stamp 1'767'225'600'000 therefore shows as 2026-01-01 08:00 in dtnow(), whatever the
    // device's date or zone.
    offsets().dtime1 = (local_ticks - epoch_1970_ticks()) / kTicksPerMillisecond - server - kUtc8Ms;
}

void timer::clear_server_time() {
    offsets() = {};
}

DateTime timer::dtnow() {
    return date_time_of_ticks(engine::device_clock().local_ticks() - offsets().dtime1 * kTicksPerMillisecond);
}

DateTime timer::time2dt(std::uint64_t ms) {
    return date_time_of_ms(epoch_1970_ticks() / kTicksPerMillisecond + signed_ms(ms) + kUtc8Ms);
}

std::optional<DateTime> timer::GetTime(std::string_view unix_seconds) {
    const auto seconds = parse_whole<std::int64_t>(unix_seconds);
    // Half the range that fits in ticks, which leaves room to add the 1970 ticks and the local
    // offset without overflow.
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / (2 * kTicksPerSecond);
    if (!seconds || *seconds > limit || *seconds < -limit) {
        engine::log_errorf("timer: not a time in seconds: {}", unix_seconds);
        return std::nullopt;
    }
    const auto& clock = engine::device_clock();
    // The offset in force now is applied to any date, including one for which the zone's offset
    // differs.
    const std::int64_t local_offset = clock.local_ticks() - clock.utc_ticks();
    return date_time_of_ticks(epoch_1970_ticks() + *seconds * kTicksPerSecond + local_offset);
}

double timer::GetNowTimeSpan() {
    return static_cast<double>(engine::device_clock().utc_ticks() - epoch_1970_ticks()) / kTicksPerSecond;
}

int timer::time_today() {
    return static_cast<int>(ms_of_day(dtnow()) / 1000);
}

int timer::last_time_today() {
    return static_cast<int>(86'399'000 - ms_of_day(dtnow()));
}

int timer::run_time_today() {
    const std::int64_t midnight = midnight_of(dtnow()).ticks() / kTicksPerMillisecond;
    const std::int64_t seconds = (signed_ms(now()) - midnight) / 1000;
    // With a server time set, the stamp can lie far below this midnight. The double remainder
    // folds a negative difference into 0 to 86399: -1 becomes 86399.
    return static_cast<int>((seconds % 86400 + 86400) % 86400);
}

int timer::GetOnLineTime(int seconds_of_day) {
    // A start later than the current time of day, such as one kept from yesterday evening, counts
    // as 0.
    return std::max(0, time_today() - seconds_of_day);
}

int timer::NowDay() {
    const DateTime d = engine::device_clock().local_now();
    return d.year * 10000 + d.month * 100 + d.day;
}

int timer::IsUpdateDay(std::string_view day) {
    if (day.empty()) return 0;
    const auto stored = parse_whole<int>(day);
    if (!stored) {
        engine::log_errorf("timer: not a day number: {}", day);
        return 0;
    }
    // Subtracted in 64 bits because a stored number near the int limits would overflow an int.
    return clamp_to_int(static_cast<std::int64_t>(NowDay()) - *stored);
}

bool timer::CheckAge(std::string_view birth) {
    if (birth.empty()) return false;
    const auto born = parse_whole<std::int64_t>(birth);
    if (!born) return false;
    // yyyyMMdd minus yyyyMMdd puts the whole years in front of the last four digits.
    const std::string d = std::to_string(NowDay() - *born);
    // Four digits or fewer means less than a year. Otherwise the last four are cut off: 20260315 -
    // 20080315 = 180000 gives 18, while a birth one day later gives 179999 and so 17.
    if (d.size() <= 4) return false;
    const auto years = parse_whole<std::int64_t>(std::string_view(d).substr(0, d.size() - 4));
    return years && *years > 17;
}

bool timer::is_small(const DateTime& t, int hour, int minute) {
    return t.hour < hour || (t.hour == hour && t.minute < minute);
}

bool timer::is_same_day(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

bool timer::trigger_time(std::uint64_t old, int hour, int minute) {
    const std::uint64_t n = now();
    if (old >= n) return false;
    // A full 24 hours contains every time of day, so the boundary was passed.
    if (n - old > 86'399'999) return true;
    const DateTime then = local_calendar(old);
    const DateTime current = local_calendar(n);
    const bool a = is_small(then, hour, minute);
    const bool b = is_small(current, hour, minute);
    if (is_same_day(then, current)) return a && !b;
    // The dates differ by less than 24 hours, so they are neighbours. Both before the boundary
    // means the old day's was passed, both after means today's was. 06:00 to 05:30 next day passes
    // 05:00; 05:01 to 04:59 does not.
    return a == b;
}

bool timer::trigger_week_time(std::uint64_t old) {
    const std::uint64_t n = now();
    if (old >= n) return false;
    if (n - old > 604'799'999) return true;
    // Monday 1 .. Sunday 7, so a week starts at the lowest day.
    auto weekday = [](const DateTime& t) { return t.day_of_week == 0 ? 7 : t.day_of_week; };
    const int old_day = weekday(local_calendar(old));
    const int now_day = weekday(local_calendar(n));
    if (now_day < old_day) return true;
    // Under seven days apart, an equal weekday is either the same day or next week; a gap of six
    // days or more means next week, as from Monday 10:00 to the next Monday 09:00.
    return now_day == old_day && n - old > 518'399'999;
}

bool timer::trigger_month_time(std::uint64_t old) {
    const std::uint64_t n = now();
    if (old >= n) return false;
    // No month is longer than 31 days, so a longer gap must change the month. This also keeps the
    // same month of another year from comparing equal below.
    if (n - old > 2'678'399'999) return true;
    return local_calendar(n).month != local_calendar(old).month;
}

int timer::run_day(std::uint64_t old) {
    const std::uint64_t n = now();
    if (old >= n) return 0;
    const std::uint64_t days = (n - old) / kMsPerDay;
    // Moves the old stamp forward by the whole days and asks whether the rest passes midnight.
    // From the 4th 23:00 to the 8th 01:00 is 3 days and 2 hours, and those 2 hours pass midnight,
    // so the result is 4.
    const bool one_more = trigger_time(old + days * kMsPerDay, 0, 0);
    return clamp_to_int(static_cast<std::int64_t>(days) + (one_more ? 1 : 0));
}
