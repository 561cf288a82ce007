// The face shape: its file, the values that move the control points, the sliders that set and keep
// them, and the face mesh the points reshape.

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/test_hub.h"
#include "editors/edit_face.h"
#include "editors/face_mesh_morph.h"
#include "editors/face_shape_file.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"

namespace {

using engine::Vec3;

// Two points; face 0 moves the first along x (max) or down (min), face 1 the first up, face 2 the
// second back.
constexpr const char* kFile = R"(<faces>
  <base><index name="a" pos="0,0,0" radius="0.5" /><index name="b" pos="1,0,0" radius="0.5" /></base>
  <face id="0" name="face_test_00">
    <max><index name="a" pos="1,0,0" /><index name="b" pos="1,0,0" /></max>
    <min><index name="a" pos="0,-1,0" /><index name="b" pos="1,0,0" /></min>
  </face>
  <face id="1" name="face_test_01">
    <max><index name="a" pos="0,1,0" /><index name="b" pos="1,0,0" /></max>
    <min><index name="a" pos="0,0,0" /><index name="b" pos="1,0,0" /></min>
  </face>
  <face id="2" name="face_test_02">
    <max><index name="a" pos="0,0,0" /><index name="b" pos="1,0,-2" /></max>
    <min><index name="a" pos="0,0,0" /><index name="b" pos="1,0,2" /></min>
  </face>
</faces>)";

// Fixture that writes the test file into the writable config folder before a face is made, so that
// load_xml finds it under "config/face_test".
class FaceShape : public test_hub::HubTest {
  protected:
    FaceShape() {
        std::filesystem::create_directories(writable() / "config");
        std::ofstream(writable() / "config" / "face_test.xml") << kFile;
    }

    // A face-editor object with its control-point root and a face mesh of three vertices: on each
    // point and one far from both.
    edit_face& make_face(std::string_view xml = "config/face_test") {
        engine::SceneObject& holder = make_object("edit_face");
        engine::SceneObject& root = make_object("points", &holder);
        engine::SceneObject& head = make_object("head", &holder);
        auto mesh = std::make_shared<engine::Mesh>("head");
        (void)mesh->set({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(5, 5, 5)}, {0, 1, 2});
        m_mesh = &head.add_component<engine::SkinnedMeshRenderer>();
        m_mesh->set_shared_mesh(mesh);
        m_shared = mesh;
        edit_face& face = holder.add_component<edit_face>();
        face.m_edit_root = root.ref();
        face.m_face_mesh = engine::Ref<engine::SkinnedMeshRenderer>(m_mesh);
        face.m_xml = std::string(xml);
        // The step runs start, which reads m_xml and binds the mesh, so the root, the mesh and the
        // path must all be set before it.
        step();
        return face;
    }
    // Reads the placed object, not the stored value; at() throws if the file gave fewer points
    // than the test expects.
    Vec3 point(const edit_face& face, std::size_t i) const {
        return face.m_edit_objs.at(i).get()->transform().local_position();
    }
    // Goes through the renderer, which holds the editable copy once the face has been reshaped,
    // while m_shared keeps hold of the model's own mesh for comparison.
    Vec3 vertex(std::size_t i) const { return m_mesh->shared_mesh()->vertices().at(i); }

    engine::SkinnedMeshRenderer* m_mesh = nullptr;
    std::shared_ptr<engine::Mesh> m_shared;
};

void expect_near(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

// Runs one face through a row of value sets without rebuilding it, which also shows that
// update_face starts from the base each time and carries nothing over.
TEST_F(FaceShape, ValuesMoveThePointsAndTheMeshFromTheirBase) {
    edit_face& face = make_face();
    ASSERT_EQ(face.face_count(), 3);
    ASSERT_EQ(face.m_edit_objs.size(), 2u);
    // The fifth case traced: face 0 at -0.5 pulls the first point down by 0.5 and face 1 at 1
    // lifts it by 1, which leaves (0, 0.5, 0); face 2 at 0.25 moves the second point by a quarter
    // of -2, to z -0.5.
    const struct {
        float v0, v1, v2;
        Vec3 a, b;
    } cases[] = {
        {0, 0, 0, {0, 0, 0}, {1, 0, 0}},
        {1, 0, 0, {1, 0, 0}, {1, 0, 0}},
        {-1, 0, 0, {0, -1, 0}, {1, 0, 0}},
        {0.5f, 0.5f, 0, {0.5f, 0.5f, 0}, {1, 0, 0}},  // two faces on one point add up
        {-0.5f, 1, 0.25f, {0, 0.5f, 0}, {1, 0, -0.5f}},
        {0, 0, -1, {0, 0, 0}, {1, 0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v0 << " " << c.v1 << " " << c.v2);
        // Passing false keeps these values out of the preference store, so they live only in this
        // component.
        face.set_value(0, c.v0, false);
        face.set_value(1, c.v1, false);
        face.set_value(2, c.v2, false);
        face.update_face();
        expect_near(point(face, 0), c.a);
        expect_near(point(face, 1), c.b);
        // The two points are 1 apart with a radius of 0.5, so neither reaches the other's vertex,
        // and a vertex lying on a point has a weight of exactly 1.
        expect_near(vertex(0), c.a);  // a vertex on a point goes with it
        expect_near(vertex(1), c.b);
        expect_near(vertex(2), {5, 5, 5});  // out of every point's reach
    }
    // The model's own mesh, which other copies of her share, is never moved.
    expect_near(m_shared->vertices()[0], {0, 0, 0});
}

TEST_F(FaceShape, ASliderStoresItsValueAndTheShapeComesBackAtTheNextStart) {
    engine::use_player_prefs();
    edit_face& face = make_face();
    // The object's name is the face id that messageSendTest parses, so this slider drives face 1.
    engine::SceneObject& slider = make_object("1");
    // Position 0.75 becomes the value 2 * 0.75 - 1 = 0.5, and half of face 1's maximum lifts the
    // first point by 0.5.
    face.messageSendTest(0.75f, &slider);
    EXPECT_FLOAT_EQ(engine::prefs().get_float("editRoles1"), 0.5f);
    expect_near(point(face, 0), {0, 0.5f, 0});
    // Position 0 would store -1 if it were taken, so the unchanged 0.5 below shows that the call
    // returned before storing.
    face.messageSendTest(0.0f, nullptr);  // no slider: nothing
    EXPECT_FLOAT_EQ(engine::prefs().get_float("editRoles1"), 0.5f);

    // On loading, 7 is held to 1, so face 2 goes to its full maximum and the second point ends at
    // z -2.
    engine::prefs().set_float("editRoles2", 7.0f);  // written by someone else, out of range
    // Saved before the restart, because the second face has to get its values from the store and
    // not from the first component.
    engine::prefs().save();
    restart_run();
    engine::use_player_prefs();
    register_core_components();
    start_bus();
    // No slider is touched after the restart: the shape checked below comes from load_xml alone.
    edit_face& again = make_face();
    EXPECT_FLOAT_EQ(again.value(1), 0.5f);
    EXPECT_FLOAT_EQ(again.value(2), 1.0f);
    expect_near(point(again, 0), {0, 0.5f, 0});
    expect_near(point(again, 1), {1, 0, -2});
}

// Each case breaks one rule of the reader. The first fails in the XML parser; the others parse and
// are refused afterwards, such as an id of 1 where the first face must be 0, or an empty max list
// against one base point.
TEST_F(FaceShape, BrokenFilesAreRefusedWhole) {
    const struct {
        const char* what;
        const char* xml;
    } cases[] = {
        {"not XML", "<faces><base>"},
        {"no root", "<shapes/>"},
        {"ids out of order",
         R"(<faces><base><index name="a" pos="0,0,0"/></base><face id="1"><max><index pos="1,0,0"/></max><min><index pos="1,0,0"/></min></face></faces>)"},
        {"a point short",
         R"(<faces><base><index name="a" pos="0,0,0"/></base><face id="0"><max/><min><index pos="1,0,0"/></min></face></faces>)"},
        {"not x,y,z", R"(<faces><base><index name="a" pos="0,0"/></base></faces>)"},
        {"a negative radius", R"(<faces><base><index name="a" pos="0,0,0" radius="-1"/></base></faces>)"},
    };
    for (const auto& c : cases) EXPECT_FALSE(read_face_shape_file(c.xml, "test")) << c.what;
    // The good file shows that the reader does not simply refuse everything, and that the point
    // names come out in file order.
    const auto good = read_face_shape_file(kFile, "test");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->point_names, (std::vector<std::string>{"a", "b"}));
}

// load_xml returns before it fills anything, so update_face finds no base points and the vertices
// stay as the model has them.
TEST_F(FaceShape, WithoutItsFileTheFaceKeepsItsShape) {
    edit_face& face = make_face("config/face_none");
    EXPECT_EQ(face.face_count(), 0);
    face.update_face();
    expect_near(vertex(0), {0, 0, 0});
}

// Uses the morph by itself, without scene or file. With a radius of 0.2 and points 0.1 apart, the
// vertex on the first point has falloffs 1 and 0.5625, which are divided by their sum 1.5625 to
// 0.64 and 0.36 and so add up to 1.
TEST(FaceMeshMorph, NeighbouringPointsBlendInsteadOfDoubling) {
    face_mesh_morph morph;
    const std::vector<Vec3> rest = {Vec3(0, 0, 0), Vec3(0.1f, 0, 0), Vec3(0.05f, 0, 0)};
    const std::vector<face_mesh_morph::control_point> points = {{Vec3(0, 0, 0), 0.2f},
                                                                {Vec3(0.1f, 0, 0), 0.2f}};
    morph.bind(rest, points);
    std::vector<Vec3> out;
    const std::vector<Vec3> up = {Vec3(0, 1, 0), Vec3(0, 1, 0)};
    morph.apply(up, out);
    for (const Vec3& v : out) EXPECT_LE(v.y, 1.0f + 1e-6f);  // never past the points' own offset
    // The middle vertex has a falloff of about 0.879 from each point. Undivided it would rise by
    // about 1.76; scaled, it rises by 1, as its neighbours do.
    EXPECT_GT(out[2].y, 0.9f);
    // With no offsets the output is the rest shape again, which also shows that apply replaces
    // what the vector held before.
    morph.apply({}, out);
    EXPECT_EQ(out, rest);
}

}  // namespace
