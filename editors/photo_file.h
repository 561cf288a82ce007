#pragma once
// Where photos go and how they are written: PNG, 24-bit RGB, named "Girl_" and the local date and time
// ("Girl_2024-3-5_9_7_2.png", no leading zeros) with "_2", "_3", ... added when a photo of that second
// exists already, written whole or not at all. The folder is the player's setting "photo_folder", else
// the desktop's pictures folder, else the writable folder; photos go into its "roomlife" folder.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/clock.h"
#include "engine/image/image.h"
#include "engine/math/math.h"

namespace photo_file {

[[nodiscard]] std::string file_name(const engine::DateTime& local);
[[nodiscard]] std::filesystem::path folder();
// The pixel size of a photo on a screen of that size: 2048 high, as wide as the screen's aspect.
[[nodiscard]] engine::Vec2 photo_size(int screen_width, int screen_height);

// Writes the picture into the folder under a name no photo there has yet; its path, or nothing
// (logged). It touches nothing of the game, so it may run on a worker thread.
[[nodiscard]] std::optional<std::filesystem::path> save(const engine::Image& picture,
                                                        const engine::DateTime& local,
                                                        const std::filesystem::path& where);

}  // namespace photo_file
