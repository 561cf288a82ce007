/*
 * Loads the kit's level and settings files through the engine's resources and formats text for its
 * labels. Both loaders fetch a text asset by path, hand its text to a reader, and log the reader's
 * error if it refuses. They differ on failure: a level comes back as nullopt, while the settings
 * always come back usable.
 */
#include "extras/match3/kit_resources.h"

#include <fmt/format.h>

#include "core/game_data.h"
#include "engine/files/resources.h"
#include "engine/files/text_asset.h"
#include "engine/log.h"
#include "engine/scene/ref.h"
#include "engine/ui/label.h"

namespace match3 {

std::string level_path(int level, int map) {
    return fmt::format("Levels/level{0}/{0}-{1}", level, map);
}

std::optional<Level> load_level(int level, int map) {
    const std::string path = level_path(level, map);
    const auto asset = engine::Resources::load<engine::TextAsset>(path);
    if (!asset) return std::nullopt;
    std::string error;
    auto read = read_level(asset->text(), error);
    if (!read) engine::log_errorf("match3: level file {} is refused: {}", path, error);
    return read;
}

GameConfiguration load_game_configuration() {
    GameConfiguration fallback;
    // Set before either failure return, so the built-in settings offer one coin pack instead of an
    // empty list.
    fallback.coinPacks = {{1000, 10}};
    const auto asset = engine::Resources::load<engine::TextAsset>("game_configuration");
    if (!asset) {
        engine::log_error("match3: no game_configuration; the built-in settings are used");
        return fallback;
    }
    std::string error;
    auto read = read_game_configuration(asset->text(), error);
    if (!read) {
        engine::log_errorf("match3: game_configuration is refused, the built-in settings are used: {}",
                           error);
        return fallback;
    }
    return *read;
}

std::string format_n0(long long n) {
    const std::string digits = std::to_string(n);
    const std::size_t first = n < 0 ? 1 : 0;  // the sign stays in front
    std::string out = digits.substr(0, first);
    for (std::size_t i = first; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: 1234567 gets one at i = 1 and
        // i = 4. The i > first test keeps 999 from becoming ",999" and -999 from becoming "-,999".
        if (i > first && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string format_text(std::string text, const std::string& value) {
    // The search resumes after the inserted value, so a value that itself contains "{0}" is not
    // expanded again without end.
    for (std::size_t at = text.find("{0}"); at != std::string::npos;
         at = text.find("{0}", at + value.size())) {
        text.replace(at, 3, value);
    }
    return text;
}

void set_label(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->set_text(text);
}

}  // namespace match3
