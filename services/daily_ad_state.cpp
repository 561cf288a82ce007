#include "services/daily_ad_state.h"

#include <charconv>

#include <fmt/format.h>

#include "core/timer.h"
#include "engine/prefs/pref_store.h"

namespace daily_ad_state {

namespace {

// A gap longer than this, or a clock set back, ends the cool-down at once.
constexpr std::int64_t kLongestGap = 600;

std::string unpadded_today() {
    const engine::DateTime t = timer::dtnow();
    return fmt::format("{}{}{}", t.year, t.month, t.day);
}

}  // namespace

std::string GetDataTime() {
    const engine::DateTime t = timer::dtnow();
    return fmt::format("{:04}{:02}{:02}", t.year, t.month, t.day);
}

bool has_date() {
    return engine::prefs().has_key(kDateKey);
}

bool is_today() {
    if (!has_date()) return false;
    const std::string stored = engine::prefs().get_string(kDateKey);
    const std::string today = GetDataTime();
    if (stored == today) return true;
    if (stored.size() < today.size() && stored == unpadded_today()) {
        engine::prefs().set_string(kDateKey, today);
        return true;
    }
    return false;
}

void start_today() {
    engine::PrefBatch batch(engine::prefs());
    engine::prefs().set_string(kDateKey, GetDataTime());
    set_count(0);
}

int count() {
    return engine::prefs().get_int(kCountKey, 0);
}
void set_count(int n) {
    engine::prefs().set_int(kCountKey, n);
}
int cooldown() {
    return engine::prefs().get_int(kCooldownKey, 0);
}
void set_cooldown(int seconds) {
    engine::prefs().set_int(kCooldownKey, seconds);
}

std::uint64_t stamp() {
    const std::string text = engine::prefs().get_string(kStampKey);
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

void set_stamp_now() {
    engine::prefs().set_string(kStampKey, std::to_string(timer::now()));
}

namespace {

// Whole seconds since the stamp; a gap past the longest, or a clock set back, counts as the longest.
std::int64_t seconds_since_stamp(std::uint64_t now) {
    const std::int64_t d = (static_cast<std::int64_t>(now) - static_cast<std::int64_t>(stamp())) / 1000;
    return d < 0 || d > kLongestGap ? kLongestGap : d;
}

}  // namespace

int cooldown_left() {
    const std::int64_t d = seconds_since_stamp(timer::now());
    const int left = cooldown();
    return left > d && d < kLongestGap ? left - static_cast<int>(d) : 0;
}

bool tick_cooldown() {
    const std::uint64_t now = timer::now();
    const std::int64_t d = seconds_since_stamp(now);
    engine::PrefBatch batch(engine::prefs());
    engine::prefs().set_string(kStampKey, std::to_string(now));
    const int left = cooldown();
    if (left > d && d < kLongestGap) {
        set_cooldown(left - static_cast<int>(d));
        return true;
    }
    set_cooldown(0);
    return false;
}

}  // namespace daily_ad_state
