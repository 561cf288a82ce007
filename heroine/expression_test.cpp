// The mesh-morph expression: its set-up checks, the morph between two meshes, and "face_ex_name".

#include "heroine/expression.h"

#include <gtest/gtest.h>

#include "core/test_hub.h"
#include "engine/anim/animator.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace {

// `lift` shows up in two places, y of vertex 0 and z of vertex 2 (doubled), so a test can read the
// morph from either. Extra vertices exist to make the counts differ.
std::shared_ptr<engine::Mesh> triangle(float lift, int extra_vertices = 0) {
    auto mesh = std::make_shared<engine::Mesh>("face");
    std::vector<engine::Vec3> v = {{0, lift, 0}, {1, 0, 0}, {0, 1, 2 * lift}};
    for (int n = 0; n < extra_vertices; ++n) v.push_back({0, 0, 0});
    // The index list is padded with zeros up to the vertex count and a multiple of three: 3 extra
    // vertices make 6 in all, so one degenerate triangle is added.
    std::vector<std::uint32_t> t = {0, 1, 2};
    while (t.size() < v.size() || t.size() % 3) t.push_back(0);
    EXPECT_TRUE(mesh->set(v, t));
    return mesh;
}

class ExpressionTest : public test_hub::HubTest {
  protected:
    expression& make(std::vector<std::shared_ptr<engine::Mesh>> meshes) {
        engine::SceneObject& obj = make_object("face_ex");
        // awake runs the set-up, so the object stays inactive until the meshes and m_base are in
        // place.
        obj.set_active(false);
        obj.add_component<engine::MeshFilter>();
        auto& e = obj.add_component<expression>();
        e.m_Meshes = std::move(meshes);
        e.m_base = &obj;
        obj.set_active(true);
        return e;
    }
};

TEST_F(ExpressionTest, SetUpSaysWhatIsWrong) {
    const struct {
        std::vector<std::shared_ptr<engine::Mesh>> meshes;
        const char* line;
    } cases[] = {
        {{nullptr, triangle(1)}, "MeshMorpher mesh  0 has not been setup correctly"},
        {{triangle(0), nullptr}, "MeshMorpher mesh  1 has not been setup correctly"},
        {{triangle(0)}, "The mesh morpher needs at least 2 source meshes"},
        {{triangle(0), triangle(1), triangle(1, 3)},
         "Mesh 2 doesn't have the same number of vertices as the first mesh"},
    };
    for (const auto& c : cases) {
        restart_run();
        expression& e = make(c.meshes);
        EXPECT_TRUE(log().contains(c.line)) << c.line;
        EXPECT_EQ(e.working_mesh(), nullptr) << c.line;
        // These numbers differ from the remembered 0, 0, 0 and are in range for the lists of two
        // or more, so there the null working mesh is what stops the morph.
        e.m_dst_id = 1;
        e.m_lerp = 1;
        step();  // and it morphs nothing
    }
}

TEST_F(ExpressionTest, MorphsBetweenTwoMeshes) {
    expression& e = make({triangle(0), triangle(1), triangle(3)});
    ASSERT_NE(e.working_mesh(), nullptr);
    // Held by reference: the morph swaps positions inside this one mesh, so each step's result can
    // be read here.
    const engine::Mesh& shown = *e.object().get_component<engine::MeshFilter>()->shared_mesh();
    EXPECT_EQ(&shown, e.working_mesh());
    // The sources have lifts 0, 1 and 3. From 1 to 2 at 0.5 gives y = 1 + (3 - 1) * 0.5 = 2, and
    // 1.5 is clamped to 1.
    const struct {
        int src, dst;
        float t, y;
    } cases[] = {{0, 1, 0, 0},    {0, 1, 0.5f, 0.5f}, {0, 1, 1, 1},
                 {0, 1, 1.5f, 1}, {1, 2, 0.5f, 2},    {2, 2, 0.3f, 3}};
    for (const auto& c : cases) {
        e.m_src_id = c.src;
        e.m_dst_id = c.dst;
        e.m_lerp = c.t;
        step();
        EXPECT_FLOAT_EQ(shown.vertices()[0].y, c.y) << c.src << " " << c.dst << " " << c.t;
        EXPECT_FLOAT_EQ(shown.vertices()[2].z, 2 * c.y);
        // Vertex 2 stays at y = 1, so the top of the bounds is never below 1; above that it must
        // follow vertex 0.
        EXPECT_FLOAT_EQ(shown.bounds().max.y, std::max(1.0f, c.y));
    }
    // The same morph again is not written; numbers outside the list are skipped.
    const auto revision = shown.revision();
    step(3);
    // Only three meshes are loaded, so 7 is out of range.
    e.m_dst_id = 7;
    step();
    EXPECT_EQ(shown.revision(), revision);
    e.set_target(1);
    EXPECT_EQ(e.m_src_id, 0);
    EXPECT_EQ(e.m_dst_id, 1);
}

// The default fields equal the remembered start values, so even the first step leaves the revision
// alone.
TEST_F(ExpressionTest, AnUntouchedMorphNeverWrites) {
    expression& e = make({triangle(0), triangle(1)});
    const auto revision = e.working_mesh()->revision();
    step(3);
    EXPECT_EQ(e.working_mesh()->revision(), revision);
}

TEST_F(ExpressionTest, FaceExNamePlaysOnlyItsOwnClips) {
    expression& e = make({triangle(0), triangle(1)});
    e.m_anims = {"smile"};
    // message looks the Animator up at each delivery, so adding it after the expression woke is
    // fine.
    auto& animator = e.object().add_component<engine::Animator>();
    for (const char* name : {"wink", "smile"}) {
        auto m = std::make_shared<s_message>("face_ex_name");
        m->m_string = {name};
        cmessage_center::post(m);
    }
    step(2);
    // No controller has a "wink" or "smile" state here: only "smile" was asked for.
    EXPECT_EQ(log().count("wink"), 0u);
    EXPECT_EQ(log().count("smile"), 1u);
    (void)animator;
}

}  // namespace
