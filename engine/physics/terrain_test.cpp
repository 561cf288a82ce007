/*
 * Checks a terrain surface three ways: heights and normals read from the data, the same surface
 * hit by a physics ray, and data loaded from JSON text. The geometry and copying tests share one
 * small height field whose expected values can be worked out by hand. The collider tests give the
 * collider no data of its own, so it must find a Terrain on the same object or be refused. Bad
 * input is judged by a null result and by the text that was logged.
 */
#include "engine/physics/terrain.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// 3 x 3 samples over 10 x 10, 2 high: a single peak of height 1 in the middle.
std::shared_ptr<TerrainData> peak() {
    std::string why;
    auto d = TerrainData::create(3, Vec3(10, 2, 10), {0, 0, 0, 0, 0.5f, 0, 0, 0, 0}, why);
    EXPECT_TRUE(d) << why;
    return d;
}

class Terrains : public testing::EngineTest {};

TEST_F(Terrains, HeightBetweenSamplesFollowsTheSquaresTriangles) {
    const auto d = peak();
    EXPECT_FLOAT_EQ(d->interpolated_height(0.5f, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(d->interpolated_height(0.0f, 0.0f), 0.0f);
    // On the diagonal from a corner to the peak, and beside it in each triangle.
    EXPECT_FLOAT_EQ(d->interpolated_height(0.25f, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(d->interpolated_height(0.5f, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(d->interpolated_height(0.25f, 0.5f), 0.5f);
    // Grid position (0.75, 0.25) in the first square, off the diagonal: the triangle's plane gives
    // 0.25, where bilinear blending would give 0.75 * 0.25 = 0.1875.
    EXPECT_FLOAT_EQ(d->interpolated_height(0.375f, 0.125f), 0.25f);
    // Beyond the edges the edge holds.
    EXPECT_FLOAT_EQ(d->interpolated_height(-3.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(d->interpolated_height(0.5f, 7.0f), 0.0f);
}

TEST_F(Terrains, NormalsAreInterpolatedBetweenSamples) {
    const auto d = peak();
    EXPECT_NEAR(d->interpolated_normal(0.5f, 0.5f).y, 1.0f, 1e-5f);  // the top is flat (central difference)
    const Vec3 west = d->interpolated_normal(0.0f, 0.5f);            // slope rising to +x
    // The ground climbs towards +x here, so the normal leans back towards -x; z stays 0 because
    // the neighbours along z are equally high.
    EXPECT_LT(west.x, -0.1f);
    EXPECT_NEAR(west.z, 0.0f, 1e-5f);
    const Vec3 half = d->interpolated_normal(0.25f, 0.5f);
    EXPECT_NEAR(glm::length(half), 1.0f, 1e-5f);
    EXPECT_GT(half.x, west.x);  // half way between the slope and the flat top
    EXPECT_LT(half.x, 0.0f);
}

TEST_F(Terrains, SampleHeightIsRelativeToTheTerrainAndAgreesWithItsCollider) {
    SceneObject& o = make_object("ground");
    // Centres the 10 x 10 field on the world origin and lifts it by 3, so the world point (0, 0,
    // 0) lies under the peak.
    o.transform().set_position(Vec3(-5, 3, -5));
    auto& terrain = o.add_component<Terrain>();
    terrain.set_data(peak());
    o.add_component<TerrainCollider>();
    EXPECT_EQ(Terrain::active(), &terrain);
    // The peak, a point on a square's diagonal, then one point inside each kind of triangle; by
    // hand the heights are 1, 0.5, 0.3 and 0.6.
    for (const Vec3 p : {Vec3(0, 0, 0), Vec3(-2.5f, 0, -2.5f), Vec3(-2.5f, 0, 1.0f), Vec3(1.5f, 0, -0.5f)}) {
        RaycastHit hit;
        ASSERT_TRUE(physics().raycast(Ray{p + Vec3(0, 50, 0), -vec3_up}, hit)) << p.x << "," << p.z;
        // The ray reports a world height while sample_height leaves out the object's own, hence
        // the 3 taken off.
        EXPECT_NEAR(hit.point.y - 3.0f, terrain.sample_height(p), 1e-3f) << p.x << "," << p.z;
        EXPECT_GT(dot(hit.normal, terrain.normal_at(p)), 0.9f);
    }
    o.set_active(false);
    EXPECT_EQ(Terrain::active(), nullptr);
}

TEST_F(Terrains, FilesThatAreNotWholeTerrainsLoadNothing) {
    struct Case {
        const char* what;
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"not json", "{", "not a JSON object"},
        {"one sample", R"({"resolution": 1, "size": [1, 1, 1], "heights": [0]})", "resolution 1"},
        {"short", R"({"resolution": 2, "size": [1, 1, 1], "heights": [0, 0, 0]})", "3 heights"},
        {"flat size", R"({"resolution": 2, "size": [1, 0, 1], "heights": [0, 0, 0, 0]})", "not positive"},
        {"text height", R"({"resolution": 2, "size": [1, 1, 1], "heights": [0, "a", 0, 0]})",
         "list of numbers"},
        {"huge", R"({"resolution": 100000, "size": [1, 1, 1], "heights": []})", "resolution 100000"},
    };
    for (const Case& c : cases) {
        // Without this, a message from an earlier case could satisfy the check of a later one.
        log().clear();
        EXPECT_EQ(TerrainData::from_bytes(bytes_of(c.text), "t"), nullptr) << c.what;
        EXPECT_TRUE(log().contains(c.logged)) << c.what;
    }
    const auto ok = TerrainData::from_bytes(
        bytes_of(R"({"resolution": 2, "size": [4, 1, 4], "heights": [0, 2, -1, 0.5]})"), "t");
    ASSERT_TRUE(ok);
    // Samples run along x first, so (1, 0) is the second number, 2, and (0, 1) the third, -1.
    EXPECT_FLOAT_EQ(ok->height(1, 0), 1.0f);  // clamped to 1 of the height
    EXPECT_FLOAT_EQ(ok->height(0, 1), 0.0f);
}

TEST_F(Terrains, CopiesKeepTheDataSetInCode) {
    SceneObject& o = make_object("ground");
    o.add_component<Terrain>().set_data(peak());
    o.add_component<TerrainCollider>();
    SceneObject& copy = instantiate(o);
    // Equal pointers: the copy shares the same TerrainData, which has no file path to be loaded
    // from again.
    EXPECT_EQ(copy.get_component<Terrain>()->data(), o.get_component<Terrain>()->data());
    step(1);
    EXPECT_EQ(physics().collider_count(), 2u);
}

TEST_F(Terrains, AColliderWithoutDataIsRefused) {
    make_object("bare").add_component<TerrainCollider>();
    step(1);
    EXPECT_EQ(physics().collider_count(), 0u);
    EXPECT_EQ(log().count(LogKind::Error, "no terrain data"), 1u);
}

}  // namespace
}  // namespace engine
