/*
 * Derives a virtual time of day from the device's local clock and sorts it into daily habits. The
 * virtual clock runs three times as fast as the real one, shifted by an offset that is made on
 * first use and then kept in the preference store, so the same virtual day goes on between
 * sessions. Times travel as "hour/minute" text without leading zeros; split and read_time turn
 * them back into numbers, and the habit checks compare them with fixed spans of minutes.
 */
#include "life/GameVirtualTime.h"

#include <array>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "life/day_keys.h"

namespace {

std::optional<int> read_int(const std::string& text) {
    // The whole text must be a number: an empty part, "7x", a leading plus or space and a value
    // too large for int all give nothing.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Hour and minute of a split virtual time; nothing unless they are a time of day.
std::optional<std::pair<int, int>> read_time(const std::vector<std::string>& time) {
    // Parts after the minute are ignored.
    if (time.size() < 2) return std::nullopt;
    const std::optional<int> hour = read_int(time[0]);
    const std::optional<int> minute = read_int(time[1]);
    if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59) return std::nullopt;
    return std::pair{*hour, *minute};
}

// Whether h:m lies in one of the inclusive spans [from, to], each given as hour * 60 + minute.
bool within(const std::vector<std::string>& time, std::initializer_list<std::pair<int, int>> spans) {
    const auto hm = read_time(time);
    // A time that does not read lies in no span, so every habit check is false for it.
    if (!hm) return false;
    const int at = hm->first * 60 + hm->second;
    for (const auto& [from, to] : spans) {
        if (from <= at && at <= to) return true;
    }
    return false;
}

constexpr int hm(int hour, int minute) {
    return hour * 60 + minute;
}

int virtual_hour(const std::string& virtual_time) {
    const auto parts = GameVirtualTime::split(virtual_time);
    // Text that does not read counts as hour 0.
    return parts.empty() ? 0 : read_int(parts[0]).value_or(0);
}

}  // namespace

std::vector<std::string> GameVirtualTime::split(const std::string& virtual_time) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t slash = virtual_time.find('/', from);
        // Without a further slash the length runs far past the end and substr cuts it to the rest
        // of the text. Empty parts are kept, so the result has at least one part: "" gives one
        // empty part and "7/30/" gives three.
        parts.push_back(virtual_time.substr(from, slash - from));
        if (slash == std::string::npos) return parts;
        from = slash + 1;
    }
}

std::string GameVirtualTime::offset_for(int hour, int minute, int second, int millisecond, int anchor_hour) {
    // From the moment to today's anchor hour at the moment's own second, the fraction dropped toward zero.
    const std::int64_t moment_ms = ((std::int64_t{hour} * 60 + minute) * 60 + second) * 1000 + millisecond;
    // At 14:30:15.400 with anchor 2 the target is 02:00:15, so the span is -45000.4 s, cut to
    // -45000 and written "-12/-30/0". Division and remainder both round toward zero, so the parts
    // never have opposite signs and read_offset can simply add them up.
    const std::int64_t anchor_ms = (std::int64_t{anchor_hour} * 3600 + second) * 1000;
    const std::int64_t span = (anchor_ms - moment_ms) / 1000;
    return fmt::format("{}/{}/{}", span / 3600, span % 3600 / 60, span % 60);
}

std::string GameVirtualTime::virtual_time_at(int seconds_of_day, int offset_seconds) {
    // The remainder of a negative sum is negative in C++, so one day is added and the remainder
    // taken again to land within the day. With 52215 seconds of the day and offset -45000 the
    // result is 7215; three times that is 21645 seconds, or "6/0".
    const int in_day = ((seconds_of_day + offset_seconds) % kVirtualDay + kVirtualDay) % kVirtualDay;
    const int virtual_seconds = 3 * in_day;
    return fmt::format("{}/{}", virtual_seconds / 3600, virtual_seconds % 3600 / 60);
}

std::optional<int> GameVirtualTime::read_offset(const std::string& text) {
    const auto parts = split(text);
    if (parts.size() != 3) return std::nullopt;
    const auto h = read_int(parts[0]), m = read_int(parts[1]), s = read_int(parts[2]);
    // Hours, minutes and seconds may each be negative but must stay below 24, 60 and 60 in size.
    // "-12/-30/0" reads back as -45000.
    if (!h || !m || !s || *h <= -24 || *h >= 24 || *m <= -60 || *m >= 60 || *s <= -60 || *s >= 60)
        return std::nullopt;
    return *h * 3600 + *m * 60 + *s;
}

// The anchor matters only when no readable offset is stored. Callers pass different anchors, so
// the first one to get here settles the clock for all of them.
int GameVirtualTime::offset_seconds(int anchor_hour) {
    engine::PrefStore& store = engine::prefs();
    if (store.has_key(day_keys::virtual_offset)) {
        const std::string stored = store.get_string(day_keys::virtual_offset);
        if (const std::optional<int> offset = read_offset(stored)) return *offset;
        // An unreadable value is logged and replaced below, which starts the virtual clock afresh
        // at the anchor.
        engine::log_errorf("GameVirtualTime: stored offset \"{}\" does not read; made again", stored);
    }
    const engine::DateTime now = engine::device_clock().local_now();
    const std::string offset = offset_for(now.hour, now.minute, now.second, now.millisecond, anchor_hour);
    store.set_string(day_keys::virtual_offset, offset);
    engine::logf("GameVirtualTime: the virtual clock starts with offset {}", offset);
    return read_offset(offset).value_or(0);
}

std::string GameVirtualTime::now(int anchor_hour) const {
    // Fetched first, as this call may create and store the offset that the time below is shifted
    // by.
    const int offset = offset_seconds(anchor_hour);
    const engine::DateTime t = engine::device_clock().local_now();
    return virtual_time_at(t.hour * 3600 + t.minute * 60 + t.second, offset);
}

// The argument plays no part: the time is read anew from the device clock. This overload differs
// from the one without arguments only in its anchor hour.
std::string GameVirtualTime::GetVirtuaTime(std::uint64_t /*calculateTime*/) const {
    return now(2);
}

std::string GameVirtualTime::GetVirtuaTime() const {
    return now(6);
}

bool GameVirtualTime::MealTime(const std::vector<std::string>& t) {
    // Both ends are included and seconds are not known here, so a span ending at 9:59 lasts until
    // 10:00. The first meal starts at 9:31, the minute after hair drying ends.
    return within(t, {{hm(9, 31), hm(9, 59)}, {hm(12, 31), hm(13, 29)}, {hm(18, 0), hm(18, 59)}});
}
bool GameVirtualTime::ScrubTime(const std::vector<std::string>& t) {
    return within(t, {{hm(8, 31), hm(9, 14)}, {hm(21, 31), hm(22, 14)}});
}
bool GameVirtualTime::SleepingTime(const std::vector<std::string>& t) {
    // The night is given as two spans because a span cannot run across midnight: its start must
    // not be later than its end.
    return within(t, {{hm(0, 0), hm(6, 59)}, {hm(23, 0), hm(23, 59)}});
}
bool GameVirtualTime::FitnessTime(const std::vector<std::string>& t) {
    // Follows directly on tooth brushing, which ends at 7:29, and gives way to scrubbing at 8:31.
    return within(t, {{hm(7, 30), hm(8, 30)}});
}
bool GameVirtualTime::BrushTeethTime(const std::vector<std::string>& t) {
    return within(t, {{hm(7, 0), hm(7, 29)}});
}
bool GameVirtualTime::DryHairTime(const std::vector<std::string>& t) {
    return within(t, {{hm(9, 15), hm(9, 30)}, {hm(22, 15), hm(22, 30)}});
}
bool GameVirtualTime::YogaTime(const std::vector<std::string>& t) {
    return within(t, {{hm(20, 30), hm(21, 30)}});
}

int GameVirtualTime::FixedTimeBehavior(const std::vector<std::string>& tempTime) {
    using window = bool (*)(const std::vector<std::string>&);
    // The spans of the seven checks do not overlap, so at most one holds and the order of the
    // table does not affect the result. A new or wider span that overlaps another would make the
    // order decide.
    static constexpr std::pair<window, int> kWindows[] = {{&MealTime, meal},
                                                          {&ScrubTime, scrub},
                                                          {&SleepingTime, sleeping},
                                                          {&FitnessTime, fitness},
                                                          {&BrushTeethTime, brush_teeth},
                                                          {&DryHairTime, dry_hair},
                                                          {&YogaTime, yoga}};
    for (const auto& [holds, habit] : kWindows) {
        if (holds(tempTime)) return habit;
    }
    // Zero means no habit, as at 14:00, and is also the answer for a time that does not read.
    return 0;
}

// Knows only meals, scrubbing and sleeping: 7:10 gives 0 here, while the overload taking the split
// time gives brush_teeth. An hour or minute out of range fits no span and gives 0 too.
int GameVirtualTime::FixedTimeBehavior(int Hour, int Minute) {
    const std::vector<std::string> time = split(fmt::format("{}/{}", Hour, Minute));
    if (MealTime(time)) return meal;
    if (ScrubTime(time)) return scrub;
    if (SleepingTime(time)) return sleeping;
    return 0;
}

int GameVirtualTime::FixedTimeBehavior() const {
    const auto parts = split(GetVirtuaTime());
    const auto time = read_time(parts);
    // Goes through the hour and minute overload, so the current time can only yield its three
    // habits or 0.
    return time ? FixedTimeBehavior(time->first, time->second) : 0;
}

int GameVirtualTime::GetVirtuaNight() const {
    const int hour = virtual_hour(GetVirtuaTime());
    // Hours 6 to 14 give 2, 15 and 16 give 4, and the rest, from 17 through the night to 5, give
    // 8.
    if (hour >= 6 && hour <= 14) return 2;
    if (hour == 15 || hour == 16) return 4;
    return 8;
}

int GameVirtualTime::DaytimeOrNight() const {
    const int hour = virtual_hour(GetVirtuaTime());
    // The limits and codes differ from GetVirtuaNight, so the two results must not be mixed: hour
    // 7 gives 4 here and 2 there, hour 15 gives 2 here and 4 there.
    return hour >= 8 && hour <= 19 ? 2 : 4;
}
