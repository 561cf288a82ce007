/*
 * Answers named axis and button queries by reading the current frame's keyboard and mouse state
 * through input(). No state is kept here but the set of unknown names already reported, so results
 * change only when the input phase applies new events.
 */
#include "engine/input/axes.h"

#include <array>
#include <set>
#include <string>

#include "engine/input/input.h"
#include "engine/log.h"

namespace engine {

namespace {

struct AxisKeys {
    std::string_view name;
    std::array<std::string_view, 2> negative;
    std::array<std::string_view, 2> positive;
};

constexpr std::array<AxisKeys, 2> kAxes{{
    {"Horizontal", {"a", "left"}, {"d", "right"}},
    {"Vertical", {"s", "down"}, {"w", "up"}},
}};

// Two held keys of one direction count once, so "d" with "right" gives 1, not 2, and adding "left"
// brings the axis to 0.
bool any_held(const std::array<std::string_view, 2>& keys) {
    return input().key(keys[0]) || input().key(keys[1]);
}

void unknown(std::string_view kind, std::string_view name) {
    // Lives as long as the process, so a toy polling a misspelt name each frame logs one line.
    static std::set<std::string, std::less<>> told;
    if (told.insert(std::string(name)).second) log_errorf("input: no {} is named \"{}\"", kind, name);
}

}  // namespace

float axis(std::string_view name) {
    for (const AxisKeys& a : kAxes) {
        if (a.name == name)
            return (any_held(a.positive) ? 1.0f : 0.0f) - (any_held(a.negative) ? 1.0f : 0.0f);
    }
    unknown("axis", name);
    return 0;
}

bool button(std::string_view name) {
    if (name == "Jump") return input().key("space");
    if (name == "Fire1") return input().key("left ctrl") || input().mouse_button(0);
    unknown("button", name);
    return false;
}

bool button_down(std::string_view name) {
    if (name == "Jump") return input().key_down("space");
    if (name == "Fire1") return input().key_down("left ctrl") || input().mouse_button_down(0);
    unknown("button", name);
    return false;
}

}  // namespace engine
