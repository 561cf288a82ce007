// Packed atlases: the rectangles of a sheet's sprites and the faults a sheet can have.

#include "engine/ui/atlas.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/files/texture.h"
#include "engine/testing/engine_test.h"
#include "engine/ui/sprite.h"
#include "engine/ui/test_atlas.h"

namespace engine {
namespace {

// Offers two ways in: write_sheet() installs a real picture and atlas for tests that go through
// find_sprite_frame(), and parse() feeds text straight to the parser without any file.
class UIAtlasTest : public testing::EngineTest {
  protected:
    // The sheet "icons": a 64 x 32 picture, blue on the left half, red on the right.
    void write_sheet(const std::string& atlas_json) {
        Image picture(64, 32, Rgba8{0, 0, 255, 255});
        for (int y = 0; y < 32; ++y) {
            for (int x = 32; x < 64; ++x) picture.set_pixel(x, y, Rgba8{255, 0, 0, 255});
        }
        // The sheet goes into "res" under the test's writable folder, and the tests then look it
        // up by the atlas name "icons".
        testing::install_test_atlas(writable() / "res", "icons", picture, atlas_json);
    }
    static std::shared_ptr<UIAtlas> parse(const std::string& text) {
        // parse() takes bytes, so the text is copied into a vector that outlives the call.
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        return UIAtlas::parse(bytes, "test.atlas.json");
    }
};

TEST_F(UIAtlasTest, ASpriteIsItsRectangleOfTheSheetWithYFromTheBottom) {
    // The two sprites differ in height on purpose: "blue" fills the full height, where a flipped y
    // would go unnoticed, while "red_top" covers the upper 16 of 32 rows and gives y = 1 - 16/32 =
    // 0.5.
    write_sheet(R"({"sprites": [{"name": "blue", "rect": [0, 0, 32, 32]},
                                {"name": "red_top", "rect": [32, 0, 32, 16], "border": [4, 2, 4, 2]}]})");
    const auto blue = find_sprite_frame("icons", "blue");
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->uv_rect, Vec4(0, 0, 0.5f, 1));
    EXPECT_EQ(blue->size, Vec2(32, 32));
    const auto red = find_sprite_frame("icons", "red_top");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->uv_rect, Vec4(0.5f, 0.5f, 0.5f, 0.5f));  // the picture's top half
    EXPECT_EQ(red->border, Vec4(4, 2, 4, 2));
    EXPECT_EQ(red->texture, blue->texture);  // one sheet
    EXPECT_FALSE(find_sprite_frame("icons", "green"));
    EXPECT_FALSE(find_sprite_frame("no_atlas", "blue"));

    // The same sprite through the component: its size must come from the 32x16 rectangle and not
    // from the 64x32 sheet. Atlas and name are set before make_pixel_perfect(), which needs the
    // frame they select.
    UISprite& s = make_object("icon").add_component<UISprite>();
    s.set_atlas("icons");
    s.set_sprite_name("red_top");
    s.make_pixel_perfect();
    EXPECT_EQ(s.width(), 32);
    EXPECT_EQ(s.height(), 16);
    // This also covers the two failed lookups above: an unknown sprite or atlas must not log.
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(UIAtlasTest, BrokenEntriesAreLeftOutOneLineEachAndBrokenFilesLoadNothing) {
    struct Case {
        const char* text;
        std::size_t sprites;  // left in; -1 for a file that loads nothing
        const char* logged;
    };
    // Each row has a single fault. "four whole numbers" and "of some size" are parts of the same
    // message, and the border row fails because 3 + 3 is more than the width of 4.
    const Case cases[] = {
        {R"({"sprites": [{"rect": [0, 0, 4, 4]}]})", 0, "without a name"},
        {R"({"sprites": [{"name": "a", "rect": [0, 0, 4]}]})", 0, "four whole numbers"},
        {R"({"sprites": [{"name": "a", "rect": [0, 0, 0, 4]}]})", 0, "of some size"},
        {R"({"sprites": [{"name": "a", "rect": [0, -1, 4, 4]}]})", 0, "four whole numbers"},
        {R"({"sprites": [{"name": "a", "rect": [0, 0, 4.5, 4]}]})", 0, "four whole numbers"},
        {R"({"sprites": [{"name": "a", "rect": [0, 0, 4, 4], "border": [3, 0, 3, 0]}]})", 0, "does not fit"},
        {R"({"sprites": [{"name": "a", "rect": [0, 0, 4, 4]}, {"name": "a", "rect": [4, 0, 4, 4]}]})", 1,
         "named twice"},
        {R"({"sprites": "a"})", std::size_t(-1), "not an atlas"},
        {R"([1, 2])", std::size_t(-1), "not an atlas"},
        {R"({"sprites": [)", std::size_t(-1), "not an atlas"},
        {R"({"sprites": [[[[[[[[[[[]]]]]]]]]]]})", std::size_t(-1), "too deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each row, so the line count below belongs to this case alone.
        log().clear();
        const auto atlas = parse(c.text);
        if (c.sprites == std::size_t(-1)) {
            EXPECT_EQ(atlas, nullptr);
        } else {
            // ASSERT and not EXPECT, since the next line dereferences the atlas.
            ASSERT_NE(atlas, nullptr);
            EXPECT_EQ(atlas->sprites().size(), c.sprites);
        }
        EXPECT_EQ(log().lines().size(), 1u);
        EXPECT_TRUE(log().contains(c.logged));
    }
}

TEST_F(UIAtlasTest, ARectangleOutsideThePictureIsAMissingSprite) {
    // The rectangle is valid by itself, so parsing logs nothing; 40 + 32 = 72 passes the picture's
    // width of 64 only when the frame is looked up, which gives the single line.
    write_sheet(R"({"sprites": [{"name": "wide", "rect": [40, 0, 32, 32]}]})");
    EXPECT_FALSE(find_sprite_frame("icons", "wide"));
    EXPECT_EQ(log().lines().size(), 1u);
    EXPECT_TRUE(log().contains("reaches outside its 64x32 picture"));
}

}  // namespace
}  // namespace engine
