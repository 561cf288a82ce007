// The interface as the renderer draws it: order, clipping, alpha, placeholders and text.

#include "engine/render/ui_draw.h"

#include <gtest/gtest.h>

#include "engine/files/texture.h"
#include "engine/imgui/gui.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/gui_draw.h"
#include "engine/render/placeholder.h"
#include "engine/text/font.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/test_atlas.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_test_fixture.h"

namespace engine {
namespace {

// Fixture that draws the test scene without a renderer. Frame and atlas live as long as the test,
// so glyphs made for one frame are there for the next, which the glyph count check relies on.
class UIDrawTest : public testing::UITest {
  protected:
    // Rebuilds on every call, so a test can change a widget and look again without another step().
    // The result is the same m_frame each time, which means references to its lists show the
    // newest build.
    const UIFrame& frame() {
        build_ui_frame(m_frame, m_atlas);
        return m_frame;
    }
    std::vector<std::string> drawn() {
        std::vector<std::string> names;
        for (const UIDrawItem& item : frame().items) names.push_back(item.widget->object().name());
        return names;
    }
    // Null when no widget of that name was drawn, which is how tests check that something is
    // hidden. With duplicate names the lowest one is returned.
    const UIDrawItem* item(std::string_view name) {
        for (const UIDrawItem& i : frame().items) {
            if (i.widget->object().name() == name) return &i;
        }
        return nullptr;
    }
    // The box is 400 x 60 units, wide enough to keep the short texts of these tests inside it.
    UILabel& label(std::string name, std::string text, SceneObject& parent, int font_size = 30) {
        auto& l = make_object(std::move(name), &parent).add_component<UILabel>();
        l.set_size(400, 60);
        l.set_font_size(font_size);
        l.set_text(std::move(text));
        return l;
    }

    UIFrame m_frame;
    GlyphAtlas m_atlas;
};

TEST_F(UIDrawTest, DrawsInTheOrderPointersHitSoTheTopWidgetIsTheOneClicked) {
    SceneObject& low = panel("low", 1);
    SceneObject& high = panel("high", 5);
    hit_sprite("high_back", high, {0, 0}, {200, 200}, 0);
    hit_sprite("low_front", low, {0, 0}, {200, 200}, 9);  // widget depth never lifts it over a higher panel
    hit_sprite("high_front", high, {0, 0}, {100, 100}, 3);
    hit_sprite("high_front_later", high, {20, 0}, {100, 100}, 3);  // same depths: hierarchy order
    step();
    EXPECT_EQ(drawn(),
              (std::vector<std::string>{"low_front", "high_back", "high_front", "high_front_later"}));
    // Around their centres high_front covers x -50..50 and high_front_later -30..70. Both contain
    // 30, where the later one wins; -40 lies only in the first of the two, so the hit falls to it.
    EXPECT_EQ(ui_events().hit_test({30, 0})->name(), "high_front_later");
    EXPECT_EQ(ui_events().hit_test({-40, 0})->name(), "high_front");
}

TEST_F(UIDrawTest, ClippingPanelsBecomeScissorsAndHideWhatLiesOutside) {
    SceneObject& outer = panel("outer", 0);
    outer.get_component<UIPanel>()->set_clipping(UIClipping::soft_clip);
    outer.get_component<UIPanel>()->set_clip_region({0, 0, 400, 400});
    SceneObject& inner = panel("inner", 0, &outer);
    // Moves the inner clip off the outer one's centre, so that neither contains the other and the
    // expected scissor can come only from intersecting them.
    inner.transform().set_local_position({100, 0, 0});
    inner.get_component<UIPanel>()->set_clipping(UIClipping::soft_clip);
    inner.get_component<UIPanel>()->set_clip_region({0, 0, 400, 100});
    hit_sprite("seen", inner, {0, 0}, {50, 50});
    // Spans y 275..325, well above the common clip, which ends at 50.
    hit_sprite("outside", inner, {0, 300}, {50, 50});
    hit_sprite("unclipped", *root, {0, 0}, {50, 50});
    step();
    // 1280 x 720: 0.75 pixels a unit around (640, 360). Outer x -200..200, inner x -100..300 and y -50..50.
    const UIDrawItem* seen = item("seen");
    ASSERT_NE(seen, nullptr);
    ASSERT_TRUE(seen->clip);
    // The common area is x -100..200 and y -50..50. In pixels that is 565..790 by 322.5..397.5,
    // and rounding the height outwards gives 322..398, hence 38 on both sides of 360.
    EXPECT_EQ(*seen->clip, (ScreenRect{640 - 75, 360 - 38, 75 + 150, 38 + 38}));
    EXPECT_EQ(item("outside"), nullptr);
    ASSERT_NE(item("unclipped"), nullptr);
    EXPECT_FALSE(item("unclipped")->clip);
    // The draw commands carry the same scissors.
    bool found = false;
    // Any one command will do, since the unclipped sprite adds a command without this scissor.
    for (const DrawCommand& c : frame().list.commands()) found |= c.clip == seen->clip;
    EXPECT_TRUE(found);
}

TEST_F(UIDrawTest, AlphasMultiplyDownAndInvisibleWidgetsAreLeftOut) {
    SceneObject& p = panel("p", 0);
    p.get_component<UIPanel>()->set_alpha(0.5f);
    // Panel and sprite both halve, so the item's alpha is 0.5 * 0.5 = 0.25.
    hit_sprite("half", p, {0, 0}, {50, 50}).get_component<UISprite>()->set_alpha(0.5f);
    // This sprite and the next two are left out for different reasons: no alpha, an inactive
    // object, and a disabled widget on an active object.
    hit_sprite("none", p, {0, 0}, {50, 50}).get_component<UISprite>()->set_alpha(0.0f);
    hit_sprite("off", p, {0, 0}, {50, 50}).set_active(false);
    hit_sprite("disabled", p, {0, 0}, {50, 50}).get_component<UISprite>()->set_enabled(false);
    step();
    EXPECT_EQ(drawn(), std::vector<std::string>{"half"});
    EXPECT_NEAR(item("half")->colour.a, 0.25f, 1e-6);
}

TEST_F(UIDrawTest, SpritesWithoutPicturesGetTheirNamesColourAndPicturesDrawTextured) {
    auto& missing = hit_sprite("missing", *root, {-200, 0}, {100, 60});
    missing.get_component<UISprite>()->set_atlas("common");
    // The sprite has an atlas but no picture of this name, so it takes the placeholder path.
    missing.get_component<UISprite>()->set_sprite_name("no_such_sprite");
    auto& white = hit_sprite("white", *root, {200, 0}, {100, 60});
    white.get_component<UISprite>()->set_atlas("common");
    white.get_component<UISprite>()->set_sprite_name("white");
    step();
    ASSERT_NE(item("missing"), nullptr);
    EXPECT_EQ(item("missing")->kind, UIDrawKind::placeholder);
    // The sprite's own colour is left alone, so the item carries the placeholder colour unchanged.
    EXPECT_EQ(to_rgba8(item("missing")->colour), to_rgba8(placeholder_colour("no_such_sprite")));
    EXPECT_EQ(item("white")->kind, UIDrawKind::picture);
    // Placeholders draw from the glyph atlas's solid texels, so a command with another texture can
    // come only from the sprite that has a picture.
    bool textured = false;
    for (const DrawCommand& c : frame().list.commands())
        textured |= c.texture && c.texture != m_atlas.texture();
    EXPECT_TRUE(textured);

    // One name, one colour, every run; neighbours differ.
    EXPECT_EQ(to_rgba8(placeholder_colour("btn_close")), to_rgba8(placeholder_colour("btn_close")));
    for (auto [a, b] : {std::pair{"btn_ok", "btn_cancel"}, {"bg", "bg2"}, {"icon_1", "icon_2"}}) {
        EXPECT_NE(to_rgba8(placeholder_colour(a)), to_rgba8(placeholder_colour(b))) << a << " " << b;
    }
}

TEST_F(UIDrawTest, FilledSpritesShowTheirFillAmount) {
    auto& bar = *hit_sprite("bar", *root, {0, 0}, {400, 40}).get_component<UISprite>();
    bar.set_type(UISpriteType::filled);
    bar.set_fill_amount(0.25f);
    step();
    // Starts below every possible position, so the first vertex replaces it.
    float right = -1e9f;
    for (const DrawVertex& v : frame().list.vertices()) right = std::max(right, v.position.x);
    EXPECT_NEAR(right, 640.0f - 150.0f + 75.0f, 0.5f);  // a quarter of 300 pixels from the left edge
    // At zero the shape is empty and the frame holds no vertices at all, not even a bar of no
    // width.
    bar.set_fill_amount(0.0f);
    EXPECT_TRUE(frame().list.vertices().empty());
}

TEST_F(UIDrawTest, TextureWidgetsDrawTheirPicturesPart) {
    auto& t = make_object("photo", root).add_component<UITexture>();
    t.set_size(100, 100);
    t.set_main_texture(std::make_shared<Texture>("photo", Image(4, 4, Rgba8{255, 0, 0, 255})));
    // The right half of the picture at full height, so u should run from 0.5 to 1.
    t.set_uv_rect({0.5f, 0.0f, 0.5f, 1.0f});
    step();
    ASSERT_EQ(frame().items.size(), 1u);
    EXPECT_EQ(frame().items[0].kind, UIDrawKind::picture);
    // Each starts at the opposite end of the range, so the vertices alone decide the result.
    float min_u = 1, max_u = 0;
    for (const DrawVertex& v : frame().list.vertices()) {
        min_u = std::min(min_u, v.uv.x);
        max_u = std::max(max_u, v.uv.x);
    }
    EXPECT_FLOAT_EQ(min_u, 0.5f);
    EXPECT_FLOAT_EQ(max_u, 1.0f);
}

TEST_F(UIDrawTest, LabelGlyphsLieInTheLabelsRectangleInTheirMarkupColours) {
    SceneObject& p = panel("p", 0);
    UILabel& l = label("title", "实名 [ff0000]red[-] text", p);
    // Half alpha has to reach the glyphs of both colours: 0.5 * 255 = 127.5, which rounds to the
    // 128 checked below.
    l.set_colour(Color{1, 1, 1, 0.5f});
    step();
    const UIDrawItem* it = item("title");
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->kind, UIDrawKind::text);
    // Two characters, then three of "red" and four of "text"; the markup codes make no glyphs.
    EXPECT_EQ(it->glyphs, 9u);  // visible characters without the spaces
    bool red = false;
    for (const DrawVertex& v : frame().list.vertices()) {
        // One pixel of tolerance on each side of the rectangle.
        EXPECT_GE(v.position.x, it->screen.min.x - 1);
        EXPECT_LE(v.position.x, it->screen.max.x + 1);
        EXPECT_GE(v.position.y, it->screen.min.y - 1);
        EXPECT_LE(v.position.y, it->screen.max.y + 1);
        EXPECT_EQ(v.colour.a, 128);
        red |= v.colour == Rgba8{255, 0, 0, 128};
    }
    EXPECT_TRUE(red);
    // Glyphs are made at the size they take on screen: 30 units at 0.75 pixels a unit.
    EXPECT_NE(m_atlas.find_or_add(*default_font(), U'实', 23), nullptr);
    // Taken after the first build, so an equal count later shows that the same text found all its
    // glyphs in the atlas.
    const std::size_t glyphs = m_atlas.glyph_count();
    (void)frame();
    EXPECT_EQ(m_atlas.glyph_count(), glyphs);  // nothing new the second time
}

TEST_F(UIDrawTest, GradientRunsDownEachLineAndAnOutlineGoesUnderTheGlyphs) {
    UILabel& l = label("count", "500", *root, 40);
    l.set_gradient(Color{1, 1, 0, 1}, Color{1, 0, 0, 1});  // yellow over red
    step();
    const auto& plain = frame().list.vertices();
    ASSERT_FALSE(plain.empty());
    // Each glyph's top corners are nearer yellow, its bottom ones nearer red.
    for (std::size_t q = 0; q + 3 < plain.size(); q += 4) {
        // A glyph's four vertices run bottom-left, bottom-right, top-right, top-left, so the first
        // and the fourth share the left edge.
        const DrawVertex &bottom = plain[q], &top = plain[q + 3];
        EXPECT_GT(top.colour.g, bottom.colour.g);
        EXPECT_EQ(top.colour.r, 255);
        EXPECT_EQ(bottom.colour.b, 0);
    }
    // Copied out now, because `plain` refers to the frame's own list, which the next build
    // refills.
    const std::size_t glyph_vertices = plain.size();

    // An outline's first copy is shifted by (-2, 0) units, which is why the first outlined vertex
    // is expected 1.5 pixels to the left.
    l.set_effect(LabelEffect::outline, Color{0.1f, 0.1f, 0.3f, 1}, Vec2(2.0f));
    const UIDrawItem* it = item("count");
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->glyphs, 3u);  // the outline's copies are not glyphs of the text
    const auto& outlined = frame().list.vertices();
    ASSERT_EQ(outlined.size(), glyph_vertices * 9);  // eight copies around, then the text
    // The copies come first and ignore the gradient: each has the effect colour alone, where 0.1
    // becomes 26 and 0.3 becomes 77.
    for (std::size_t i = 0; i < glyph_vertices * 8; ++i)
        EXPECT_EQ(outlined[i].colour, (Rgba8{26, 26, 77, 255}));
    // The copies sit two units (1.5 pixels) off the glyph they outline.
    EXPECT_NEAR(outlined[0].position.x, outlined[glyph_vertices * 8].position.x - 1.5f, 0.01f);

    l.set_effect(LabelEffect::shadow, Color::black(), Vec2(2.0f));
    const auto& shadowed = frame().list.vertices();
    // One copy for the shadow and one for the text, with the shadow first.
    ASSERT_EQ(shadowed.size(), glyph_vertices * 2);
    EXPECT_NEAR(shadowed[0].position.y, shadowed[glyph_vertices].position.y - 1.5f, 0.01f);  // below
}

TEST_F(UIDrawTest, ASlicedSpriteKeepsItsBorderAndStretchesItsMiddle) {
    // Sized so that the 8 pixel border is exactly a quarter of the sheet.
    Image sheet(32, 32, Rgba8{255, 255, 255, 255});
    testing::install_test_atlas(
        writable() / "res", "kit", sheet,
        R"({"sprites": [{"name": "panel", "rect": [0, 0, 32, 32], "border": [8, 8, 8, 8]},
                                                {"name": "icon", "rect": [0, 16, 16, 16]}]})");
    auto& s = *hit_sprite("panel", *root, {0, 0}, {400, 200}).get_component<UISprite>();
    s.set_atlas("kit");
    s.set_sprite_name("panel");
    s.set_type(UISpriteType::sliced);
    step();
    const auto& v = frame().list.vertices();
    // All nine pieces have some area, so none is skipped. They run row by row from the
    // bottom-left, which makes piece 0 a corner and piece 4 the middle.
    ASSERT_EQ(v.size(), 9u * 4u);
    // The bottom-left corner piece is 8 units (6 pixels) square and shows the picture's 8 pixels.
    EXPECT_NEAR(v[1].position.x - v[0].position.x, 6.0f, 0.01f);
    EXPECT_NEAR(v[3].position.y - v[0].position.y, 6.0f, 0.01f);
    EXPECT_FLOAT_EQ(v[1].uv.x - v[0].uv.x, 0.25f);
    // The middle piece stretches over the rest: 400 - 16 units across.
    EXPECT_NEAR(v[4 * 4 + 1].position.x - v[4 * 4].position.x, 384 * 0.75f, 0.01f);

    s.set_type(UISpriteType::simple);
    // The icon's rectangle starts 16 rows down in a 32 row sheet and covers the left half, so u
    // stays within 0..0.5 and v within 0.5..1.
    s.set_sprite_name("icon");
    const auto& simple = frame().list.vertices();
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(simple.empty());
    for (const DrawVertex& d : simple) {
        EXPECT_LE(d.uv.x, 0.5f);
        EXPECT_GE(d.uv.y, 0.5f);  // the lower half of the sheet (rows run from the top)
    }
}

TEST_F(UIDrawTest, AFullGlyphAtlasStartsOverForTheFrame) {
    GlyphAtlas small(64);
    EXPECT_EQ(small.texture()->image().get_pixel(0, 0).a, 255);  // the solid block
    const FontPtr font = default_font();
    // Stops at the first letter that does not fit; the check after the loop makes sure that it was
    // the atlas and not the alphabet that ran out.
    for (char32_t c = U'a'; c <= U'z' && !small.full(); ++c) (void)small.find_or_add(*font, c, 40);
    EXPECT_TRUE(small.full());
    small.start_over();
    EXPECT_FALSE(small.full());
    // Starting over drops every glyph, and the next lookup shows that the emptied atlas takes new
    // ones.
    EXPECT_EQ(small.glyph_count(), 0u);
    EXPECT_NE(small.find_or_add(*font, U'a', 40), nullptr);
    EXPECT_EQ(small.find_or_add(*font, U'a', 200), nullptr);  // can never fit

    m_atlas.start_over();
    label("long", "abcdefghijklmnopqrstuvwxyz", *root, 20);
    step();
    // Large letters take up the room beforehand, so this frame's text has to compete with glyphs
    // it does not use.
    GlyphAtlas tiny(96);
    (void)tiny.find_or_add(*font, U'W', 60);  // old glyphs fill it
    (void)tiny.find_or_add(*font, U'M', 60);
    build_ui_frame(m_frame, tiny);
    // Asks for one glyph only, since a small atlas need not hold the whole alphabet even when
    // emptied.
    EXPECT_GE(m_frame.items.at(0).glyphs, 1u);
}

TEST_F(UIDrawTest, DebugGuiCommandsBecomePanelsAndTextFromTheTopLeft) {
    UIFrame out;
    GuiDrawCommand button{GuiDrawCommand::Kind::button, GuiRect{10, 20, 100, 30}, "OK"};
    add_gui(out, m_atlas, {button});
    // Four vertices for the panel and four for each letter of "OK"; more are allowed, as a panel
    // may be built from several quads.
    ASSERT_GE(out.list.vertices().size(), 4u + 2 * 4u);  // the panel and two glyphs
    for (const DrawVertex& v : out.list.vertices()) {
        EXPECT_GE(v.position.x, 10.0f);
        EXPECT_LE(v.position.x, 110.0f);
        // The rectangle covers 20 to 50 from the top. On a screen 720 high, with y counted from
        // the bottom, that is 670 to 700, and the text has to stay inside it too.
        EXPECT_GE(v.position.y, 720.0f - 50.0f);
        EXPECT_LE(v.position.y, 720.0f - 20.0f);
    }
}

}  // namespace
}  // namespace engine
