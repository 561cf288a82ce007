#pragma once
// The match-3 kit's files among the built-in resources, and its small text helpers:
//   "game_configuration"            the settings (board/game_configuration.h)
//   "Levels/level{L}/{L}-{M}"       level L on map M (board/level.h)
//   "Popups/<name>"                 the popup templates (Popup.h)
// A file that is missing or broken is logged with its path and reasons.

#include <optional>
#include <string>

#include "extras/match3/board/game_configuration.h"
#include "extras/match3/board/level.h"

#include "engine/scene/ref.h"

namespace engine {
class UILabel;
}

namespace match3 {

[[nodiscard]] std::string level_path(int level, int map);
// The level file, read; nothing (logged) when it is missing or broken.
[[nodiscard]] std::optional<Level> load_level(int level, int map);
// The settings; the built-in defaults (logged) when the file is missing or broken.
[[nodiscard]] GameConfiguration load_game_configuration();

// A whole number with thousands separators: 12,345.
[[nodiscard]] std::string format_n0(long long n);
// The text with "{0}" replaced.
[[nodiscard]] std::string format_text(std::string text, const std::string& value);
// Sets a label's text when there is a label.
void set_label(const engine::Ref<engine::UILabel>& label, const std::string& text);

}  // namespace match3
