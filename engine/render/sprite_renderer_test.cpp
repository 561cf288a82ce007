// Sprites in the 3D scene: quads of their atlas rectangle, in their plane or facing the camera.

#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "engine/files/texture.h"
#include "engine/render/camera.h"
#include "engine/render/effect_draw.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"
#include "engine/ui/test_atlas.h"

namespace engine {
namespace {

class SpriteRendererTest : public testing::EngineTest {
  protected:
    // The sprite is the left 32 x 64 pixels of a 64 x 64 sheet, so a wrong rectangle shows up in
    // u. The camera stands ten units back on z, unturned, facing the origin.
    void SetUp() override {
        testing::install_test_atlas(writable() / "res", "bubbles", Image(64, 64),
                                    R"({"sprites": [{"name": "dia", "rect": [0, 0, 32, 64]}]})");
        SceneObject& eye = make_object("eye");
        eye.transform().set_position({0, 0, -10});
        camera = &eye.add_component<Camera>();
    }
    SpriteRenderer& bubble(Vec3 at) {
        SceneObject& o = make_object("bubble");
        o.transform().set_position(at);
        auto& s = o.add_component<SpriteRenderer>();
        s.atlas = "bubbles";
        s.sprite = "dia";
        return s;
    }
    // Collects afresh on each call, so a test can change a field and ask again without any step
    // between.
    std::vector<EffectBatch> batches() {
        std::vector<EffectBatch> out;
        add_effects(*camera, collect_effects(), out);
        return out;
    }
    Camera* camera = nullptr;
};

TEST_F(SpriteRendererTest, AQuadOfItsPicturesSizeShowingItsRectangleUpright) {
    SpriteRenderer& s = bubble({1, 2, 0});
    s.pixels_per_unit = 32;
    const auto drawn = batches();
    ASSERT_EQ(drawn.size(), 1u);
    const EffectBatch& b = drawn[0];
    ASSERT_EQ(b.vertices.size(), 4u);
    // 32 x 64 pixels at 32 to the unit make 1 x 2 units; half of that either side of (1, 2) puts
    // corner 0 at (0.5, 1) and the opposite corner 2 at (1.5, 3).
    EXPECT_EQ(b.vertices[0].position, Vec3(0.5f, 1, 0));  // 1 x 2 units around its object
    EXPECT_EQ(b.vertices[2].position, Vec3(1.5f, 3, 0));
    // The left half of the sheet, its top row at the quad's top.
    EXPECT_EQ(b.vertices[0].uv, Vec2(0, 1));
    EXPECT_EQ(b.vertices[2].uv, Vec2(0.5f, 0));
    EXPECT_FALSE(b.additive);

    // An explicit size overrides pixels_per_unit, which is still 32 here.
    s.size = {3, 3};
    s.flip_x = true;
    // Flipping swaps the u of the two sides and leaves the positions alone: corner 0 now reads 0.5
    // where it read 0.
    EXPECT_EQ(batches()[0].vertices[0].uv, Vec2(0.5f, 1));
    EXPECT_NEAR(distance(batches()[0].vertices[0].position, batches()[0].vertices[1].position), 3.0f, 1e-5f);

    // The new name changes the cached key, so the frame found earlier is not reused.
    s.sprite = "missing";
    EXPECT_TRUE(batches().empty());
}

TEST_F(SpriteRendererTest, APictureSetInCodeDrawsWholeUntilItIsTakenAway) {
    SpriteRenderer& s = bubble({0, 0, 0});
    s.pixels_per_unit = 32;
    const auto backdrop = std::make_shared<Texture>("backdrop", Image(128, 64));
    s.set_picture(backdrop);
    auto drawn = batches();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].texture, backdrop);
    EXPECT_EQ(drawn[0].vertices[0].position, Vec3(-2, -1, 0));  // 4 x 2 units, its own size
    EXPECT_EQ(drawn[0].vertices[0].uv, Vec2(0, 1));
    // The whole picture spans u from 0 to 1, where the atlas sprite would stop at 0.5.
    EXPECT_EQ(drawn[0].vertices[2].uv, Vec2(1, 0));

    s.set_picture(nullptr);
    drawn = batches();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].vertices[2].uv, Vec2(0.5f, 0));  // the atlas's sprite again
}

TEST_F(SpriteRendererTest, ABillboardFacesTheCameraWhateverItsObjectsTurn) {
    SpriteRenderer& s = bubble({0, 0, 0});
    s.size = {2, 2};
    s.billboard = true;
    // A quad lying in its object's own plane would be tilted out of x = 0 by this turn, so the
    // check below fails if the rotation leaks in.
    s.transform().set_rotation(quat_from_euler({0, 70, 30}));
    camera->transform().set_position({10, 0, 0});
    camera->transform().set_rotation(quat_from_euler({0, -90, 0}));  // looking along -x at it
    const auto drawn = batches();
    ASSERT_EQ(drawn.size(), 1u);
    for (const EffectVertex& v : drawn[0].vertices)
        EXPECT_NEAR(v.position.x, 0.0f, 1e-5f);  // in the camera's plane
    // Measured from the camera at x = 10 to the sprite at the origin.
    EXPECT_NEAR(drawn[0].distance, 10.0f, 1e-5f);

    // An empty mask holds no layer, so the sprite is left out though it is still enabled and in
    // view.
    camera->culling_mask = 0;
    EXPECT_TRUE(batches().empty());
}

}  // namespace
}  // namespace engine
