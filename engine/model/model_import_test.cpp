// Model import: a small skinned arm written by the test itself comes in as a template with its node
// tree, bind poses, weights, blend shapes, materials and clips, mirrored into the engine's space; broken
// and hostile files load nothing and say why in one line.

#include "engine/model/model_import.h"

#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/files/temp_folder.h"
#include "engine/image/image.h"
#include "engine/model/gltf_writer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

using nlohmann::json;

// An arm along +y with the shoulder at the origin and the elbow at y = 1: a strip of three rings of two
// vertices (x = 0.1 and 0.3, so mirroring shows), the middle ring on both bones. A blend shape "bend"
// moves the hand ring by +z; a clip "wave" turns the elbow 90 degrees about z over a second and
// raises the blend shape.
struct ArmFile {
    // Tests change this writer's `doc` after construction and then call `glb()`, so damage or
    // additions need no second copy of the arm.
    GltfWriter w;
    // Accessor index of the vertex positions, kept so that a test can reach that accessor in
    // `doc["accessors"]` and spoil it.
    int positions = 0;

    ArmFile() {
        // Vertices 0 and 1 are the shoulder ring, 2 and 3 the elbow, 4 and 5 the hand. The even
        // one of each pair sits at x = 0.1. The tests below pick vertices by these numbers.
        const float p[] = {0.1f, 0, 0, 0.3f, 0, 0, 0.1f, 1, 0, 0.3f, 1, 0, 0.1f, 2, 0, 0.3f, 2, 0};
        positions = w.add_floats(p, "VEC3", true);
        // Counter-clockwise seen from +z, as glTF wants for a front face: 0, 1, 2 runs from (0.1,
        // 0) to (0.3, 0) to (0.1, 1).
        const std::uint32_t triangles[] = {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4};
        // Four entries per vertex, each an index into the skin's joint list and not a node number:
        // 0 is "upper" (node 1), 1 is "lower" (node 2). Vertices 2 and 3 list both.
        const std::uint16_t joints[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0,
                                        0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        const float weights[] = {1,    0,    0, 0, 1, 0, 0, 0, 0.5f, 0.5f, 0, 0,
                                 0.5f, 0.5f, 0, 0, 1, 0, 0, 0, 1,    0,    0, 0};
        const float bend[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1};
        // Two column-major matrices, one per joint in the skin's order. The second moves by y =
        // -1, undoing the elbow's rest position, so the unposed arm keeps its modelled shape.
        const float ibm[] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0, 1,
                             1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1};
        const int material = w.add(
            "materials",
            {{"name", "sleeve"},
             {"pbrMetallicRoughness", {{"baseColorFactor", {1, 0.5, 0.25, 1}}, {"roughnessFactor", 0.75}}},
             {"extras", {{"_OutlineWidth", 0.004}, {"_BackColor", {1, 0, 0, 1}}}}});
        w.add("meshes", {{"name", "sleeve"},
                         {"primitives",
                          {{{"attributes",
                             {{"POSITION", positions},
                              {"JOINTS_0", w.add_joints(joints)},
                              {"WEIGHTS_0", w.add_floats(weights, "VEC4")}}},
                            {"indices", w.add_indices(triangles)},
                            {"material", material},
                            {"targets", {{{"POSITION", w.add_floats(bend, "VEC3", true)}}}}}}},
                         {"weights", {0}},
                         {"extras", {{"targetNames", {"bend"}}}}});
        // Joints and skeleton are node indices, so they refer to the nodes added just below.
        // Adding or reordering nodes there shifts what they mean.
        w.add("skins",
              {{"joints", {1, 2}}, {"inverseBindMatrices", w.add_floats(ibm, "MAT4")}, {"skeleton", 1}});
        // The order of these four calls fixes the node numbers used throughout the tests: 0
        // arm_root, 1 upper, 2 lower, 3 sleeve. A node added by a test therefore starts at 4.
        w.add("nodes", {{"name", "arm_root"}, {"children", {1, 3}}});
        w.add("nodes", {{"name", "upper"}, {"children", {2}}});
        w.add("nodes", {{"name", "lower"}, {"translation", {0, 1, 0}}});
        w.add("nodes", {{"name", "sleeve"}, {"mesh", 0}, {"skin", 0}});
        w.doc["scenes"] = json::array({{{"nodes", {0}}}});
        w.doc["scene"] = 0;
        const float times[] = {0, 1};
        // A quaternion holds the sine and cosine of half the angle, so a 90 degree turn needs
        // those of 45. glTF stores it as x, y, z, w.
        const float s = std::sin(glm::radians(45.0f)), c = std::cos(glm::radians(45.0f));
        const float turn[] = {0, 0, 0, 1, 0, 0, s, c};  // about z: 0, then 90 degrees
        const float raise[] = {0, 1};
        // Both samplers share this accessor of key times, so the turn and the blend shape run over
        // the same second.
        const int t = w.add_floats(times, "SCALAR", true);
        // The first sampler names no interpolation, which glTF reads as linear; the second is
        // stepped. Each channel picks a sampler by its position in this list and a node by its
        // number: 2 is the elbow, 3 the mesh node that owns the morph weights.
        w.add("animations",
              {{"name", "wave"},
               {"extras", {{"wrap", "clamp_forever"}}},
               {"samplers",
                {{{"input", t}, {"output", w.add_floats(turn, "VEC4")}},
                 {{"input", t}, {"output", w.add_floats(raise, "SCALAR")}, {"interpolation", "STEP"}}}},
               {"channels",
                {{{"sampler", 0}, {"target", {{"node", 2}, {"path", "rotation"}}}},
                 {{"sampler", 1}, {"target", {{"node", 3}, {"path", "weights"}}}}}}});
    }
};

// Models go in through the prefab asset loader instead of a direct call to `import_model`, so the
// tests also cover the loader's hand-over of name and path.
class ModelImportTest : public testing::EngineTest {
  protected:
    // The asset name is "arm" whatever `file` says, which is why the root has that name and error
    // lines start with "model arm:". The model's bytes are never written to disk; the path gives
    // the extension and the folder in which neighbouring files are looked up. Returns null when
    // the import fails.
    std::shared_ptr<Prefab> load(const std::vector<std::uint8_t>& bytes, const char* file = "arm.glb") {
        const std::filesystem::path path = m_folder / file;
        return Prefab::asset_loader().load(bytes, {"arm", path});
    }
    // Googletest builds a new fixture for each test, so no test sees files written by another.
    TempFolder m_folder;
};

// Works on a template's root and on an instantiated copy alike. Callers check the load with
// ASSERT_TRUE first; an ASSERT cannot be used in here because it needs a function returning void.
SkinnedMeshRenderer& sleeve(const SceneObject& root) {
    SceneObject* o = root.find("arm_root/sleeve");
    EXPECT_NE(o, nullptr);
    return *o->get_component<SkinnedMeshRenderer>();
}

TEST_F(ModelImportTest, TheTemplateHoldsTheTreeBindPosesWeightsShapesAndMaterials) {
    auto model = load(ArmFile().w.glb());
    ASSERT_TRUE(model);
    const SceneObject& root = model->root();
    EXPECT_EQ(root.name(), "arm");
    ASSERT_NE(root.find("arm_root/upper/lower"), nullptr);
    EXPECT_EQ(root.find("arm_root/upper/lower")->transform().local_position(), Vec3(0, 1, 0));

    const SkinnedMeshRenderer& r = sleeve(root);
    const Mesh& mesh = *r.shared_mesh();
    // Mirrored across x = 0: glTF's x = 0.1 is the engine's -0.1, and each triangle turns round, so
    // the front still faces +z (the normals, computed from the faces, say so).
    EXPECT_EQ(mesh.vertices()[0], Vec3(-0.1f, 0, 0));
    // The file's first triangle 0, 1, 2 is stored as 0, 2, 1, so its second index is now 2.
    EXPECT_EQ(mesh.triangles()[1], 2u);
    EXPECT_GT(mesh.normals()[0].z, 0.0f);
    ASSERT_EQ(r.bones.size(), 2u);
    EXPECT_EQ(&r.bones[1]->object(), root.find("arm_root/upper/lower"));
    // The skin's "skeleton" is node 1, which is "upper".
    EXPECT_EQ(&r.root_bone->object(), root.find("arm_root/upper"));
    // Column 3 of a bind pose is its translation. Mirroring x leaves the elbow's y = -1 as it was.
    EXPECT_EQ(mesh.bind_poses()[1][3], Vec4(0, -1, 0, 1));
    EXPECT_FLOAT_EQ(mesh.bone_weights()[2].weight[0], 0.5f);
    EXPECT_EQ(mesh.bone_weights()[4].bone[0], 1);
    EXPECT_EQ(mesh.blend_shape_index("bend"), 0);

    const Material& m = *r.shared_material();
    EXPECT_EQ(m.name(), "sleeve");
    // The factors become bytes by plain scaling with no gamma curve: 0.5 * 255 = 127.5 gives 128,
    // and 0.25 * 255 = 63.75 gives 64.
    EXPECT_EQ(to_rgba8(m.color()), (Rgba8{255, 128, 64, 255}));
    // 1 - 0.75, the file's roughness.
    EXPECT_FLOAT_EQ(m.get_float("_Glossiness"), 0.25f);
    EXPECT_FLOAT_EQ(m.get_float("_OutlineWidth"), 0.004f);  // from the material's extras
    EXPECT_EQ(to_rgba8(m.get_color("_BackColor")), (Rgba8{255, 0, 0, 255}));
}

// Assimp numbers its meshes as it walks the node tree, not in the file's mesh order: each node must
// still get its own mesh, material and texture coordinates.
TEST_F(ModelImportTest, ASkinsRootBoneExtraIsTheBoneItsMeshIsMeasuredFromBesideItsSkeleton) {
    ArmFile arm;
    // "rootBone" is a node number, like "skeleton", and wins over it: the skeleton still says node
    // 1, yet the root bone becomes node 2, "lower".
    arm.w.doc["skins"][0]["extras"] = {{"rootBone", 2}};
    auto model = load(arm.w.glb());
    ASSERT_TRUE(model);
    EXPECT_EQ(&sleeve(model->root()).root_bone->object(), model->root().find("arm_root/upper/lower"));

    // The arm has only nodes 0 to 3. A root bone that is no node fails the whole load and is not
    // replaced by the skeleton.
    arm.w.doc["skins"][0]["extras"] = {{"rootBone", 9}};
    EXPECT_FALSE(load(arm.w.glb()));
}

// The sleeve is mesh 0 on node 3, the nail mesh 1 on node 4 and the pad mesh 2 on node 5. Walking
// the tree reaches nail and pad first, below "lower", so file order and walking order differ.
TEST_F(ModelImportTest, EachNodeGetsItsOwnMeshWhateverOrderTheFileListsThem) {
    ArmFile arm;
    // The first nine floats are the nail's triangle, the next nine the pad's. Their second
    // vertices differ, (1, 0, 0) and (0, 1, 0), so that vertex alone tells which mesh a node
    // received.
    const float p[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    const float uv[] = {0, 0, 1, 0, 0, 0.25f};  // glTF's v counts down from the picture's top
    const std::uint32_t triangle[] = {0, 1, 2};
    const std::uint32_t second[] = {0, 1, 2};
    const int nail = arm.w.add("materials", {{"name", "nail"}});
    // Listed after the sleeve, on a node that comes before the sleeve's in the tree.
    arm.w.add("meshes", {{"name", "nail"},
                         {"primitives",
                          {{{"attributes",
                             {{"POSITION", arm.w.add_floats(std::span(p, 9), "VEC3", true)},
                              {"TEXCOORD_0", arm.w.add_floats(uv, "VEC2")}}},
                            {"indices", arm.w.add_indices(triangle)},
                            {"material", nail}}}}});
    // Uses the nail's material too, so the material cannot tell these two apart; the pad is
    // recognised by its vertices.
    arm.w.add("meshes",
              {{"name", "pad"},
               {"primitives",
                {{{"attributes", {{"POSITION", arm.w.add_floats(std::span(p + 9, 9), "VEC3", true)}}},
                  {"indices", arm.w.add_indices(second)},
                  {"material", nail}}}}});
    const int node = arm.w.add("nodes", {{"name", "nail"}, {"mesh", 1}});
    const int pad = arm.w.add("nodes", {{"name", "pad"}, {"mesh", 2}});
    // "lower" has no children until here; without this the new nodes would hang outside the scene
    // shown.
    arm.w.doc["nodes"][2]["children"] = {node, pad};
    auto model = load(arm.w.glb());
    ASSERT_TRUE(model);
    EXPECT_EQ(sleeve(model->root()).shared_material()->name(), "sleeve");
    EXPECT_EQ(sleeve(model->root()).shared_mesh()->vertex_count(), 6);
    const SceneObject* nail_object = model->root().find("arm_root/upper/lower/nail");
    ASSERT_NE(nail_object, nullptr);
    EXPECT_EQ(nail_object->get_component<MeshRenderer>()->shared_material()->name(), "nail");
    EXPECT_EQ(nail_object->get_component<MeshFilter>()->shared_mesh()->vertices()[1], Vec3(-1, 0, 0));
    // The engine's v counts up from the bottom row: the picture's top row is v = 1.
    EXPECT_EQ(nail_object->get_component<MeshFilter>()->shared_mesh()->uv()[0], Vec2(0, 1));
    // 1 - 0.25, from the file's third texture coordinate.
    EXPECT_EQ(nail_object->get_component<MeshFilter>()->shared_mesh()->uv()[2], Vec2(0, 0.75f));
    EXPECT_EQ(model->root()
                  .find("arm_root/upper/lower/pad")
                  ->get_component<MeshFilter>()
                  ->shared_mesh()
                  ->vertices()[1],
              Vec3(0, 1, 0));
}

TEST_F(ModelImportTest, ACopyBendsAndItsBlendShapeMovesAVertexByItsDelta) {
    auto model = load(ArmFile().w.glb());
    ASSERT_TRUE(model);
    SceneObject& arm = instantiate(*model);
    SkinnedMeshRenderer& r = sleeve(arm);
    Mesh baked;
    // Blend-shape weights count to 100, so 50 adds half of the hand ring's delta of 1: z becomes
    // 0.5.
    r.set_blend_shape_weight(0, 50);
    r.bake_mesh(baked);
    EXPECT_NEAR(glm::distance(baked.vertices()[4], Vec3(-0.1f, 2, 0.5f)), 0.0f, 1e-5f);

    // The elbow turned 90 degrees about the engine's z: the hand ring swings to -x (mirrored glTF
    // rotations turn the mirrored way, so the bend matches the picture glTF meant).
    arm.find("arm_root/upper/lower")
        ->transform()
        .set_local_rotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
    // The blend shape is still at 50 and is applied before the bones. Seen from the elbow at y =
    // 1, vertex 4 is (-0.1, 1, 0.5); the turn takes (x, y) to (-y, x), giving (-1, -0.1), and
    // adding the elbow back gives (-1, 0.9, 0.5).
    r.bake_mesh(baked);
    EXPECT_NEAR(glm::distance(baked.vertices()[4], Vec3(-1, 1 - 0.1f, 0.5f)), 0.0f, 1e-5f);
}

TEST_F(ModelImportTest, AnimationsBecomeClipsOfTheTemplatesPlayer) {
    auto model = load(ArmFile().w.glb());
    ASSERT_TRUE(model);
    SceneObject& arm = instantiate(*model);
    auto* player = arm.get_component<Animation>();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->has("wave"));
    EXPECT_EQ(player->clip()->name(), "wave");
    EXPECT_EQ(player->clip()->wrap_mode(), WrapMode::ClampForever);
    advance_seconds(0.5);  // it plays automatically
    // Half way: 45 degrees about z in glTF, -45 once mirrored (the turn goes the mirrored way).
    const Vec3 up = rotate(arm.find("arm_root/upper/lower")->transform().local_rotation(), vec3_up);
    // With x as the first argument, atan2 measures the lean from +y towards +x, so a turn of -45
    // degrees about z reads as +45 here.
    EXPECT_NEAR(std::atan2(up.x, up.y) * rad2deg, 45.0f, 0.1f);
    EXPECT_FLOAT_EQ(sleeve(arm).get_blend_shape_weight(0), 0.0f);  // a stepped channel holds its first key
    // Now 1.1 seconds in, past the clip's end at 1. "clamp_forever" holds the last keys, and the
    // file's morph weight of 1 becomes 100.
    advance_seconds(0.6);
    EXPECT_FLOAT_EQ(sleeve(arm).get_blend_shape_weight(0), 100.0f);
}

TEST_F(ModelImportTest, MoreThanFourWeightsAreCutToTheStrongestAndRenormalised) {
    ArmFile file;
    // A second set of joints and weights puts vertex 0 on five bones (0 twice, so four distinct).
    const std::uint16_t joints[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Vertex 0 now has weight 1 on joint 0 from the first set and 0.5 on joint 1 from this one.
    // They sum to 1.5, hence the divisor in the checks below.
    const float weights[] = {0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    json& attributes = file.w.doc["meshes"][0]["primitives"][0]["attributes"];
    attributes["JOINTS_1"] = file.w.add_joints(joints);
    attributes["WEIGHTS_1"] = file.w.add_floats(weights, "VEC4");
    auto model = load(file.w.glb());
    ASSERT_TRUE(model);
    const Mesh& mesh = *sleeve(model->root()).shared_mesh();
    EXPECT_EQ(mesh.bone_weights()[0].bone[0], 0);
    EXPECT_NEAR(mesh.bone_weights()[0].weight[0], 1.0f / 1.5f, 1e-5f);
    EXPECT_NEAR(mesh.bone_weights()[0].weight[1], 0.5f / 1.5f, 1e-5f);
    EXPECT_EQ(log().count("more than 4 bones"), 0u);  // two bones once merged: nothing is cut

    // Six joints on one vertex: four are kept.
    ArmFile wide;
    // This reference points into the "skins" array. The calls below grow other arrays of the
    // document, so it stays valid; adding a skin while it is in use could move the array.
    json& skin = wide.w.doc["skins"][0];
    for (int extra = 0; extra < 4; ++extra) {
        // The new nodes become joints 2 to 5 of the skin. They are also hung below node 0, so they
        // belong to the scene shown.
        skin["joints"].push_back(wide.w.add("nodes", {{"name", "finger" + std::to_string(extra)}}));
        wide.w.doc["nodes"][0]["children"].push_back(skin["joints"].back());
    }
    // The bind matrices must match the joint count, now six, at 16 floats each. Their values do
    // not matter here, since only the weights are checked.
    const float ibm[16 * 6] = {};
    skin["inverseBindMatrices"] = wide.w.add_floats(std::span<const float>(ibm, 96), "MAT4");
    const std::uint16_t more[] = {2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Vertex 0 keeps weight 1 on joint 0 and gains 0.4, 0.3, 0.2 and 0.1 on joints 2 to 5. The
    // weakest, joint 5, is dropped, and the others are divided by 1 + 0.4 + 0.3 + 0.2 = 1.9.
    const float strength[] = {0.4f, 0.3f, 0.2f, 0.1f, 0, 0, 0, 0, 0, 0, 0, 0,
                              0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0};
    json& wide_attributes = wide.w.doc["meshes"][0]["primitives"][0]["attributes"];
    wide_attributes["JOINTS_1"] = wide.w.add_joints(more);
    wide_attributes["WEIGHTS_1"] = wide.w.add_floats(strength, "VEC4");
    model = load(wide.w.glb());
    ASSERT_TRUE(model);
    const BoneWeight w = sleeve(model->root()).shared_mesh()->bone_weights()[0];
    // The kept bones come strongest first.
    EXPECT_EQ(w.bone, (std::array<std::uint16_t, 4>{0, 2, 3, 4}));
    EXPECT_NEAR(w.weight[0], 1.0f / 1.9f, 1e-5f);
    EXPECT_NEAR(w.weight[3], 0.2f / 1.9f, 1e-5f);
    // The log still holds the first load's lines, so a count of one means only the wide arm was
    // reported.
    EXPECT_EQ(log().count("more than 4 bones"), 1u);
}

TEST_F(ModelImportTest, BrokenAndHostileFilesLoadNothingAndSayWhyInOneLine) {
    // `what` labels a failed check, `spoil` damages a fresh arm before it is written, and `says`
    // is a piece of text the log must hold, which shows that the intended check refused the file.
    struct Case {
        const char* what;
        std::function<void(ArmFile&)> spoil;
        const char* says;
    };
    // In the first case 600 positions of 12 bytes would need 7200 bytes, while the six written
    // take 72.
    const Case cases[] = {
        {"wrong counts", [](ArmFile& f) { f.w.doc["accessors"][f.positions]["count"] = 600; },
         "reaches outside"},
        {"NaN",
         [](ArmFile& f) {
             const float nan[] = {NAN, 0, 0, 0.3f, 0, 0, 0.1f, 1, 0, 0.3f, 1, 0, 0.1f, 2, 0, 0.3f, 2, 0};
             f.w.doc["meshes"][0]["primitives"][0]["attributes"]["POSITION"] = f.w.add_floats(nan, "VEC3");
         },
         "non-finite"},
        {"indices out of range",
         [](ArmFile& f) {
             // Six vertices allow indices 0 to 5; only the last one here is wrong.
             const std::uint32_t bad[] = {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 40};
             f.w.doc["meshes"][0]["primitives"][0]["indices"] = f.w.add_indices(bad);
         },
         "index out of range"},
        {"10,000 bones",
         [](ArmFile& f) {
             json joints = json::array();
             // Each entry names a real node, so it is the length of the list that is reported.
             for (int i = 0; i < 10000; ++i) joints.push_back(1);
             f.w.doc["skins"][0]["joints"] = joints;
         },
         "10000 joints"},
        {"cyclic nodes",
         [](ArmFile& f) {
             // Node 0 lets go of node 1, then nodes 1 and 2 become each other's child. No node has
             // two parents, and the loop cannot be reached from the scene's root, so it takes a
             // check over all nodes to find it.
             f.w.doc["nodes"][0]["children"] = {3};
             f.w.doc["nodes"][2]["children"] = {1};
         },
         "cycle"},
        {"a node under two parents", [](ArmFile& f) { f.w.doc["nodes"][3]["children"] = {2}; }, "two nodes"},
        {"a joint that is no node",
         [](ArmFile& f) {
             f.w.doc["skins"][0]["joints"] = {1, 9};
         },
         "not a node"},
        {"a skin without bind matrices", [](ArmFile& f) { f.w.doc["skins"][0].erase("inverseBindMatrices"); },
         "no inverse bind"},
        {"weights without joints",
         [](ArmFile& f) {
             json& attributes = f.w.doc["meshes"][0]["primitives"][0]["attributes"];
             // The accessor itself is good and has the right count; the fault is only that no
             // JOINTS_1 goes with it.
             attributes["WEIGHTS_1"] = attributes["WEIGHTS_0"];
         },
         "WEIGHTS_1 without its JOINTS_"},
        {"an attribute of another count",
         [](ArmFile& f) {
             const float two[] = {0, 0, 1, 0, 0, 1};
             f.w.doc["meshes"][0]["primitives"][0]["attributes"]["NORMAL"] = f.w.add_floats(two, "VEC3");
         },
         "another count"},
        {"a buffer outside the folder",
         [](ArmFile& f) {
             f.w.doc["buffers"] = {{{"byteLength", 16}, {"uri", "../secret.bin"}}};
         },
         "buffer 0"},
        {"an animation with no accessors",
         [](ArmFile& f) { f.w.doc["animations"][0]["samplers"][0]["input"] = 99; }, "sampler"},
        {"a rotation of zeros",
         [](ArmFile& f) {
             // Eight zeros make two quaternions, matching the two key times, so the count is
             // right. A quaternion of length zero cannot be normalised into a rotation.
             const float zero[8] = {};
             f.w.doc["animations"][0]["samplers"][0]["output"] = f.w.add_floats(zero, "VEC4");
         },
         "no rotation"},
        {"20,000 nodes",
         [](ArmFile& f) {
             for (int i = 0; i < 20000; ++i) f.w.add("nodes", {{"name", "n"}});
         },
         "20004 nodes"},
        {"accessors of five million zeros",
         [](ArmFile& f) {
             // An accessor without a buffer view stands for zeros in glTF, so a tiny file can ask
             // for a lot of memory. Each of these holds 1048576 elements; four reach the limit of
             // 4194304 and the fifth passes it.
             for (int i = 0; i < 5; ++i)
                 f.w.add("accessors", {{"componentType", 5126}, {"type", "SCALAR"}, {"count", 1 << 20}});
         },
         "more than 4194304 elements"},
        {"one big accessor played by many channels",
         [](ArmFile& f) {
             // One accessor of 1048576 elements is within the limit by itself. The sum passes it
             // only because the elements are counted again for the channels that read them.
             const int zeros =
                 f.w.add("accessors", {{"componentType", 5126}, {"type", "VEC4"}, {"count", 1 << 20}});
             json& wave = f.w.doc["animations"][0];
             wave["samplers"].push_back({{"input", zeros}, {"output", zeros}});
             // Sampler 2 is the one just added, after the arm's own 0 and 1.
             for (int i = 0; i < 4; ++i)
                 wave["channels"].push_back(
                     {{"sampler", 2}, {"target", {{"node", 2}, {"path", "rotation"}}}});
         },
         "more than 4194304 elements"},
        {"a picture of 8192 x 8192 pixels",
         [](ArmFile& f) {
             std::vector<std::uint8_t> png = encode_png(Image(2, 2));
             const std::uint8_t side[] = {0, 0, 0x20, 0};  // 8192, big-endian: the header alone says so
             // In a PNG, eight signature bytes and the first chunk's length and type come before
             // the width at byte 16 and the height at byte 20. 8192 * 8192 is 67108864 pixels,
             // twice the limit.
             std::copy(std::begin(side), std::end(side), png.begin() + 16);
             std::copy(std::begin(side), std::end(side), png.begin() + 20);
             const int texture = f.w.add("textures", {{"source", f.w.add_png(png)}});
             f.w.doc["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", texture}};
         },
         "more than 33554432 pixels"},
        {"text for a number",
         [](ArmFile& f) {
             f.w.doc["nodes"][2]["translation"] = {0, "one", 0};
         },
         "3 numbers"},
    };
    for (const Case& c : cases) {
        // A new arm for each case, so damage never adds up across cases.
        ArmFile file;
        c.spoil(file);
        // Without this the count below would include the error lines of earlier cases.
        log().clear();
        EXPECT_EQ(load(file.w.glb()), nullptr) << c.what;
        EXPECT_EQ(log().count(LogKind::Error, "model arm:"), 1u) << c.what;
        EXPECT_TRUE(log().contains(c.says))
            << c.what << ": " << (log().lines().empty() ? "" : log().lines().back().text);
    }
    // A header that claims no length at all, truncated anywhere, and nested past any sense.
    std::vector<std::uint8_t> no_length = ArmFile().w.glb();
    // Bytes 8 to 11 of a .glb header hold the length of the whole file.
    std::fill(no_length.begin() + 8, no_length.begin() + 12, 0);
    log().clear();
    EXPECT_EQ(load(no_length), nullptr);
    EXPECT_TRUE(log().contains("truncated"));
    const std::vector<std::uint8_t> whole = ArmFile().w.glb();
    // The cuts leave an empty file, one ending inside the 12-byte header, one ending inside the
    // JSON chunk that starts at byte 20, half a file, and one lacking just its last byte.
    for (std::size_t cut :
         {std::size_t(0), std::size_t(11), std::size_t(30), whole.size() / 2, whole.size() - 1}) {
        log().clear();
        EXPECT_EQ(load(std::vector<std::uint8_t>(whole.begin(), whole.begin() + std::ptrdiff_t(cut))),
                  nullptr)
            << cut;
        EXPECT_EQ(log().count(LogKind::Error, "model arm:"), 1u) << cut;
    }
    // The brackets balance, so this is well-formed JSON and only its depth of 500 lists is at
    // fault.
    const std::string deep = "{\"asset\": {\"version\": \"2.0\"}, \"extras\": " + std::string(500, '[') +
                             std::string(500, ']') + "}";
    EXPECT_EQ(load(std::vector<std::uint8_t>(deep.begin(), deep.end()), "arm.gltf"), nullptr);
    EXPECT_TRUE(log().contains("nests deeper"));
}

TEST_F(ModelImportTest, AGltfTextReadsItsBufferFromTheFileBesideIt) {
    ArmFile file;
    const std::vector<std::uint8_t> glb = file.w.glb();
    // The binary chunk of the .glb, as a file of its own.
    const std::size_t json_length = glb[12] | glb[13] << 8 | glb[14] << 16 | std::size_t(glb[15]) << 24;
    // The binary data starts at 28 + json_length: 12 bytes of file header, 8 of JSON chunk header,
    // the JSON, then 8 of binary chunk header. The stream is a temporary, so the file is flushed
    // and closed at the end of this statement, before the load reads it.
    std::ofstream(m_folder / "arm.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(glb.data() + 28 + json_length),
               std::streamsize(glb.size() - 28 - json_length));
    json doc = file.w.doc;
    // Replaces the buffer entry with one that has a "uri", resolved against the folder of the path
    // given to `load`. The length must fit what was written to arm.bin.
    doc["buffers"] = {{{"byteLength", glb.size() - 28 - json_length}, {"uri", "arm.bin"}}};
    const std::string text = doc.dump();
    auto model = load(std::vector<std::uint8_t>(text.begin(), text.end()), "arm.gltf");
    ASSERT_TRUE(model);
    // All six vertices can only have come from arm.bin, since the text holds no vertex data.
    EXPECT_EQ(sleeve(model->root()).shared_mesh()->vertex_count(), 6);
}

}  // namespace
}  // namespace engine
