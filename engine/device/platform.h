#pragma once
// The platform the game believes it runs on. The game switches payment, start-up and file paths on
// it; we run on Linux but default to the Android build, the one the game was made for.

#include <optional>
#include <string_view>

namespace engine {

enum class Platform { Android, IPhonePlayer, LinuxPlayer, WindowsEditor, WindowsPlayer, OSXPlayer };

[[nodiscard]] std::string_view platform_name(Platform platform);
// The inverse of platform_name (case-insensitive); nothing for an unknown name.
[[nodiscard]] std::optional<Platform> platform_from_name(std::string_view name);

}  // namespace engine
