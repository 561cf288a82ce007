// The heroines' face-shape files: the committed ones are what the tool makes, every slider's label is
// in the language table, and every slider moves some point.

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/files/file_io.h"
#include "tools/content/face_shapes.h"

namespace content {
namespace {

const std::filesystem::path kData = std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "data";

// A file that can't be read gives an empty string, so in the tests below it shows as a failed
// check rather than a crash.
std::string read_text(const std::filesystem::path& path) {
    const auto bytes = engine::read_file_bytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(FaceShapeFiles, TheCommittedFilesAreWhatTheToolMakes) {
    for (const auto& file : face_shape_files()) {
        SCOPED_TRACE(file.path);
        // Comparing inside EXPECT_TRUE keeps gtest from printing both whole texts when they
        // differ; the trace names the path.
        EXPECT_TRUE(read_text(kData / "streaming" / file.path) == file.text)
            << "run: build/tools/roomlife-content --face-shapes data";
    }
}

TEST(FaceShapeFiles, EverySliderHasItsLabelsAndMovesAPoint) {
    const std::string table = read_text(kData / "resources" / "config" / "t_ui.txt");
    std::set<std::string> names;
    // insert reports false for a repeated name, so this also proves the point names unique before
    // the set is used to look up moves.
    for (const auto& p : face_points()) EXPECT_TRUE(names.insert(p.name).second) << p.name;
    // The tabs and the newline make the match cover whole columns, so a label that is only part of
    // a longer text fails.
    for (const auto& label : face_labels())
        EXPECT_NE(
            table.find("\t" + label.key + "\t" + label.zh_cn + "\t" + label.en + "\t" + label.zh_tw + "\n"),
            std::string::npos)
            << label.key;
    const auto one = role_one_controls(), two = role_two_controls();
    EXPECT_EQ(one.size(), 28u);
    EXPECT_EQ(two.size(), 31u);
    for (const auto* controls : {&one, &two})
        for (const auto& control : *controls) {
            EXPECT_FALSE(control.moves.empty()) << control.key;
            for (const auto& move : control.moves) EXPECT_TRUE(names.count(move.point)) << move.point;
        }
}

}  // namespace
}  // namespace content
