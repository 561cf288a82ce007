// Gems of different colours are told apart by shape as well as by colour.

#include <algorithm>

#include <gtest/gtest.h>

#include "tools/content/match3_pictures.h"

namespace content {
namespace {

// Builds one yes-or-no outline per gem and compares all fifteen pairs, so the same shape in two
// colours fails.
TEST(Match3Pictures, GemsDifferInShapeNotOnlyInColour) {
    const auto pictures = match3_pictures();
    std::vector<std::vector<bool>> masks;
    for (const char* colour : {"red", "orange", "yellow", "green", "blue", "purple"}) {
        const auto it = std::ranges::find(pictures, std::string("gem_") + colour, &NamedPicture::name);
        ASSERT_NE(it, pictures.end()) << colour;
        std::vector<bool> mask;
        // Starting at byte 3 and stepping by 4 reads only the alpha of RGBA texels, so colour
        // never enters the mask.
        for (std::size_t i = 3; i < it->image.pixels().size(); i += 4)
            mask.push_back(it->image.pixels()[i] > 200);
        masks.push_back(std::move(mask));
    }
    for (std::size_t a = 0; a < masks.size(); ++a) {
        for (std::size_t b = a + 1; b < masks.size(); ++b) {
            std::size_t differ = 0;
            for (std::size_t i = 0; i < masks[a].size(); ++i) differ += masks[a][i] != masks[b][i];
            // The threshold is a sixtieth of the texels: with 6000 of them, 101 must differ.
            EXPECT_GT(differ, masks[a].size() / 60) << a << " and " << b << " have one outline";
        }
    }
}

}  // namespace
}  // namespace content
