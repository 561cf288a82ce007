// The clock's cool-downs: each is a player value of the record holding the stamp (timer::now) at
// which it ends, empty when none.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/game_player.h"
#include "core/timer.h"
#include "engine/log.h"

namespace {

std::optional<std::uint64_t> stamp_of(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void set_deadline(const std::string& key, const std::string& value) {
    game_player::_instance().set_value_string(key, value, true);
}

}  // namespace

void timer::AddGameCoolDown(const std::string& key, int minutes) {
    // 64-bit product: a 32-bit one wrapped past 35791 minutes and put the deadline in the past.
    const auto start = static_cast<std::int64_t>(
        std::min<std::uint64_t>(now(), std::numeric_limits<std::int64_t>::max() / 2));
    const std::int64_t deadline = start + static_cast<std::int64_t>(minutes) * 60'000;
    set_deadline(key, std::to_string(std::max<std::int64_t>(deadline, 0)));
}

bool timer::CheckTimer(const std::string& key) {
    const std::string value = game_player::_instance().get_value_string(key);
    if (value.empty()) return true;
    const auto deadline = stamp_of(value);
    if (!deadline)
        engine::log_errorf("timer: cool-down {} holds no stamp: {}, ending it", key, value);
    else if (now() < *deadline)
        return false;
    set_deadline(key, "");
    return true;
}

void timer::ClearCoolDown() {
    for (const char* key :
         {"Dinner_CoolDown", "GC_CoolDown", "UUS_CoolDown", "Gift_CoolDown", "Ball_CoolDown"})
        set_deadline(key, "");
}
