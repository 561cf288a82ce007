#pragma once
// Everything the content tool makes, by the file it goes to under an output folder:
//   streaming/unit/<name>.prefab.json, streaming/unit/models/<name>.glb
//                                  the heroine "girl01" and her parts (the "unit" bundle): the game's
//                                  templates and the models they copy
//   streaming/anim/<clip>.glb      one clip each on the bare skeleton (the "anim" bundle)
//   resources/room/roomyj.prefab.json, resources/room/models/roomyj.glb  the room
//   resources/materials/pupil<nn>.mat.json  the pupil materials
//   resources/makeup/<role>/*.png  lip gloss, eyebrow and eye-shadow overlays per role head
//   resources/pupil/*.png          iris pictures of the pupil materials
//   resources/atlases/match3/*.png the match-3 mini-game's pictures (the atlas "match3")
//   resources/textures/demos/*.png the body-map demo's patterns and button frame

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace content {

struct OutputFile {
    std::string path;  // relative to the output folder
    std::function<std::vector<std::uint8_t>()> make;
};

[[nodiscard]] std::vector<OutputFile> content_files();

// Makes every file (in parallel) and writes those whose bytes changed. Returns false and says why on
// standard error when a file cannot be written.
bool write_content(const std::filesystem::path& out);

}  // namespace content
