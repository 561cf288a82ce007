/*
 * Maps platform values to their names and back through one constant table, so the two directions
 * cannot disagree. Names match in any letter case, but only as a whole.
 */
#include "engine/device/platform.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<Platform, std::string_view>, 6> kNames{{
    {Platform::Android, "Android"},
    {Platform::IPhonePlayer, "IPhonePlayer"},
    {Platform::LinuxPlayer, "LinuxPlayer"},
    {Platform::WindowsEditor, "WindowsEditor"},
    {Platform::WindowsPlayer, "WindowsPlayer"},
    {Platform::OSXPlayer, "OSXPlayer"},
}};

// Passing both ends makes std::equal compare lengths too, so "Android" does not match "Android2".
bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::string_view platform_name(Platform platform) {
    for (const auto& [value, name] : kNames)
        if (value == platform) return name;
    // Reached only for a value without a row in the table.
    return "Android";
}

std::optional<Platform> platform_from_name(std::string_view name) {
    for (const auto& [value, known] : kNames)
        if (equal_ignoring_case(known, name)) return value;
    return std::nullopt;
}

}  // namespace engine
