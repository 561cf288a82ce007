// Skinned meshes on the CPU: a bent two-bone arm lands where the hand computes it, blend shapes move
// vertices before the bones do, and copies share the mesh but follow their own bones.

#include "engine/render/skinning.h"

#include <cstring>

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

class SkinningTest : public testing::EngineTest {
  protected:
    // An arm along +y: shoulder at the origin, elbow at y = 1, hand at y = 2; vertex 1 sits at the
    // elbow, half on each bone, vertex 3 beside the hand.
    SkinnedMeshRenderer& make_arm() {
        SceneObject& root = make_object("arm");
        SceneObject& upper = root.create_child("upper");
        SceneObject& lower = upper.create_child("lower");
        lower.transform().set_local_position({0, 1, 0});
        auto mesh = std::make_shared<Mesh>("arm");
        EXPECT_TRUE(mesh->set({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0.5f, 2, 0}}, {0, 1, 3, 1, 2, 3}));
        EXPECT_TRUE(mesh->set_bind_poses({Mat4(1.0f), glm::inverse(lower.transform().local_to_world())}));
        auto weight = [](std::uint16_t a, float wa, std::uint16_t b = 0, float wb = 0) {
            BoneWeight w;
            w.bone = {a, b, 0, 0};
            w.weight = {wa, wb, 0, 0};
            return w;
        };
        EXPECT_TRUE(
            mesh->set_bone_weights({weight(0, 1), weight(0, 0.5f, 1, 0.5f), weight(1, 2), weight(1, 1)}));
        EXPECT_TRUE(mesh->add_blend_shape("reach", {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}}));
        auto& r = root.add_component<SkinnedMeshRenderer>();
        r.set_shared_mesh(mesh);
        r.bones = {Ref<Transform>(&upper.transform()), Ref<Transform>(&lower.transform())};
        r.root_bone = Ref<Transform>(&upper.transform());
        return r;
    }

    static std::vector<Vec3> baked(const SkinnedMeshRenderer& r) {
        Mesh out;
        r.bake_mesh(out);
        return out.vertices();
    }
};

void expect_near(const std::vector<Vec3>& got, const std::vector<Vec3>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(glm::distance(got[i], want[i]), 0.0f, 1e-5f)
            << "vertex " << i << " at (" << got[i].x << ", " << got[i].y << ", " << got[i].z << ")";
    }
}

// Normals are worked four at a time; whatever the count, each is bit for bit normalize() of its
// turned normal (a normal with no direction stays zero), and so is a normal a blend shape moved.
TEST_F(SkinningTest, NormalsAreNormalisedExactlyAsOneAtATime) {
    auto same_bits = [](Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const Mat4 turn = trs({1, 2, 3}, angle_axis(37, normalize(Vec3(1, 2, 0.5f))), {1.3f, 0.7f, 2.1f});
    for (std::size_t count = 1; count <= 9; ++count) {
        std::vector<Vec3> positions, normals;
        for (std::size_t i = 0; i < count; ++i) {
            positions.push_back({float(i), 0.5f, -float(i)});
            normals.push_back(i == 2 ? Vec3(0.0f) : Vec3(0.3f * float(i) - 1, 0.77f, 0.1f * float(i)));
        }
        Mesh mesh;
        ASSERT_TRUE(mesh.set(positions, {}));
        std::vector<Vec3> out_positions, out_normals;
        skin_vertices(mesh, {}, turn, 4, positions, normals, out_positions, out_normals);
        ASSERT_EQ(out_normals.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            const Vec3 want = normalize(Vec3(turn * Vec4(normals[i], 0.0f)));
            EXPECT_TRUE(same_bits(out_normals[i], want)) << count << " vertices, normal " << i;
        }
    }
    Mesh shaped;
    ASSERT_TRUE(shaped.set({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}));
    ASSERT_TRUE(shaped.add_blend_shape("lean", {{0.1f, 0, -0.3f}, {0, 0, 0}, {0, 0.25f, 0}},
                                       {{0.3f, 0.1f, 0}, {0, 0, 0}, {0.2f, -0.4f, 0.7f}}));
    std::vector<Vec3> positions, normals;
    const float weights[] = {70};
    apply_blend_shapes(shaped, weights, positions, normals);
    for (std::size_t i : {0u, 2u}) {  // the vertices the shape moves
        const Vec3 moved = shaped.normals()[i] + shaped.blend_shapes()[0].normal_deltas[i] * 0.7f;
        EXPECT_TRUE(same_bits(normals[i], normalize(moved))) << "normal " << i;
        const Vec3 at = shaped.vertices()[i] + shaped.blend_shapes()[0].position_deltas[i] * 0.7f;
        EXPECT_TRUE(same_bits(positions[i], at)) << "position " << i;
    }
}

TEST_F(SkinningTest, ABentTwoBoneArmMatchesHandComputedPositions) {
    SkinnedMeshRenderer& arm = make_arm();
    expect_near(baked(arm), {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0.5f, 2, 0}});  // bind pose: unchanged

    // The elbow turns 90 degrees about z: the forearm's +y becomes -x. The elbow vertex is half on
    // each bone, both of which leave it where it is; the hand swings to (-1, 1).
    find("arm/upper/lower")
        ->transform()
        .set_local_rotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
    expect_near(baked(arm), {{0, 0, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, 1.5f, 0}});

    // The blend shape moves the hand before the bones do, so its offset turns with the forearm too.
    arm.set_blend_shape_weight(0, 50);
    expect_near(baked(arm), {{0, 0, 0}, {0, 1, 0}, {-1, 1, 0.5f}, {-1, 1.5f, 0}});

    // The whole arm moved: the renderer's own placement does not add to the bones' (baked vertices
    // are in the renderer's space, which moved with them).
    find("arm")->transform().set_position({3, 0, 0});
    expect_near(baked(arm), {{0, 0, 0}, {0, 1, 0}, {-1, 1, 0.5f}, {-1, 1.5f, 0}});
    arm.update_when_offscreen = true;
    const Bounds b = arm.bounds();
    EXPECT_NEAR(b.min.x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.max.y, 1.5f, 1e-5f);
    EXPECT_NEAR(b.max.z, 0.5f, 1e-5f);
}

TEST_F(SkinningTest, MissingBonesAndQualityLimitWhatCarriesAVertex) {
    SkinnedMeshRenderer& arm = make_arm();
    find("arm/upper/lower")
        ->transform()
        .set_local_rotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
    find("arm/upper")->transform().set_local_position({0, 0, 1});

    // One bone per vertex: the elbow vertex follows its first (strongest-listed) bone alone.
    arm.quality = 1;
    EXPECT_NEAR(glm::distance(baked(arm)[1], Vec3(0, 1, 1)), 0.0f, 1e-5f);
    arm.quality = 0;

    // A bone list cut short (a part bound to a skeleton that lacks a bone): the missing bone's share
    // of each vertex stays where the renderer puts it, so the elbow is half way between.
    arm.bones.resize(1);
    expect_near(baked(arm), {{0, 0, 1}, {0, 1, 0.5f}, {0, 2, 0}, {0.5f, 2, 0}});
}

TEST_F(SkinningTest, WeightsAreRenormalisedAndBadOnesRefused) {
    Mesh mesh;
    ASSERT_TRUE(mesh.set({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}));
    BoneWeight w;
    w.bone = {0, 1, 0, 0};
    w.weight = {3, 1, 0, 0};
    EXPECT_FALSE(mesh.set_bone_weights({w, w, w}));  // no bind poses yet: bone 1 binds nothing
    ASSERT_TRUE(mesh.set_bind_poses({Mat4(1.0f), Mat4(1.0f)}));
    EXPECT_FALSE(mesh.set_bone_weights({w, w}));  // one per vertex
    BoneWeight negative = w;
    negative.weight[1] = -1;
    EXPECT_FALSE(mesh.set_bone_weights({w, w, negative}));
    ASSERT_TRUE(mesh.set_bone_weights({w, w, BoneWeight{}}));
    EXPECT_FLOAT_EQ(mesh.bone_weights()[0].weight[0], 0.75f);
    EXPECT_FLOAT_EQ(mesh.bone_weights()[0].weight[1], 0.25f);
    EXPECT_EQ(mesh.bone_weights()[2], BoneWeight{});  // unweighted: stays with the renderer
    EXPECT_FALSE(mesh.add_blend_shape("short", {Vec3(0)}));
    EXPECT_FALSE(mesh.add_blend_shape("nan", {Vec3(0), Vec3(NAN), Vec3(0)}));
}

TEST_F(SkinningTest, CopiesShareTheMeshAndMaterialsButFollowTheirOwnBones) {
    SkinnedMeshRenderer& arm = make_arm();
    arm.set_shared_material(std::make_shared<Material>("skin"));
    arm.set_blend_shape_weight(0, 100);
    SceneObject& copy = instantiate(arm.object());
    auto* r = copy.get_component<SkinnedMeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->shared_mesh(), arm.shared_mesh());
    EXPECT_EQ(r->shared_material(), arm.shared_material());
    EXPECT_FLOAT_EQ(r->get_blend_shape_weight(0), 100.0f);
    ASSERT_EQ(r->bones.size(), 2u);
    EXPECT_EQ(&r->bones[1]->object(), copy.find("upper/lower"));
    copy.find("upper/lower")
        ->transform()
        .set_local_rotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
    EXPECT_NEAR(glm::distance(baked(*r)[2], Vec3(-1, 1, 1)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(baked(arm)[2], Vec3(0, 2, 1)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
