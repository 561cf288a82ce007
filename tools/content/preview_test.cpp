// The heroine drawn by the tool's own renderer: a figure with dark hair on top, a face, a blue dress and
// shoes at her feet where a person would look for them.

#include <gtest/gtest.h>

#include "tools/content/heroine.h"
#include "tools/content/outfits.h"
#include "tools/content/preview.h"

namespace content {
namespace {

int count(const engine::Image& image, int y0, int y1, const std::function<bool(engine::Rgba8)>& is) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < image.width(); ++x) n += is(image.get_pixel(x, y)) ? 1 : 0;
    return n;
}

TEST(ContentPreview, DressedHeroineReadsFromHairToShoes) {
    const Model girl = heroine_model();
    const Model dress = part_model("body33"), shoes = part_model("shoes28");
    PreviewCamera camera;
    camera.eye = {0, 1.0f, 3.0f};
    camera.target = {0, 0.84f, 0};
    camera.width = 160;
    camera.height = 240;
    const std::set<std::string> role_two = {"girl04_head", "hair21", "varra_hair", "xuankuang"};
    const auto image = render_preview({{&girl, "Take 001", 0.0f, role_two, {}, {}},
                                       {&dress, "Take 001", 0.0f, {}, {}, {}},
                                       {&shoes, "Take 001", 0.0f, {}, {}, {}}},
                                      camera);
    const int h = image.height();
    auto hair = [](engine::Rgba8 c) { return c.r < 70 && c.g < 70 && c.b < 90; };
    auto skin = [](engine::Rgba8 c) {
        return c.r > 200 && c.g > 160 && c.g < 235 && c.b > 140 && c.b < 225 && c.r > c.b + 10;
    };
    auto blue = [](engine::Rgba8 c) { return c.b > 180 && c.r < 170 && c.b > c.r + 40; };
    auto brown = [](engine::Rgba8 c) { return c.r > 50 && c.r < 140 && c.g < 80 && c.b < 70; };
    EXPECT_GT(count(image, 0, h / 4, hair), 150);           // hair on top
    EXPECT_GT(count(image, h / 10, h / 4, skin), 60);       // a face under it
    EXPECT_GT(count(image, h / 4, h * 2 / 3, blue), 1500);  // the dress
    EXPECT_EQ(count(image, h * 3 / 4, h, blue), 0);         // legs below its hem
    EXPECT_GT(count(image, h * 3 / 4, h, skin), 100);
    EXPECT_GT(count(image, h * 9 / 10, h, brown), 30);  // shoes at her feet
}

}  // namespace
}  // namespace content
