#pragma once
// The daily rewarded-ad state in the preference store: the date the count belongs to, the rewarded
// daily ads on that date, the seconds of cool-down left and the stamp of the cool-down's last update.
// The ad controllers keep it; the day manager also writes 1 into the count when a game day begins.
//
// The date is the device's local yyyyMMdd. Older builds wrote it without padding ("{Y}{M}{D}":
// 2020-1-11 and 2020-11-1 both "2020111"); such a text is read once as today when it is today's
// unpadded text, and written back padded, so a date change is never missed after that.

#include <cstdint>
#include <string>

namespace daily_ad_state {

inline constexpr const char* kDateKey = "OrvixAdsRewardedVideoAdDataTimeString";
inline constexpr const char* kCountKey = "OrvixAdsRewardedVideoAdPlayRewardedNum";
inline constexpr const char* kCooldownKey = "OrvixAdsRewardedVideoAdNextRefreshCountdown";
inline constexpr const char* kStampKey = "OrvixAdsRewardedVideoAdNowRefresh";

// Today's date text, yyyyMMdd.
[[nodiscard]] std::string GetDataTime();
[[nodiscard]] bool has_date();
// Whether the stored date is today (moving an old unpadded text of today to the padded form).
[[nodiscard]] bool is_today();
// The count starts again today: today's date and a count of 0.
void start_today();

[[nodiscard]] int count();
void set_count(int n);
[[nodiscard]] int cooldown();
void set_cooldown(int seconds);
// timer::now() of the last cool-down update; 0 when none or unreadable.
[[nodiscard]] std::uint64_t stamp();
void set_stamp_now();

// Seconds of cool-down left now, reckoned from the stamp as a tick would, without writing anything:
// 0 once it has ended (also after a gap of more than 600 s or a clock set back).
[[nodiscard]] int cooldown_left();

// One tick of a running cool-down: the whole seconds since the stamp (600 when negative or more than
// 600) come off it and the stamp moves to now. True while some is left; false once it has ended (then
// it is stored as 0).
bool tick_cooldown();

}  // namespace daily_ad_state
