#pragma once
// TimeCalculate: whole seconds from a stored device time ("y/M/d/H/m/s", as the player record writes
// "LastGmaeTime") to now. A time in the future gives 0, and so does a text that is not such a time
// (logged), so a damaged store never gives a jump.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/clock.h"

class TimeCalculate {
  public:
    TimeCalculate() = default;
    explicit TimeCalculate(const std::string& lastTime)
        : differenceMinutes(ReturnTimeDifferenceMinuteValue(lastTime)) {}

    [[nodiscard]] static std::uint64_t ReturnTimeDifferenceMinuteValue(const std::string& lastTime);
    // The local date-time of such a text; nothing when it is not one.
    [[nodiscard]] static std::optional<engine::DateTime> parse(const std::string& text);

    std::uint64_t differenceMinutes = 0;  // seconds, despite the name
};
