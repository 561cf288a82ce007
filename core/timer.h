#pragma once
// The game's clock: millisecond stamps of the device's local wall clock (since 0001-01-01 00:00),
// seconds of the day, yyyyMMdd day numbers, daily/weekly/monthly boundary checks, short time texts,
// the adult age check and cool-down deadlines kept as player values.
// Reads engine::device_clock(), so tests drive it with a FakeClock; a server time set with
// set_server_time lasts for the run. Main thread only.
//
// The clock itself is timer.cpp. The time texts take their unit words from the data store
// (timer_texts.cpp) and the cool-downs are player values of the record (timer_cooldowns.cpp): both
// sit above the clock in files of their own, so the clock needs neither.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock.h"

class timer {
  public:
    timer() = delete;

    // Milliseconds of the device's local clock since 0001-01-01, less the server offset.
    [[nodiscard]] static std::uint64_t now();
    static void set_server_time(std::uint64_t server_ms);
    // Back to the device's own clock (both offsets 0).
    static void clear_server_time();
    // The device's local date-time, shifted to UTC+8 once a server time is set.
    [[nodiscard]] static engine::DateTime dtnow();
    // 1970-01-01 00:00 plus the milliseconds plus 8 hours.
    [[nodiscard]] static engine::DateTime time2dt(std::uint64_t ms);
    // Local date-time of a text of Unix seconds; nothing for a text that is not a whole number.
    [[nodiscard]] static std::optional<engine::DateTime> GetTime(std::string_view unix_seconds);
    // Unix time of the device in seconds, with fraction.
    [[nodiscard]] static double GetNowTimeSpan();

    [[nodiscard]] static int time_today();
    // Milliseconds left until 23:59:59 of today; negative within the day's last second.
    [[nodiscard]] static int last_time_today();
    [[nodiscard]] static int run_time_today();
    [[nodiscard]] static int GetOnLineTime(int seconds_of_day);

    [[nodiscard]] static int NowDay();
    // Today's day number minus the stored one; 0 for an empty or unreadable text.
    [[nodiscard]] static int IsUpdateDay(std::string_view day);
    // True when a holder born on this yyyyMMdd date is 18 or older today.
    [[nodiscard]] static bool CheckAge(std::string_view birth);

    [[nodiscard]] static bool is_small(const engine::DateTime& t, int hour, int minute);
    [[nodiscard]] static bool is_same_day(const engine::DateTime& a, const engine::DateTime& b);

    // Boundaries passed between an old stamp and now, on the device's local calendar.
    [[nodiscard]] static bool trigger_time(std::uint64_t old, int hour, int minute);
    [[nodiscard]] static bool trigger_week_time(std::uint64_t old);
    [[nodiscard]] static bool trigger_month_time(std::uint64_t old);
    [[nodiscard]] static int run_day(std::uint64_t old);

    // Texts of a duration in milliseconds; a negative one counts as 0 (timer_texts.cpp).
    [[nodiscard]] static std::string get_time_show(std::int64_t ms);
    [[nodiscard]] static std::string get_time_show_ex(std::int64_t ms);
    [[nodiscard]] static std::string get_show_time(std::int64_t ms);

    // Cool-downs: a player value holding the stamp at which it ends, empty when none; writes carry
    // the save flag (timer_cooldowns.cpp).
    static void AddGameCoolDown(const std::string& key, int minutes);
    [[nodiscard]] static bool CheckTimer(const std::string& key);
    static void ClearCoolDown();
};
