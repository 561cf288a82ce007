// The pose editor's model: slider positions to angles, the rig it turns and her bones that follow it,
// leaving and re-entering edit mode, clearing, and pose codes made and read back.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "core/test_hub.h"
#include "editors/PoseManager.h"
#include "editors/design_code.h"
#include "editors/edit_face.h"
#include "editors/motion_link.h"
#include "editors/motion_recording.h"
#include "editors/pose_definition.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"

namespace {

using engine::Vec3;

// Compares component by component, so angles must come in the same form: 0 and 360 count as
// different.
void expect_near(Vec3 a, Vec3 b, float eps = 0.01f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A range holds its upper bound, its lower bound and the slider position. bone_value() runs
// straight between the bounds: for 20 to -20 at 0.25 it gives -20 + 0.25 * 40 = -10.
TEST(PoseSliders, PositionsGiveAnglesAndTheRestPositionMatchesTheOffset) {
    const struct {
        pose_range range;
        float s, bone, eye;
    } cases[] = {
        {{30, -30, 0}, 0.5f, 0, 0},      {{30, -30, 0}, 1, 30, 30}, {{30, -30, 0}, 0, -30, -30},
        {{20, -20, 0}, 0.25f, -10, -10}, {{10, 5, 0}, 1, 10, 20},  // the two part where 0 is outside the
                                                                   // range
    };
    for (const auto& c : cases) {
        // Both mappings get the same position; they must agree on ranges centred on 0 and differ
        // for 10 to 5, where the bone stays inside its range and the eye does not.
        EXPECT_FLOAT_EQ(pose_slider::bone_value(c.range, c.s), c.bone);
        EXPECT_FLOAT_EQ(pose_slider::eye_value(c.range, c.s), c.eye);
    }
    pose_value v;
    // One letter for each range, in the same order; w is the height and has no part in m_add.
    v.m_range_name = "xyzw";
    v.m_range = {{30, -30, 0}, {10, 5, 0}, {180, -180, 0}, {0.3f, -0.3f, 0}};
    // reset() sets the slider positions and m_add together: 30 to -30 rests in the middle with an
    // offset of 0, while 10 to 5 rests at its top with an offset of 10.
    v.reset();
    EXPECT_FLOAT_EQ(v.m_range[0].z, 0.5f);
    EXPECT_FLOAT_EQ(v.m_range[1].z, 1.0f);  // twice the lower bound: 10
    EXPECT_EQ(v.m_add, Vec3(0, 10, 0));
    v.m_add = Vec3(15, 10, 90);
    // refresh() goes the other way, from offsets to positions: 15 in -30 to 30 is 45 / 60 = 0.75,
    // and 90 in -180 to 180 is 270 / 360 = 0.75.
    v.refresh();
    EXPECT_FLOAT_EQ(v.m_range[0].z, 0.75f);
    EXPECT_FLOAT_EQ(v.m_range[2].z, 0.75f);
    EXPECT_FLOAT_EQ(v.m_range[3].z, 0.5f);  // a height slider does not follow an offset
}

// Each broken element fails in its own way: a tab that is not a number, two letters with one
// range, the letter q, and a bound that is a word. A base for a bone that is not listed is dropped
// without harm to the others.
TEST(PoseDefinition, BrokenElementsAreSkippedAndTheRestIsRead) {
    const auto definition = read_pose_definition(R"(<bones>
        <face type="1" index="5" name="smile" /><face type="x" index="1" name="bad" />
        <bone name="arm" type="xz" v0="90,-90" v1="30,-30" />
        <bone name="leg" type="xy" v0="90,-90" />
        <bone name="neck" type="xq" v0="90,-90" v1="1,2" />
        <bone name="hand" type="x" v0="ninety,-90" />
        <bone name="arm" type="x" v0="45,-45" />
        <base name="arm" angle="10,0,0" /><base name="nobody" angle="1,2,3" />
    </bones>)",
                                                 "test");
    ASSERT_TRUE(definition);
    ASSERT_EQ(definition->tabs.size(), 1u);
    EXPECT_EQ(definition->tabs.at(1).at(0).m_index, 5);
    // Of the five bone elements three are broken and two share a name, which leaves one.
    ASSERT_EQ(definition->bones.size(), 1u);  // the later "arm" replaces the first
    EXPECT_EQ(definition->bones[0].m_range_name, "x");
    EXPECT_EQ(definition->bones[0].m_base, Vec3(10, 0, 0));
    // A wrong root element or text that does not parse gives no definition at all, unlike a single
    // bad element.
    EXPECT_FALSE(read_pose_definition("<faces/>", "test"));
    EXPECT_FALSE(read_pose_definition("<bones", "test"));
}

// A small heroine with a skeleton and a face, a hidden rig beside her, and an editor with four
// sliders. Tests tell the two skeletons apart through rig_bone() and her_bone(), which find bones
// of the same name.
class PoseEditor : public test_hub::HubTest {
  protected:
    PoseEditor() {
        make_hub();
        girl = &make_object("girl01");
        engine::SceneObject& skeleton = make_object(GirlAnchor::kSkeletonRoot, girl);
        // The height the body stands at; the body test expects its lift to be added to it and to
        // end there again.
        skeleton.transform().set_local_position(Vec3(0, 0.86f, 0));
        engine::SceneObject& head = make_object("Bip01 Head", &skeleton);
        (void)make_object("Bip01 L Eye", &head);
        (void)make_object("Bip01 R Eye", &head);
        engine::SceneObject& arm = make_object("Bip01 L UpperArm", &skeleton);
        arm.transform().set_local_position(Vec3(0.145f, 0.4f, 0));
        (void)make_object("Bip01 L Forearm", &arm);
        (void)make_object("Bip01 Tooth", &head);
        (void)make_object("hair13_B_1", &head);  // a spring chain: not part of the rig

        engine::SceneObject& face_object = make_object("girl01_head", girl);
        auto mesh = std::make_shared<engine::Mesh>("head");
        (void)mesh->set({Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0)}, {0, 1, 2});
        // Gives the face weights 0 to 13, so that index 5, which the tests set, exists. The shapes
        // move no vertex, because the tests read weights and not the mesh.
        for (int i = 0; i < 14; ++i)
            (void)mesh->add_blend_shape("shape" + std::to_string(i), {Vec3(0), Vec3(0), Vec3(0)});
        face_object.add_component<engine::SkinnedMeshRenderer>().set_shared_mesh(mesh);
        m_mesh = mesh;
        faces = &face_object.add_component<editExpression>();
        // The face component is pointed at its own object, the one that carries the skinned mesh.
        faces->m_face = face_object.ref();

        engine::SceneObject& anchor = make_object("pose_rig");
        engine::SceneObject& robot = make_object("robot", &anchor);
        // The rig starts hidden. The recording test depends on it: toggle_recording() must fail
        // until startEdit() has run.
        robot.set_active(false);
        anchor.add_component<GirlAnchor>().m_NeuronRobot = robot.ref();

        engine::SceneObject& holder = make_object("pose");
        editor = &holder.add_component<PoseManager>();
        // Her object and her face are set before the first step, so start() and update() already
        // have them.
        editor->m_girl = girl->ref();
        editor->m_expression = engine::Ref<editExpression>(faces);
        // Four groups, since the body's height is its fourth slider. Slider and label share a
        // parent because set_up_sliders() hides the whole group through the slider's parent.
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject& group = make_object("value" + std::to_string(i), &holder);
            (void)make_object("name", &group).add_component<engine::UILabel>();
            editor->m_sliders.emplace_back(&make_object("slider", &group).add_component<engine::UISlider>());
        }
        step();  // starts: reads config/pose_bones
    }

    // A bone button of the selection panel.
    void press(const std::string& bone) {
        // Only the object's name matters to select_bone(). When the bone cannot be bound it
        // returns before setting m_sEditTargetName, which the assertion then catches; a failure
        // ends this helper, not the test that called it.
        engine::SceneObject& button = make_object(bone);
        editor->select_bone(&button);
        ASSERT_EQ(editor->m_sEditTargetName, bone);
    }
    // The name must exist in the rig, as the result of get_bone() is dereferenced unchecked; the
    // next helper asks the same of her own skeleton.
    engine::Transform& rig_bone(const std::string& name) { return *editor->get_bone(name); }
    engine::Transform& her_bone(const std::string& name) { return girl->find_descendant(name)->transform(); }
    std::string label(int i) {
        return editor->m_sliders[std::size_t(i)]
            ->object()
            .parent()
            ->find_child("name")
            ->get_component<engine::UILabel>()
            ->text();
    }

    // Starts edit mode and bends her left upper arm with its first slider at the top.
    void bend_arm() {
        // The order matters: choosing the bone sets the sliders from its entry, so a value set
        // before press() would be overwritten. The steps then let update() carry the new position
        // to the rig.
        editor->startEdit();
        press("Bip01 L UpperArm");
        editor->m_sliders[0]->set_value(1);
        step(5);
    }

    engine::SceneObject* girl = nullptr;
    editExpression* faces = nullptr;
    PoseManager* editor = nullptr;
    std::shared_ptr<engine::Mesh> m_mesh;
};

TEST_F(PoseEditor, TheSlidersTurnTheRigAndHerBoneFollowsIt) {
    ASSERT_FALSE(editor->m_pose_values.empty());
    bend_arm();
    // The top of the arm's first range is 90, so the rig's bone stands at its rest rotation plus
    // 90 about x.
    expect_near(rig_bone("Bip01 L UpperArm").local_euler_angles(), Vec3(90, 0, 0));
    EXPECT_EQ(label(0), "v0:90.00");
    // Her bone closes a third of the gap a frame at 60 frames a second; after a few it is there.
    step(20);
    // With a third of the gap closed each frame, twenty frames leave 90 * (2/3)^20, about 0.03
    // degrees, well inside the limit.
    EXPECT_LT(engine::angle(her_bone("Bip01 L UpperArm").rotation(), rig_bone("Bip01 L UpperArm").rotation()),
              0.5f);
    EXPECT_EQ(girl->find_descendant("robot"), nullptr);  // the rig stands beside her, not in her
    EXPECT_EQ(editor->get_bone("hair13_B_1"), nullptr);

    // A bone the file does not list gets three sliders over -180..180 at the middle.
    ASSERT_TRUE(editor->select_entry("Bip01 Tooth"));
    const pose_value* jaw = editor->selected();
    ASSERT_NE(jaw, nullptr);
    EXPECT_EQ(jaw->m_range_name, "xyz");
    ASSERT_EQ(jaw->m_range.size(), 3u);
    // An offset of 0 in -180 to 180 lies at 180 / 360 = 0.5.
    EXPECT_EQ(jaw->m_range[2], pose_range(180, -180, 0.5f));
    EXPECT_EQ(jaw->m_add, Vec3(0));
    EXPECT_EQ(editor->entry("no such bone"), nullptr);
    EXPECT_FALSE(editor->select_entry("no such bone"));
}

// Edit mode off changes what is shown, not what is recorded: offsets stay in the entries and the
// weights wait in m_expressionBox.
TEST_F(PoseEditor, LeavingEditModeRestsTheBonesAndZeroesTheFaceAndComingBackRestoresBoth) {
    bend_arm();
    faces->setPoseExpression(5, 40);
    editor->EndEdit();
    // No step comes between the call and the check: EndEdit() rests the bones itself, and
    // startEdit() below likewise turns them back at once.
    expect_near(rig_bone("Bip01 L UpperArm").local_euler_angles(), Vec3(0));
    EXPECT_EQ(faces->getPoseExpression(5), 0);
    EXPECT_EQ(editor->entry("Bip01 L UpperArm")->m_add, Vec3(90, 0, 0));  // kept in the record
    editor->startEdit();
    expect_near(rig_bone("Bip01 L UpperArm").local_euler_angles(), Vec3(90, 0, 0));
    EXPECT_EQ(faces->getPoseExpression(5), 40);

    // init() clears the record as well, so unlike after EndEdit() the offset is gone too.
    editor->init();
    expect_near(rig_bone("Bip01 L UpperArm").local_euler_angles(), Vec3(0));
    EXPECT_EQ(editor->entry("Bip01 L UpperArm")->m_add, Vec3(0));
    EXPECT_EQ(faces->getPoseExpression(5), 0);
    // Leaving and coming back once more shows that no kept weight survived init(); a 40 left
    // behind would return here.
    editor->EndEdit();
    editor->startEdit();
    EXPECT_EQ(faces->getPoseExpression(5), 0);
}

// The "body" entry moves the skeleton root "Bip01", and its height slider reaches 0.3 at the top.
TEST_F(PoseEditor, TheBodyLiftsFromWhereItStandsAndComesBackThere) {
    editor->startEdit();
    press("body");
    EXPECT_EQ(editor->m_sliders[3]->object().name(), "w");
    editor->m_sliders[3]->set_value(1);
    step(2);
    expect_near(rig_bone("Bip01").local_position(), Vec3(0, 0.86f + 0.3f, 0));
    // Her own root needs more frames than the rig's, because it eases towards the rig instead of
    // being set.
    step(60);
    expect_near(her_bone("Bip01").local_position(), Vec3(0, 0.86f + 0.3f, 0));
    editor->EndEdit();
    // Back at 0.86 and not at 0: the height is added to the remembered rest place, so it neither
    // replaces that place nor adds up from frame to frame.
    expect_near(rig_bone("Bip01").local_position(), Vec3(0, 0.86f, 0));
}

TEST_F(PoseEditor, ACodeCarriesTheBonesAndWeightsIntoAFreshEditor) {
    bend_arm();
    faces->setPoseExpression(5, 40);
    const std::string code = editor->getPoseData();
    const auto content = design_code::read(code);
    ASSERT_TRUE(content);
    // The whole content is compared, so entries at rest and weights of 0 must be left out. A bone
    // is written as text with three numbers, a weight as a number under the expression's name and
    // not its index.
    EXPECT_EQ(content->dump(), R"({"Bip01 L UpperArm":"90,0,0","pose_face_smile":40.0})");

    // Clears everything and leaves edit mode, so that what is found after the import can only come
    // from the code.
    editor->init();
    editor->EndEdit();
    ASSERT_TRUE(editor->importPoseData(code));
    EXPECT_EQ(editor->entry("Bip01 L UpperArm")->m_add, Vec3(90, 0, 0));
    // The slider follows the imported offset: 90 is the top of that range, which is position 1.
    EXPECT_FLOAT_EQ(editor->entry("Bip01 L UpperArm")->m_range[0].z, 1.0f);
    editor->startEdit();
    // The code was read with edit mode off, so its weight had to be kept until startEdit() gave it
    // to the face.
    EXPECT_EQ(faces->getPoseExpression(5), 40);
    expect_near(rig_bone("Bip01 L UpperArm").local_euler_angles(), Vec3(90, 0, 0));
}

TEST_F(PoseEditor, ACodeWithAMemberOfTheWrongFormIsRefusedWholeAndOneOfNoKnownNamesRestsEverything) {
    bend_arm();
    (void)delivered();
    // The bad members are two numbers instead of three, a number that is a letter, an array
    // instead of text, and a weight given as text. The first code also holds a valid arm entry.
    for (const char* content :
         {R"({"Bip01 Head":"1,2","Bip01 L UpperArm":"0,0,0"})", R"({"Bip01 Head":"1,2,x"})",
          R"({"Bip01 Head":[1,2,3]})", R"({"pose_face_smile":"40"})"}) {
        SCOPED_TRACE(content);
        EXPECT_FALSE(editor->importPoseData(design_code::make(nlohmann::ordered_json::parse(content))));
        // The arm still has its 90 although the first code asks for 0,0,0, so members are checked
        // before any of them is applied.
        EXPECT_EQ(editor->entry("Bip01 L UpperArm")->m_add, Vec3(90, 0, 0));
        const auto heard = delivered();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back()->m_type, "prompt_dialog_box");
    }
    // Text that is no design code at all is refused as well.
    EXPECT_FALSE(editor->importPoseData("too short"));
    // A makeup code names nothing the pose editor knows: every bone rests, and it is applied.
    EXPECT_TRUE(editor->importPoseData(design_code::make({{"LipGloss", 150001}, {"Face00", 0.5}})));
    EXPECT_EQ(editor->entry("Bip01 L UpperArm")->m_add, Vec3(0));
    expect_near(rig_bone("Bip01 L UpperArm").local_euler_angles(), Vec3(0));
}

// Bones are separated by semicolons, so a name may hold a space, and each frame has one triple for
// each bone.
TEST(MotionRecording, AStreamIsReadWholeOrRefusedWholeAndPlaysBetweenItsFrames) {
    const auto take = read_motion_recording(
        "# a take\nbones a;b c\nrate 2\nframe 0,0,0;10,0,0\nframe 0,0,90;20,0,0\n", "t");
    ASSERT_TRUE(take);
    EXPECT_EQ(take->bones, (std::vector<std::string>{"a", "b c"}));
    // Two frames at a rate of 2 last one second.
    EXPECT_FLOAT_EQ(take->seconds(), 1.0f);
    // Frames stand at 0 and 0.5 seconds, so 0.25 is halfway: 0 and 90 give 45, 10 and 20 give 15.
    const auto half = take->at(0.25f);  // between the two frames
    expect_near(half.at(0), Vec3(0, 0, 45));
    expect_near(half.at(1), Vec3(15, 0, 0));
    expect_near(take->at(1.0f).at(1), Vec3(10, 0, 0));  // it loops
    // In turn: a frame before the bones, a triple one number short, more triples than bones, a
    // rate of 0, an angle of 400, no frames, a value that is not a number, and an unknown keyword.
    for (const char* broken : {"frame 1,2,3\n", "bones a\nframe 1,2\n", "bones a\nframe 1,2,3;4,5,6\n",
                               "bones a\nrate 0\nframe 1,2,3\n", "bones a\nframe 400,0,0\n", "bones a\n",
                               "bones a\nframe nan,0,0\n", "bones a\nspin 1\nframe 1,2,3\n"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(read_motion_recording(broken, "t"));
    }
    EXPECT_FALSE(read_motion_recording(std::string(motion_recording::kMaxBytes + 1, '#'), "t"));
}

TEST_F(PoseEditor, TheRecordedStreamTurnsTheRigWhileEditModeIsOn) {
    GirlAnchor* anchor = GirlAnchor::_instance.get();
    ASSERT_NE(anchor, nullptr);
    EXPECT_FALSE(anchor->toggle_recording());  // no rig shown yet
    editor->startEdit();
    ASSERT_TRUE(anchor->toggle_recording());  // config/neuron_wave
    step(10);  // a fifth of a second into the take: her head tilts a little with the wave
    // The quaternion is written w first, so 1,0,0,0 is no turn and the angle is her whole tilt,
    // whatever its axis.
    const float tilt = engine::angle(rig_bone("Bip01 Head").local_rotation(), engine::Quat(1, 0, 0, 0));
    EXPECT_GT(tilt, 3);
    EXPECT_LT(tilt, 6);
    step(20);
    EXPECT_GT(engine::angle(her_bone("Bip01 Head").rotation(), engine::Quat(1, 0, 0, 0)), 1);  // she follows
    // Stopped, she holds where the stream left her, and that is the pose a code carries.
    ASSERT_TRUE(anchor->toggle_recording());
    const Vec3 held = rig_bone("Bip01 Head").local_euler_angles();
    // Until this call the entries do not have the stream's turns; it copies them from the rig into
    // m_add, which getPoseData() reads.
    editor->hold_rig_pose();
    const Vec3 offset = editor->entry("Bip01 Head")->m_add;
    // Different Euler triples can stand for the same rotation, so the turned forward axis is
    // compared and not the angles.
    expect_near(engine::quat_from_euler(offset) * Vec3(0, 0, 1),
                engine::quat_from_euler(held) * Vec3(0, 0, 1));
    EXPECT_LT(std::fabs(offset.z), 30);  // a small tilt, not a turn the other way round
    EXPECT_NE(design_code::read(editor->getPoseData())->dump().find("Bip01 Head"), std::string::npos);
    editor->EndEdit();
    step();
    EXPECT_FALSE(anchor->playing());
}

// Needs only the engine, as the link works between any two objects.
class MotionLink : public engine::testing::EngineTest {};

TEST_F(MotionLink, TheFollowerSettlesOnTheCarriersTurnPlusItsOwnAndLongFramesSnap) {
    engine::SceneObject& carrier = make_object("carrier");
    engine::SceneObject& follower = make_object("follower");
    carrier.transform().set_euler_angles(Vec3(0, 0, 30));
    Neuron_link& link = carrier.add_component<Neuron_link>();
    step(10);  // no follower: nothing moves
    EXPECT_EQ(follower.transform().rotation(), engine::Quat(1, 0, 0, 0));

    link.m_object = follower.ref();
    link.m_add = Vec3(0, 90, 0);
    // The link's own turn is multiplied on the right, so it is made in the carrier's turned frame.
    const engine::Quat target = carrier.transform().rotation() * engine::quat_from_euler(Vec3(0, 90, 0));
    step(1, 1.0f / 60);
    // The target is about 94 degrees from where the follower starts; with a third of that closed,
    // about 63 remain, which the two bounds enclose.
    const float first = engine::angle(follower.transform().rotation(), target);
    EXPECT_GT(first, 50);  // a third of the way
    EXPECT_LT(first, 70);
    step(1, 0.06f);  // a long frame snaps the turn
    EXPECT_LT(engine::angle(follower.transform().rotation(), target), 0.1f);

    // Position is followed only when this is set. Neither object has a parent, so the local
    // position can be compared with the carrier's, and after so long a frame it must match
    // exactly.
    link.m_is_pos = true;
    carrier.transform().set_local_position(Vec3(1, 2, 3));
    step(1, 0.25f);
    EXPECT_EQ(follower.transform().local_position(), Vec3(1, 2, 3));
}

}  // namespace
