/*
 * Picks the folder, pixel size and file name of a photo and writes it as a PNG. The save step
 * takes its folder as an argument, so it reads no game settings itself. It makes the folder,
 * encodes the picture, then looks for a free name, and a failure at any of these steps or in the
 * write returns nothing.
 */
#include "editors/photo_file.h"

#include <cmath>

#include <fmt/format.h>

#include "core/game_data.h"
#include "engine/files/file_io.h"
#include "engine/files/folders.h"
#include "engine/log.h"

namespace photo_file {

std::string file_name(const engine::DateTime& t) {
    return fmt::format("Girl_{}-{}-{}_{}_{}_{}.png", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::filesystem::path folder() {
    // A chosen folder is returned as it stands; "roomlife" is appended only to the two fallbacks.
    const std::string& chosen = game_data::_instance().m_photo_folder;
    if (!chosen.empty()) return chosen;
    const auto pictures = engine::xdg_pictures_folder();
    return (pictures ? *pictures : engine::folders().writable) / "roomlife";
}

engine::Vec2 photo_size(int screen_width, int screen_height) {
    constexpr float kHeight = 2048;
    if (screen_width <= 0 || screen_height <= 0) return {kHeight, kHeight};
    // A 1920 by 1080 screen gives 2048 * 1920 / 1080 = 3640.9, cut to 3640 whole pixels.
    return {std::trunc(kHeight * float(screen_width) / float(screen_height)), kHeight};
}

std::optional<std::filesystem::path> save(const engine::Image& picture, const engine::DateTime& local,
                                          const std::filesystem::path& where) {
    std::error_code ec;
    std::filesystem::create_directories(where, ec);
    if (ec) {
        engine::log_errorf("photo: cannot make {} ({})", where.string(), ec.message());
        return std::nullopt;
    }
    const auto bytes = engine::encode_png(picture, engine::PngChannels::rgb);
    if (bytes.empty()) return std::nullopt;
    // Two photos in one second keep both.
    const std::string name = file_name(local);
    std::filesystem::path path = where / name;
    // Dropping the last 4 characters removes ".png", so the number lands before the extension.
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = where / (name.substr(0, name.size() - 4) + "_" + std::to_string(n) + ".png");
    if (!engine::write_file_atomic(path, bytes)) return std::nullopt;
    engine::log("photo saved to " + path.string());
    return path;
}

}  // namespace photo_file
