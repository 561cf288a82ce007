/*
 * Converts between calendar dates and 100 ns ticks, and holds the one clock the game reads. Dates
 * pass through day counts from 1970, which kEpochShift moves to and from the count that starts at
 * 0001-01-01. DateTime builds on those two conversions, and both clocks deliver plain ticks. The
 * installed clock is shared by all callers and swapped through set_device_clock().
 */
#include "engine/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// Howard Hinnant's civil-date algorithms, shifted so day 0 is 0001-01-01.
constexpr std::int64_t kEpochShift = 719162;  // days from 0001-01-01 to 1970-01-01

// Years here start on 1 March, which puts the leap day last. 1970-01-01 counts as year 1969: era
// 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
std::int64_t days_from_unix_civil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    // Division rounds toward zero; taking off 399 first makes negative years round down, so yoe
    // stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civil_from_unix_days(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing. The last day of an era, 146096, gives (146096 - 100
    // + 4 - 1) / 365 = 399, not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

std::int64_t unix_ticks_now() {
    using namespace std::chrono;
    auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return ns / 100 + kEpochShift * kTicksPerDay;
}

}  // namespace

std::int64_t days_from_civil(int year, int month, int day) noexcept {
    return days_from_unix_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochShift;
}

bool is_valid_date(int year, int month, int day) noexcept {
    // The month is checked before it indexes kDays.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::int64_t DateTime::ticks() const {
    std::int64_t t = days_from_civil(year, month, day) * kTicksPerDay;
    t += (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond;
    return t + static_cast<std::int64_t>(millisecond) * kTicksPerMillisecond;
}

DateTime DateTime::from_ticks(std::int64_t ticks) {
    std::int64_t days = ticks / kTicksPerDay;
    std::int64_t rest = ticks % kTicksPerDay;
    // Tick -1 divides to day 0 with rest -1; the correction makes it day -1 at 23:59:59.999.
    if (rest < 0) {
        rest += kTicksPerDay;
        --days;
    }
    DateTime d;
    civil_from_unix_days(days - kEpochShift, d.year, d.month, d.day);
    // Ticks below a millisecond are dropped here, so a round trip through DateTime can lose up to
    // 9999 ticks.
    const std::int64_t ms = rest / kTicksPerMillisecond;
    d.hour = static_cast<int>(ms / 3'600'000);
    d.minute = static_cast<int>(ms / 60'000 % 60);
    d.second = static_cast<int>(ms / 1000 % 60);
    d.millisecond = static_cast<int>(ms % 1000);
    // Day 719162 (1970-01-01) gives 719163 % 7 = 4, a Thursday. Adding 7 keeps days before the
    // epoch in 0 to 6.
    d.day_of_week = static_cast<int>(((days + 1) % 7 + 7) % 7);  // 0001-01-01 was a Monday
    return d;
}

DateTime DateTime::make(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    DateTime d;
    d.year = year;
    d.month = month;
    d.day = day;
    d.hour = hour;
    d.minute = minute;
    d.second = second;
    d.millisecond = millisecond;
    return from_ticks(d.ticks());  // normalises and fills the day of the week
}

std::int64_t RealClock::utc_ticks() const {
    return unix_ticks_now();
}

std::int64_t RealClock::local_ticks() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving time.
    return unix_ticks_now() + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

FakeClock::FakeClock(DateTime local, int utc_offset_minutes)
    : m_local_ticks(local.ticks()), m_utc_offset_minutes(utc_offset_minutes) {}

std::int64_t FakeClock::utc_ticks() const {
    return m_local_ticks - static_cast<std::int64_t>(m_utc_offset_minutes) * 60 * kTicksPerSecond;
}

void FakeClock::advance_seconds(double seconds) {
    m_local_ticks += static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond));
}

namespace {
std::shared_ptr<DeviceClock>& installed_clock() {
    static std::shared_ptr<DeviceClock> clock = std::make_shared<RealClock>();
    return clock;
}
}  // namespace

DeviceClock& device_clock() {
    return *installed_clock();
}

void set_device_clock(std::shared_ptr<DeviceClock> clock) {
    // The earlier clock loses this owner, so a reference kept from device_clock() may dangle after
    // the swap.
    installed_clock() = clock ? std::move(clock) : std::make_shared<RealClock>();
}

}  // namespace engine
