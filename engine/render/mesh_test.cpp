// Meshes and materials: data files, what is refused, and copies that stay apart.

#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/files/resources.h"
#include "engine/files/texture.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

class MeshTest : public testing::EngineTest {};

// Feeds JSON text to the mesh loader as bytes; the tests below take a null result as a refusal.
std::shared_ptr<Mesh> mesh_from(std::string_view json) {
    const std::filesystem::path path = "test.mesh.json";
    return Mesh::asset_loader().load(std::vector<std::uint8_t>(json.begin(), json.end()),
                                     AssetSource{"test", path});
}

std::shared_ptr<Material> material_from(std::string_view json) {
    const std::filesystem::path path = "test.mat.json";
    return Material::asset_loader().load(std::vector<std::uint8_t>(json.begin(), json.end()),
                                         AssetSource{"test", path});
}

TEST_F(MeshTest, TheCubeLoadsAsAResource) {
    auto cube = Resources::load<Mesh>("meshes/cube");
    ASSERT_TRUE(cube);
    // Six faces with four corners each give 24 vertices, and two triangles per face give 6 * 2 * 3
    // = 36 indices.
    EXPECT_EQ(cube->vertices().size(), 24u);
    EXPECT_EQ(cube->triangles().size(), 36u);
    EXPECT_EQ(cube->bounds().min, Vec3(-0.5f));
    EXPECT_EQ(cube->bounds().max, Vec3(0.5f));
}

TEST_F(MeshTest, MissingNormalsAreComputedAndBadFilesRefused) {
    auto m = mesh_from(
        R"({"vertices": [[0,0,0],[0,1,0],[1,0,0]], "triangles": [0,1,2], "blend_shapes": ["smile", "blink"]})");
    ASSERT_TRUE(m);
    // The edges from the first vertex are (0,1,0) and (1,0,0), and their cross product is
    // (0,0,-1).
    EXPECT_EQ(m->normals().at(0), Vec3(0, 0, -1));  // clockwise from the front faces -z
    EXPECT_EQ(m->uv().size(), 3u);
    EXPECT_EQ(m->blend_shape_index("blink"), 1);
    EXPECT_EQ(m->blend_shape_index("frown"), -1);
    // In order: text that is not JSON, index 1 with a single vertex, a vertex of two numbers, a
    // coordinate beyond the float range (about 3.4e38), two indices where a multiple of 3 is
    // needed, and no vertices at all.
    for (const char* bad :
         {"not json", R"({"vertices": [[0,0,0]], "triangles": [0,0,1]})",
          R"({"vertices": [[0,0]], "triangles": []})", R"({"vertices": [[0,0,1e39]], "triangles": []})",
          R"({"vertices": [[0,0,0]], "triangles": [0,0]})", R"({"triangles": []})"}) {
        EXPECT_EQ(mesh_from(bad), nullptr) << bad;
    }
    // Index 5 does not exist with one vertex. The unchanged revision shows that a refused set()
    // does not count as a change, so nothing is uploaded again.
    const std::uint64_t before = m->revision();
    EXPECT_FALSE(m->set({Vec3(0)}, {0, 0, 5}));
    EXPECT_EQ(m->revision(), before);
}

TEST_F(MeshTest, SkinnedMeshFilesCarryWeightsBindPosesShapesAndSubMeshes) {
    auto m = mesh_from(R"({"vertices": [[0,0,0],[0,1,0],[1,1,0]], "triangles": [0,1,2,0,2,1],
        "submeshes": [[0,3],[3,3]], "colors": [[1,0,0,1],[0,1,0,1],[0,0,1,1]],
        "bind_poses": [[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1], [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,-1,0,1]],
        "bone_weights": [[[0,1]], [[0,1],[1,3]], []],
        "blend_shapes": [{"name": "lift", "deltas": [[0,0,0],[0,0,0],[0,1,0]]}, "still"]})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->submeshes(), (std::vector<SubMesh>{{0, 3}, {3, 3}}));
    // The first index picks the column and the second the row, so [3][1] is the y translation, the
    // 14th of the 16 numbers.
    EXPECT_FLOAT_EQ(m->bind_poses()[1][3][1], -1.0f);  // column by column: the translation last
    // Raw weights 1 and 3 sum to 4, so the second becomes 3/4. The third vertex has no weights at
    // all, which is accepted.
    EXPECT_FLOAT_EQ(m->bone_weights()[1].weight[1], 0.75f);
    EXPECT_EQ(m->blend_shape_name(0), "lift");
    // Only vertex 2 has a delta other than zero, so it alone is listed.
    EXPECT_EQ(m->blend_shapes()[0].moved, (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(m->blend_shape_index("still"), 1);
    EXPECT_EQ(to_rgba8(m->colors()[2]), (Rgba8{0, 0, 255, 255}));
    // Besides the bone without a bind pose: a sub-mesh of 6 indices where 3 exist, no deltas for
    // one vertex, and a bind pose of 3 numbers instead of 16.
    for (const char* bad :
         {R"({"vertices": [[0,0,0]], "triangles": [], "bone_weights": [[[0,1]]]})",  // no bind pose for bone
                                                                                     // 0
          R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,2], "submeshes": [[0,6]]})",
          R"({"vertices": [[0,0,0]], "triangles": [], "blend_shapes": [{"name": "x", "deltas": []}]})",
          R"({"vertices": [[0,0,0]], "triangles": [], "bind_poses": [[1,0,0]]})"}) {
        EXPECT_EQ(mesh_from(bad), nullptr) << bad;
    }
}

TEST_F(MeshTest, MaterialsReadTheirPropertiesAndOwnCopiesStayApart) {
    auto m = material_from(R"({"shader": "Unlit", "color": [1, 0, 0], "colors": {"_Tint": [0, 1, 0, 0.5]},
                               "floats": {"_Glossiness": 0.25}, "main_texture": "atlases/common/white",
                               "textures": {"_lips": "atlases/common/white"}})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->shader(), "Unlit");
    // The file gives three components; the missing alpha reads as opaque.
    EXPECT_EQ(to_rgba8(m->color()), (Rgba8{255, 0, 0, 255}));
    // An alpha of 0.5 is 127.5 in bytes and is expected to round up to 128.
    EXPECT_EQ(to_rgba8(m->get_color("_Tint")), (Rgba8{0, 255, 0, 128}));
    EXPECT_FLOAT_EQ(m->get_float("_Glossiness"), 0.25f);
    EXPECT_TRUE(m->main_texture());
    EXPECT_EQ(m->get_texture("_lips"), m->main_texture());
    // The short keys "color" and "main_texture" show up as _Color and _MainTex beside the named
    // ones. Names are in byte order, which puts capitals before "_lips".
    EXPECT_EQ(m->property_names(),
              (std::vector<std::string>{"_Color", "_Glossiness", "_MainTex", "_Tint", "_lips"}));
    EXPECT_FALSE(m->has_property("_Missing"));
    // The wrong kind of value in each place: an array as the root, a string as a colour, and
    // numbers as shader name, main texture and named texture.
    for (const char* bad : {"[]", R"({"color": "red"})", R"({"shader": 3})", R"({"main_texture": 1})",
                            R"({"textures": {"_lips": 2}})"}) {
        EXPECT_EQ(material_from(bad), nullptr) << bad;
    }

    SceneObject& a = make_object("a");
    SceneObject& b = make_object("b");
    auto& ra = a.add_component<MeshRenderer>();
    auto& rb = b.add_component<MeshRenderer>();
    ra.set_shared_material(m);
    rb.set_shared_material(m);
    // material() swaps the shared pointer in ra for a clone before the colour changes. So rb still
    // reads the red original, while shared_material() on ra now returns the blue copy.
    ra.material().set_color(Color::blue());
    EXPECT_EQ(to_rgba8(rb.shared_material()->color()), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(to_rgba8(ra.shared_material()->color()), (Rgba8{0, 0, 255, 255}));
}

TEST_F(MeshTest, BlendShapeWeightsStayInRangeForTheMeshesShapes) {
    auto& r = make_object("face").add_component<SkinnedMeshRenderer>();
    // The mesh has to be set before the weights: it gives the renderer its single weight slot, and
    // without one both calls below would be ignored.
    r.set_shared_mesh(mesh_from(R"({"vertices": [[0,0,0]], "triangles": [], "blend_shapes": ["smile"]})"));
    r.set_blend_shape_weight(0, 150);
    // Index 3 is past the only shape, so nothing is stored and reading it back gives 0.
    r.set_blend_shape_weight(3, 50);
    EXPECT_FLOAT_EQ(r.get_blend_shape_weight(0), 100.0f);
    EXPECT_FLOAT_EQ(r.get_blend_shape_weight(3), 0.0f);
    EXPECT_EQ(r.drawn_mesh(), r.shared_mesh());
}

}  // namespace
}  // namespace engine
