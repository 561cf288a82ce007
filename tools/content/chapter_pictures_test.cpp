// Each chapter's picture is a scene of its own: no two look alike and none is a flat ground.

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "tools/content/chapter_pictures.h"

namespace content {
namespace {

// Mean difference of the colour channels, 0..255.
double mean_difference(const engine::Image& a, const engine::Image& b) {
    const auto& pa = a.pixels();
    const auto& pb = b.pixels();
    double sum = 0;
    for (std::size_t i = 0; i < pa.size(); ++i)
        if (i % 4 != 3) sum += std::abs(int(pa[i]) - int(pb[i]));
    return sum / double(pa.size() / 4 * 3);
}

TEST(ChapterPictures, EveryChapterHasASceneOfItsOwn) {
    const auto pictures = chapter_pictures();
    ASSERT_EQ(pictures.size(), 8u);
    for (std::size_t a = 0; a < pictures.size(); ++a) {
        const engine::Image& image = pictures[a].image;
        EXPECT_GT(image.width(), image.height()) << pictures[a].name;
        // A flat ground would hardly differ from itself shifted by a tenth of its width.
        engine::Image shifted(image.width(), image.height());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                shifted.set_pixel(x, y, image.get_pixel((x + image.width() / 10) % image.width(), y));
        EXPECT_GT(mean_difference(image, shifted), 8) << pictures[a].name;
        for (std::size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_GT(mean_difference(image, pictures[b].image), 25)
                << pictures[a].name << " and " << pictures[b].name;
    }
}

}  // namespace
}  // namespace content
