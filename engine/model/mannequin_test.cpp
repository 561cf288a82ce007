// The mannequin the demo scene shows: the shipped file is what its writer makes, and it imports as a
// skinned, animated, outlined figure.

#include "engine/testing/mannequin.h"

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/files/file_io.h"
#include "engine/files/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

const std::filesystem::path kShipped =
    std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "data/resources/models/mannequin.glb";

class MannequinTest : public testing::EngineTest {};

// ROOMLIFE_UPDATE_MODELS=1 writes the file anew.
TEST_F(MannequinTest, TheShippedFileIsWhatTheWriterMakes) {
    const std::vector<std::uint8_t> made = testing::mannequin_glb();
    if (std::getenv("ROOMLIFE_UPDATE_MODELS")) ASSERT_TRUE(write_file_atomic(kShipped, made));
    const auto shipped = read_file_bytes(kShipped);
    ASSERT_TRUE(shipped);
    EXPECT_TRUE(*shipped == made)
        << "data/resources/models/mannequin.glb is stale: run with ROOMLIFE_UPDATE_MODELS=1";
}

TEST_F(MannequinTest, ItImportsAsASkinnedAnimatedFigure) {
    auto model = Resources::load<Prefab>("models/mannequin");
    ASSERT_TRUE(model);
    const SceneObject& root = model->root();
    ASSERT_NE(root.find("figure/hips/spine/chest/neck/head"), nullptr);
    const auto* body = root.find("figure/body")->get_component<SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bones.size(), 13u);
    EXPECT_EQ(body->shared_materials().size(), 4u);
    EXPECT_GT(body->shared_material()->get_float("_OutlineWidth"), 0.0f);
    EXPECT_EQ(body->shared_mesh()->blend_shape_index("blink"), 0);
    EXPECT_GT(body->shared_mesh()->vertex_count(), 1000);
    const auto* player = root.get_component<Animation>();
    ASSERT_NE(player, nullptr);
    for (const char* clip : {"idle", "wave", "walk"}) EXPECT_TRUE(player->has(clip)) << clip;
    EXPECT_EQ(player->clip()->name(), "idle");
    // Standing: feet on the ground, head at about 1.8 (the figure's own units).
    const Bounds b = body->shared_mesh()->bounds();
    EXPECT_NEAR(b.min.y, 0.0f, 0.02f);
    EXPECT_NEAR(b.max.y, 1.81f, 0.02f);
}

}  // namespace
}  // namespace engine
