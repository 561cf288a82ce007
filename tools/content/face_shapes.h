#pragma once
// The face-shape files of the two heroines ("config/face_data_mirel" and "config/face_data_varra"):
// control points on the face of her head mesh, where the painted features are, and for each slider of
// the face editor where those points go at its two ends. Both heads share one shape, so both files
// share the points; the heroines differ in the sliders they have (28 and 31). The files live in the
// game's config bundle (data/streaming/config), which the game reads before the build's content, so
// they are committed: `roomlife-content --face-shapes data` writes them and a test checks them.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/model.h"

namespace content {

struct FacePoint {
    std::string name;
    vec3 base;  // glTF space
    float radius;
};

// One point's travel at the slider's ends, from its base (glTF space).
struct FaceMove {
    std::string point;
    vec3 at_max;
    vec3 at_min;
};

// One slider: its label's language key and the points it moves.
struct FaceControl {
    std::string key;
    std::vector<FaceMove> moves;
};

[[nodiscard]] std::vector<FacePoint> face_points();
// The sliders of each heroine, by face id (0, 1, 2, ...).
[[nodiscard]] std::vector<FaceControl> role_one_controls();
[[nodiscard]] std::vector<FaceControl> role_two_controls();
// The labels of every slider key, as language-table text: key, simplified Chinese, English,
// traditional Chinese.
struct FaceLabel {
    std::string key, zh_cn, en, zh_tw;
};
[[nodiscard]] std::vector<FaceLabel> face_labels();

// The file the game reads, in its space (glTF mirrored across x = 0).
[[nodiscard]] std::string face_shape_xml(const std::vector<FaceControl>& controls);

// The committed files: {path under data/streaming, bytes}.
struct FaceShapeFile {
    std::string path;
    std::string text;
};
[[nodiscard]] std::vector<FaceShapeFile> face_shape_files();
// Writes them under data/streaming; false (told on standard error) when one cannot be written.
[[nodiscard]] bool write_face_shape_files(const std::filesystem::path& data);

}  // namespace content
