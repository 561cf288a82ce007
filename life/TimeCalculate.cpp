/*
 * Turns a stored time text into the whole seconds that have passed since. The text is parsed
 * strictly into six numbers, checked as a real date and time, and subtracted from the device's
 * local clock in ticks.
 */
#include "life/TimeCalculate.h"

#include <array>
#include <charconv>

#include "engine/log.h"

std::optional<engine::DateTime> TimeCalculate::parse(const std::string& text) {
    std::array<int, 6> parts{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            if (at == end || *at != '/') return std::nullopt;
            ++at;
        }
        // from_chars skips no spaces and reports an empty or overflowing number as an error, but
        // it accepts a minus sign; the range check below turns negatives away.
        const auto [next, error] = std::from_chars(at, end, parts[i]);
        if (error != std::errc()) return std::nullopt;
        at = next;
    }
    if (at != end) return std::nullopt;
    const auto [year, month, day, hour, minute, second] = parts;
    if (year < 1 || year > 9999 || !engine::is_valid_date(year, month, day) || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    return engine::DateTime::make(year, month, day, hour, minute, second);
}

std::uint64_t TimeCalculate::ReturnTimeDifferenceMinuteValue(const std::string& lastTime) {
    const std::optional<engine::DateTime> then = parse(lastTime);
    if (!then) {
        engine::log_errorf("TimeCalculate: \"{}\" is not a stored time; no time has passed", lastTime);
        return 0;
    }
    // Division drops the fraction: 19,000,000 ticks, or 1.9 seconds, gives 1.
    const std::int64_t span = engine::device_clock().local_ticks() - then->ticks();
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    return span > 0 ? static_cast<std::uint64_t>(span / kTicksPerSecond) : 0;
}
