// The clip player: cross-fades blend by their weights, queued clips wait for the others, wrap modes at
// and past the end, clips driving blend shapes and component fields, events, unknown names.

#include "engine/anim/animation.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/methods.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// A component with number fields a clip drives, and a method its events call.
class Morph final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "AnimTestMorph";
    float m_lerp = 0;
    int m_dst_id = 0;
    std::vector<std::string> steps;
    static void describe(Fields& f) {
        f.add("m_lerp", &Morph::m_lerp);
        f.add("m_dst_id", &Morph::m_dst_id);
    }
    static void describe_methods(Methods& m) { m.add("OnStep", &Morph::on_step); }
    void on_step(std::string foot) { steps.push_back(std::move(foot)); }
};

AnimationCurve line(float t0, float v0, float t1, float v1) {
    return interpolated_curve({{t0, v0}, {t1, v1}}, Interpolation::linear);
}

// position.x of the object itself going from `from` to `to` over the clip's second.
std::shared_ptr<AnimationClip> slide(const char* name, float from, float to, WrapMode wrap = WrapMode::Loop) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->add_curve({"", "", "position.x", line(0, from, 1, to)});
    clip->set_wrap_mode(wrap);
    return clip;
}

std::shared_ptr<AnimationClip> turn(const char* name, float degrees) {
    auto clip = std::make_shared<AnimationClip>(name);
    const Quat q = glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0));
    clip->add_rotation({"", QuaternionCurve({{0, q}, {1, q}}, Interpolation::linear)});
    clip->set_wrap_mode(WrapMode::Loop);
    return clip;
}

class AnimationTest : public testing::EngineTest {
  protected:
    Animation& player() {
        SceneObject& o = make_object("figure");
        auto& a = o.add_component<Animation>();
        a.play_automatically = false;
        return a;
    }
    float x() { return find("figure")->transform().local_position().x; }
};

TEST_F(AnimationTest, ACrossFadeHalfWayBlendsBothClipsByTheirWeights) {
    Animation& a = player();
    a.add_clip(slide("left", -2, -2));
    a.add_clip(slide("right", 6, 6));
    a.add_clip(turn("front", 0));
    a.add_clip(turn("side", 90));
    a.play("left");
    step();
    EXPECT_FLOAT_EQ(x(), -2.0f);

    a.cross_fade("right", 1.0f);
    advance_seconds(0.5);
    EXPECT_NEAR(a.state("left")->weight(), 0.5f, 1e-4f);
    EXPECT_NEAR(a.state("right")->weight(), 0.5f, 1e-4f);
    EXPECT_NEAR(x(), 2.0f, 1e-3f);  // half of each
    advance_seconds(0.6);
    EXPECT_FALSE(a.is_playing("left"));
    EXPECT_FLOAT_EQ(x(), 6.0f);

    // Rotations blend as rotations: half way between facing ahead and facing the side is 45 degrees.
    a.play("front");
    step();
    a.cross_fade("side", 1.0f);
    advance_seconds(0.5);
    const Vec3 forward = rotate(find("figure")->transform().local_rotation(), vec3_forward);
    EXPECT_NEAR(std::atan2(forward.x, forward.z) * rad2deg, 45.0f, 0.1f);
}

TEST_F(AnimationTest, AQueuedClipWaitsForTheOthersToComplete) {
    Animation& a = player();
    a.add_clip(slide("wave", 0, 1, WrapMode::Once));
    a.add_clip(slide("idle", 5, 5));
    a.play("wave");
    AnimationState* queued = a.cross_fade_queued("idle", 0.2f);
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->name(), "idle - Queued Clone");

    advance_seconds(0.5);
    EXPECT_TRUE(a.is_playing("wave"));
    EXPECT_FALSE(a.is_playing("idle"));  // waiting does not count as playing
    EXPECT_NEAR(x(), 0.5f, 1e-3f);
    advance_seconds(0.4);  // within 0.2 s of the wave's end: the fade has begun
    EXPECT_TRUE(a.is_playing("idle"));
    EXPECT_TRUE(a.is_playing("wave"));
    advance_seconds(0.3);
    EXPECT_FALSE(a.is_playing("wave"));
    EXPECT_TRUE(a.is_playing("idle"));
    EXPECT_FLOAT_EQ(x(), 5.0f);

    // Played now, a queued copy starts at once and keeps the speed set on it; its original's state
    // is untouched.
    AnimationState* fast = a.cross_fade_queued("wave", 0.0f, QueueMode::play_now);
    fast->speed = 2;
    advance_seconds(0.25);
    EXPECT_NEAR(x(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(a.state("wave")->speed, 1.0f);
    advance_seconds(0.3);  // the copy finished and is gone
    EXPECT_FALSE(a.is_playing());
    EXPECT_EQ(a.states().size(), 2u);
}

TEST_F(AnimationTest, QueuedCopiesNeitherMissALoopsEndNorPileUp) {
    Animation& a = player();
    a.add_clip(slide("idle", 0, 1));  // loops, a second a round
    a.add_clip(slide("base", 5, 5));
    a.play("idle");
    a.cross_fade_queued("base", 0.05f);
    // Frames of 0.3 s never land within 0.05 s of the loop's end; the copy starts all the same.
    advance_seconds(1.5, 0.3f);
    EXPECT_TRUE(a.is_playing("base"));
    EXPECT_FALSE(a.is_playing("idle"));

    // A state that never ends (held still) keeps the copy waiting however often it is queued again.
    a.play("idle");
    a.state("idle")->speed = 0;
    for (int beat = 0; beat < 50; ++beat) {
        a.cross_fade_queued("base", 0.3f);
        step(1, 1.0f);
    }
    EXPECT_FALSE(a.is_playing("base"));
    EXPECT_EQ(a.states().size(), 3u);  // idle, base and one waiting copy
}

TEST_F(AnimationTest, WrapModesAtAndPastTheEnd) {
    struct Case {
        WrapMode mode;
        float seconds;
        float x;
        bool playing;
    };
    const Case cases[] = {
        {WrapMode::Once, 1.0f, 1.0f, false},  // the last pose stays; the state stops and rewinds
        {WrapMode::Once, 1.5f, 1.0f, false},
        {WrapMode::Loop, 1.5f, 0.5f, true},
        {WrapMode::Loop, 2.25f, 0.25f, true},
        {WrapMode::ClampForever, 1.5f, 1.0f, true},  // holds the last pose and plays on
        {WrapMode::PingPong, 1.25f, 0.75f, true},
    };
    for (const Case& c : cases) {
        restart_run();
        Animation& a = player();
        a.add_clip(slide("move", 0, 1, c.mode));
        a.play("move");
        advance_seconds(c.seconds);
        EXPECT_NEAR(x(), c.x, 1e-3f) << int(c.mode) << " after " << c.seconds;
        EXPECT_EQ(a.is_playing(), c.playing) << int(c.mode) << " after " << c.seconds;
        if (c.mode == WrapMode::Once) EXPECT_FLOAT_EQ(a.state("move")->time(), 0.0f);
    }
}

TEST_F(AnimationTest, ClipsDriveBlendShapesAndComponentFields) {
    Animation& a = player();
    SceneObject& face = find("figure")->create_child("face");
    auto& morph = find("figure")->add_component<Morph>();
    auto mesh = std::make_shared<Mesh>();
    ASSERT_TRUE(mesh->set({Vec3(0)}, {}));
    ASSERT_TRUE(mesh->add_blend_shape("smile", {Vec3(0, 1, 0)}));
    auto& skin = face.add_component<SkinnedMeshRenderer>();
    skin.set_shared_mesh(mesh);

    auto clip = std::make_shared<AnimationClip>("smile");
    clip->add_curve({"face", "SkinnedMeshRenderer", "blend_shape.smile", line(0, 0, 1, 100)});
    clip->add_curve({"", "AnimTestMorph", "m_lerp", line(0, 0, 1, 1)});
    clip->add_curve(
        {"", "AnimTestMorph", "m_dst_id", interpolated_curve({{0, 1}, {0.5f, 3}}, Interpolation::step)});
    clip->add_curve({"", "AnimTestMorph", "steps", line(0, 0, 1, 1)});       // not a number: logged, left out
    clip->add_curve({"no/such/child", "", "position.y", line(0, 0, 1, 1)});  // nothing there: skipped
    a.add_clip(clip);
    a.play("smile");
    EXPECT_TRUE(log().contains("steps"));
    advance_seconds(0.6);
    EXPECT_NEAR(skin.get_blend_shape_weight(0), 60.0f, 0.01f);
    EXPECT_NEAR(morph.m_lerp, 0.6f, 1e-4f);
    EXPECT_EQ(morph.m_dst_id, 3);
}

TEST_F(AnimationTest, EventsFireWhenPlayPassesThemEachLoopAgain) {
    Animation& a = player();
    auto& morph = find("figure")->add_component<Morph>();
    auto walk = slide("walk", 0, 1);
    walk->add_event({0.25f, "OnStep", Value("left")});
    walk->add_event({0.75f, "OnStep", Value("right")});
    a.add_clip(walk);
    a.play("walk");
    advance_seconds(0.5);
    EXPECT_EQ(morph.steps, (std::vector<std::string>{"left"}));
    advance_seconds(1.0);  // right, then the next loop's left
    EXPECT_EQ(morph.steps, (std::vector<std::string>{"left", "right", "left"}));
}

// A loop left playing for days (the room stays open) keeps moving frame by frame and firing its events.
TEST_F(AnimationTest, ALoopPlayingForDaysStillMovesEachFrameAndFiresItsEvents) {
    Animation& a = player();
    auto& morph = find("figure")->add_component<Morph>();
    auto walk = slide("walk", 0, 1);
    walk->add_event({0.5f, "OnStep", Value("step")});
    a.add_clip(walk);
    a.play("walk");
    a.state("walk")->set_time(6 * 86400.0f + 0.25f);  // six days in, a quarter into the clip
    advance_seconds(0.1);
    const float before = x();
    EXPECT_NEAR(before, 0.35f, 0.05f);
    step(1, 1.0f / 60.0f);
    EXPECT_NEAR(x() - before, 1.0f / 60.0f, 1e-3f);
    advance_seconds(2.0);
    EXPECT_EQ(morph.steps.size(), 2u);
    EXPECT_LT(a.state("walk")->time(), 3600.0f);
}

TEST_F(AnimationTest, UnknownClipNamesAreLoggedOnceAndIgnored) {
    Animation& a = player();
    a.add_clip(slide("idle", 1, 1));
    a.play("idle");
    step();
    EXPECT_FALSE(a.play("dance"));
    a.cross_fade("dance");
    EXPECT_EQ(a.cross_fade_queued("dance"), nullptr);
    EXPECT_EQ(log().count("no clip named \"dance\""), 1u);
    step();
    EXPECT_TRUE(a.is_playing("idle"));
    EXPECT_FLOAT_EQ(x(), 1.0f);
}

TEST_F(AnimationTest, TheDefaultClipPlaysAtStartAndCopiesShareTheClips) {
    SceneObject& o = make_object("figure");
    auto& a = o.add_component<Animation>();
    a.add_clip(slide("idle", 0, 1));
    EXPECT_EQ(a.clip()->name(), "idle");  // the first clip added
    step();
    EXPECT_TRUE(a.is_playing("idle"));

    SceneObject& copy = instantiate(o);
    auto* b = copy.get_component<Animation>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->clip(), a.clip());
    EXPECT_TRUE(b->has("idle"));
    step();
    EXPECT_TRUE(b->is_playing("idle"));
}

}  // namespace
}  // namespace engine
