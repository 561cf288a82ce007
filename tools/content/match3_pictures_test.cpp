// The match-3 pictures kept in data/resources/atlases/match3 are what the tool draws now, and gems
// of different colours are told apart by shape as well as colour.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/files/file_io.h"
#include "engine/image/image.h"
#include "tools/content/match3_pictures.h"

namespace content {
namespace {

const std::filesystem::path kAtlas =
    std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "data/resources/atlases/match3";

TEST(Match3Pictures, TheKeptAtlasIsWhatTheToolDraws) {
    const auto pictures = match3_pictures();
    std::size_t kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kAtlas))
        kept += entry.path().extension() == ".png";
    EXPECT_EQ(kept, pictures.size()) << "run: roomlife-content --match3 data/resources/atlases/match3";
    for (const NamedPicture& p : pictures) {
        SCOPED_TRACE(p.name);
        const auto bytes = engine::read_file_bytes(kAtlas / (p.name + ".png"));
        ASSERT_TRUE(bytes) << "run: roomlife-content --match3 data/resources/atlases/match3";
        const auto stored = engine::decode_png(*bytes);
        ASSERT_TRUE(stored);
        EXPECT_TRUE(std::ranges::equal(stored->pixels(), p.image.pixels()))
            << "the kept picture differs; run the tool again";
    }
}

TEST(Match3Pictures, GemsDifferInShapeNotOnlyInColour) {
    const auto pictures = match3_pictures();
    std::vector<std::vector<bool>> masks;
    for (const char* colour : {"red", "orange", "yellow", "green", "blue", "purple"}) {
        const auto it = std::ranges::find(pictures, std::string("gem_") + colour, &NamedPicture::name);
        ASSERT_NE(it, pictures.end()) << colour;
        std::vector<bool> mask;
        for (std::size_t i = 3; i < it->image.pixels().size(); i += 4)
            mask.push_back(it->image.pixels()[i] > 200);
        masks.push_back(std::move(mask));
    }
    for (std::size_t a = 0; a < masks.size(); ++a) {
        for (std::size_t b = a + 1; b < masks.size(); ++b) {
            std::size_t differ = 0;
            for (std::size_t i = 0; i < masks[a].size(); ++i) differ += masks[a][i] != masks[b][i];
            EXPECT_GT(differ, masks[a].size() / 60) << a << " and " << b << " have one outline";
        }
    }
}

}  // namespace
}  // namespace content
