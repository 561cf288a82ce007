// The state machine: a trigger fires its transition once, exit times, conditions on each parameter
// type, play and cross-fade by state name, controller files with faults, unknown names.

#include "engine/anim/animator.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/animation_clip.h"
#include "engine/files/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

std::shared_ptr<AnimationClip> hold_x(const char* name, float x, float length) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->add_curve({"", "", "position.x", interpolated_curve({{0, x}, {length, x}}, Interpolation::linear)});
    return clip;
}

std::shared_ptr<AnimatorController> controller(const std::string& json) {
    return AnimatorController::from_bytes(std::vector<std::uint8_t>(json.begin(), json.end()), "test");
}

// idle (x 0, looping) -> jump (x 5, 1 s) on the trigger; jump -> idle at 90 % of the jump.
std::shared_ptr<AnimatorController> idle_and_jump() {
    auto c =
        controller(R"({"parameters": [{"name": "jump", "type": "trigger"}, {"name": "speed", "type": "float"},
                                           {"name": "sad", "type": "bool"}, {"name": "mood", "type": "int", "default": 2}],
        "states": [{"name": "idle", "loop": true}, {"name": "jump"}, {"name": "run", "loop": true}, {"name": "cry", "loop": true},
                   {"name": "grin", "loop": true}],
        "transitions": [{"from": "idle", "to": "jump", "conditions": [{"parameter": "jump"}], "duration": 0.1},
                        {"from": "jump", "to": "idle", "has_exit_time": true, "exit_time": 0.9, "duration": 0.1},
                        {"from": "idle", "to": "run", "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.5}], "duration": 0},
                        {"from": "any", "to": "cry", "conditions": [{"parameter": "sad"}], "duration": 0},
                        {"from": "cry", "to": "grin", "conditions": [{"parameter": "sad", "mode": "if_not"},
                                                                     {"parameter": "mood", "mode": "equals", "threshold": 3}], "duration": 0}]})");
    // Clips made in code stand in for the resource paths a file would name.
    c->states[0].clip = hold_x("idle", 0, 1);
    c->states[1].clip = hold_x("jump", 5, 1);
    c->states[2].clip = hold_x("run", 9, 1);
    return c;
}

class AnimatorTest : public testing::EngineTest {
  protected:
    Animator& animator() {
        auto& a = make_object("doll").add_component<Animator>();
        a.set_controller(idle_and_jump());
        return a;
    }
    float x() { return find("doll")->transform().local_position().x; }
};

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnce) {
    Animator& a = animator();
    step(3);
    EXPECT_TRUE(a.current_state().is_name("idle"));
    a.set_trigger("jump");
    step();
    EXPECT_TRUE(a.is_in_transition());
    EXPECT_EQ(a.next_state().name, "jump");
    advance_seconds(0.5);
    EXPECT_TRUE(a.current_state().is_name("jump"));
    EXPECT_FLOAT_EQ(x(), 5.0f);
    // At 90 % it goes back; the trigger was used up, so idle stays.
    advance_seconds(1.0);
    EXPECT_TRUE(a.current_state().is_name("idle"));
    EXPECT_FLOAT_EQ(x(), 0.0f);
    advance_seconds(1.0);
    EXPECT_TRUE(a.current_state().is_name("idle"));
    EXPECT_FALSE(a.is_in_transition());
}

// A looping state left playing for days keeps counting frame by frame (a float that only grew would
// stop moving after six days) and keeps its place in the loop.
TEST_F(AnimatorTest, ALoopingStatePlayingForDaysStillMovesEachFrame) {
    Animator& a = animator();
    a.play("idle", 6 * 86400.0f + 0.25f);
    step(1, 1.0f / 60.0f);
    const float before = a.current_state().normalized_time;
    EXPECT_NEAR(std::fmod(before, 1.0f), 0.25f + 1.0f / 60.0f, 0.05f);
    step(1, 1.0f / 60.0f);
    EXPECT_NEAR(a.current_state().normalized_time - before, 1.0f / 60.0f, 1e-4f);
    EXPECT_GE(a.current_state().normalized_time, 1.0f);  // it has looped
    EXPECT_LT(a.current_state().normalized_time, 3600.0f);
}

TEST_F(AnimatorTest, ACrossFadeBlendsTheTwoStates) {
    Animator& a = animator();
    step();
    a.set_trigger("jump");
    step();  // the frame that takes the transition starts its 0.1 s fade from nothing
    EXPECT_FLOAT_EQ(x(), 0.0f);
    advance_seconds(0.04);
    EXPECT_NEAR(x(), 5.0f * 0.4f, 0.01f);  // 0.04 s of 0.1 s: the jump has 40 % of the weight
}

TEST_F(AnimatorTest, ConditionsOnFloatsBoolsAndIntsAndTransitionsFromAnyState) {
    Animator& a = animator();
    step();
    a.set_float("speed", 0.4f);
    step();
    EXPECT_TRUE(a.current_state().is_name("idle"));
    a.set_float("speed", 0.6f);
    step();
    EXPECT_TRUE(a.current_state().is_name("run"));
    EXPECT_FLOAT_EQ(x(), 9.0f);
    a.set_bool("sad", true);
    step();
    EXPECT_TRUE(a.current_state().is_name("cry"));  // from any state
    step(3);
    EXPECT_TRUE(a.current_state().is_name("cry"));  // not into itself again
    a.set_bool("sad", false);
    step();
    EXPECT_TRUE(a.current_state().is_name("cry"));  // mood is 2, not 3
    a.set_int("mood", 3);
    EXPECT_EQ(a.get_int("mood"), 3);
    step();
    EXPECT_TRUE(a.current_state().is_name("grin"));
}

TEST_F(AnimatorTest, PlayAndCrossFadeByNameAndUnknownNamesLoggedOnce) {
    Animator& a = animator();
    step();
    a.play("jump", 0.5f);
    step();
    EXPECT_TRUE(a.current_state().is_name("jump"));
    EXPECT_NEAR(a.current_state().normalized_time, 0.52f, 1e-4f);
    // Half the current state's length: 0.5 s.
    a.cross_fade("run", 0.5f);
    advance_seconds(0.26);
    EXPECT_TRUE(a.is_in_transition());
    advance_seconds(0.26);
    EXPECT_TRUE(a.current_state().is_name("run"));

    a.play("fly");
    a.cross_fade("fly", 0.2f);
    a.set_float("altitude", 1);
    a.set_float("mood", 1);  // an int parameter
    a.set_trigger("altitude");
    EXPECT_EQ(log().count("no state \"fly\""), 1u);
    EXPECT_EQ(log().count("no parameter \"altitude\""), 1u);
    EXPECT_EQ(log().count("\"mood\" is not a float parameter"), 1u);
    EXPECT_EQ(a.get_int("mood"), 2);
    a.stop_playback();
    step();
    EXPECT_TRUE(a.current_state().is_name("run"));
}

TEST_F(AnimatorTest, ControllerFilesLeaveOutWhatTheyCannotUse) {
    auto c = controller(
        R"({"parameters": [{"name": "go", "type": "trigger"}, {"name": "go", "type": "bool"}, {"type": "float"}],
        "states": [{"name": "a", "clip": "anim/missing"}, {"name": "b", "speed": "fast"}, {"name": "c", "speed": 2, "loop": true}],
        "default_state": "c",
        "transitions": [{"from": "a", "to": "c", "conditions": [{"parameter": "go"}]},
                        {"from": "a", "to": "b"},
                        {"from": "c", "to": "a", "conditions": [{"parameter": "nothing"}]},
                        {"from": "c", "to": "a", "conditions": [{"parameter": "go", "mode": "greater"}]},
                        {"from": "c", "to": "a", "duration": -1}]})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->parameters.size(), 1u);
    EXPECT_EQ(c->states.size(), 2u);
    EXPECT_EQ(c->states[0].clip, nullptr);  // missing clip: an empty state, logged by the loader
    EXPECT_EQ(c->default_state, 1);
    ASSERT_EQ(c->transitions.size(), 1u);
    EXPECT_EQ(c->transitions[0].to, 1);
    EXPECT_EQ(log().count(LogKind::Error, "animator controller test"), 7u);
    for (const char* bad : {"[]", "not json", R"({"states": []})", R"({"states": [{"speed": 1}]})"}) {
        EXPECT_EQ(controller(bad), nullptr) << bad;
    }
}

TEST_F(AnimatorTest, StatesAndPlayersTakeClipsFromModels) {
    auto c = controller(R"({"states": [{"name": "greet", "clip": "models/mannequin#wave"},
                                       {"name": "none", "clip": "models/mannequin#dance"}]})");
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->states[0].clip);
    EXPECT_EQ(c->states[0].clip->name(), "wave");
    EXPECT_EQ(c->states[1].clip, nullptr);
    EXPECT_TRUE(log().contains("the model has no clip named \"dance\""));
}

TEST_F(AnimatorTest, ADataFileNamesItsControllerByPath) {
    auto& a = make_object("doll").add_component<Animator>();
    EXPECT_EQ(a.controller(), nullptr);
    a.set_trigger("jump");  // nothing to run yet: logged, ignored
    step();
    EXPECT_TRUE(a.current_state().name.empty());
    EXPECT_TRUE(log().contains("no parameter \"jump\""));
}

}  // namespace
}  // namespace engine
