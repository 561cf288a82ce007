// The unit's clips, action sets and movement.

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/look_at_ik.h"
#include "engine/physics/collider.h"
#include "engine/physics/terrain.h"
#include "engine/scene/layers.h"
#include "heroine/test_heroine.h"

namespace {

constexpr const char* kScript = R"(<unit>
  <actions name="count">
    <atcion type="mm_face" v0="0" time="0"/>
    <atcion type="mm_face" v0="1" time="0.5"/>
    <atcion type="mm_face" v0="2" time="0.5"/>
    <atcion type="mm_face" v0="3" time="1"/>
  </actions>
  <actions name="fast" speed="2">
    <atcion type="mm_face" v0="0" time="0"/>
    <atcion type="mm_face" v0="1" time="0.5"/>
    <atcion type="mm_face" v0="2" time="0.5"/>
    <atcion type="mm_face" v0="3" time="1"/>
  </actions>
  <actions name="backwards"><atcion type="anim" name="a" time="5"/><atcion type="anim" name="b" time="2"/></actions>
  <actions name="never" probability="0"><atcion type="anim" name="a" time="0"/></actions>
  <actions name="never"><atcion type="anim" name="b" time="0"/></actions>
  <actions name="sit"><atcion type="anim" name="b" time="0"/></actions>
  <actions name="hop"><atcion type="action" name="count" time="0"/></actions>
  <actions name="attack" step="1">
    <atcion type="anim" name="a" time="0"/>
    <atcion type="skill_end" time="1"/>
    <atcion type="anim" name="b" time="2"/>
  </actions>
</unit>)";

// position.x of the root's first bone, so clips never fight the glide over the root.
std::shared_ptr<engine::AnimationClip> clip(const char* name) {
    auto made = std::make_shared<engine::AnimationClip>(name);
    made->add_curve({"Bip01", "", "position.x",
                     engine::interpolated_curve({{0, 0}, {1, 1}}, engine::Interpolation::linear)});
    made->set_wrap_mode(engine::WrapMode::Loop);
    return made;
}

class UnitActions : public test_heroine::HeroineTest {
  protected:
    void SetUp() override {
        write_script("test_girl", kScript);
        girl = &make_model();
        clips = &girl->object().add_component<engine::Animation>();
        clips->play_automatically = false;
        for (const char* name : {"a", "b", "idle"}) clips->add_clip(clip(name));
        step();  // the script is read
    }
    float weight_of(const std::string& name) {
        float w = 0;
        for (auto* state : clips->states())
            if (state->name().starts_with(name) && state->enabled()) w = std::max(w, state->weight());
        return w;
    }

    unit* girl = nullptr;
    engine::Animation* clips = nullptr;
};

TEST_F(UnitActions, StepsFireInListOrderOnceTheSetsClockHasPassedThem) {
    struct Case {
        const char* set;
        std::vector<int> fired;  // steps fired after each frame of 0.25 s
    };
    const Case cases[] = {
        {"count", {1, 1, 3, 3, 4}},  // a step at 0 waits for the clock to pass 0
        {"fast", {1, 3, 4, 4, 4}},   // speed 2: the step at 1 fires after half a second
    };
    for (const Case& c : cases) {
        girl->m_action_name = "ready";
        EXPECT_FLOAT_EQ(girl->action(c.set), 1.0f);
        std::vector<int> fired;
        for (std::size_t i = 0; i < c.fired.size(); ++i) {
            step(1, 0.25f);
            fired.push_back(girl->m_action_pos);
        }
        EXPECT_EQ(fired, c.fired) << c.set;
        EXPECT_EQ(girl->m_action_set, -1) << c.set;
    }
    EXPECT_FLOAT_EQ(girl->action("backwards"), 2.0f);  // the last step in the list, not the latest
}

TEST_F(UnitActions, ANameAskedForAgainChangesNothingUntilAnotherCameBetween) {
    EXPECT_GT(girl->action("count"), 0.0f);
    advance_seconds(2);
    EXPECT_EQ(girl->action("count"), 0.0f);
    EXPECT_EQ(girl->m_action_set, -1);
    EXPECT_EQ(girl->action("nothing"), 0.0f);
    EXPECT_EQ(log().count("单位行为无效nothing"), 1u);
    EXPECT_GT(girl->action("count"), 0.0f);
    EXPECT_EQ(girl->m_action_name, "count");
    // A set of weight 0 is never picked.
    for (int i = 0; i < 20; ++i) {
        girl->m_action_name = "ready";
        girl->action("never");
        EXPECT_EQ(girl->m_actions[static_cast<std::size_t>(girl->m_action_set)].m_actions[0].m_string[0],
                  "b");
    }
    // A set that starts another: the new one begins on its own clock, in a later frame.
    girl->m_action_name = "ready";
    girl->action("hop");
    step(1, 0.25f);
    EXPECT_EQ(girl->m_action_name, "count");
    EXPECT_EQ(girl->m_action_pos, 0);
    step(1, 0.25f);
    EXPECT_EQ(girl->m_action_pos, 1);
}

TEST_F(UnitActions, SteppedSetsTurnToEachTargetAndSkipToTheirEndWithoutOne) {
    girl->action("attack");  // no targets: straight to the step after "skill_end", on its clock
    EXPECT_EQ(girl->m_action_pos, 2);
    EXPECT_FLOAT_EQ(girl->m_action_time, 1.0f);

    engine::SceneObject& left = make_object("left");
    left.transform().set_position({-5, 0, 0});
    engine::SceneObject& ahead = make_object("ahead");
    ahead.transform().set_position({0, 0, 5});
    girl->m_target_unit = {&left.transform(), &ahead.transform()};
    girl->m_action_name = "ready";
    girl->action("attack");
    EXPECT_EQ(girl->m_target_unit.size(), 1u);
    EXPECT_EQ(girl->m_target_unit[0].get(), &left.transform());
    EXPECT_NEAR(girl->transform().forward().x, -1, 1e-4);
    advance_seconds(1.1, 0.25f);  // past "skill_end": the next target, and nothing more this frame
    EXPECT_EQ(girl->m_target_unit[0].get(), &ahead.transform());
    EXPECT_NEAR(girl->transform().forward().z, 1, 1e-4);
}

TEST_F(UnitActions, ClipsFadeInAtLeastAQuarterSecondAndTheBaseClipEndsTheIdleClips) {
    girl->add_rand_anim("idle");
    EXPECT_GE(girl->m_rand_anim_time, 5.0f);
    EXPECT_LE(girl->m_rand_anim_time, 10.0f);
    girl->play_anim("a", 2, 0.1f, 2);
    EXPECT_TRUE(girl->m_random_anims.empty());
    EXPECT_EQ(girl->m_play_anim, "a");
    step(1, 0.125f);
    EXPECT_NEAR(weight_of("a"), 0.5f, 1e-3);  // 0.1 s asked, 0.25 s given
    girl->play_anim("b", 1, 1, 2);
    step(1, 0.25f);
    EXPECT_NEAR(weight_of("b"), 0.25f, 1e-3);

    girl->play_anim("zzz", 1, 1, 2);
    EXPECT_EQ(log().count("Animationzzz"), 1u);
    EXPECT_EQ(girl->m_play_anim, "b");

    // An idle clip plays once its timer runs out, then the base clip comes back behind it.
    girl->add_rand_anim("idle");
    bool ran_out = false;
    for (int frame = 0; frame < 50; ++frame) {
        step(1, 0.25f);
        if (girl->m_rand_anim_time <= 0) ran_out = true;
        if (ran_out && girl->m_rand_anim_time >= 5) break;
    }
    ASSERT_TRUE(ran_out);
    EXPECT_TRUE(clips->is_playing("idle"));
    EXPECT_GE(girl->m_rand_anim_time, 5.0f);
}

TEST_F(UnitActions, ClipsComeFromTheAnimBundleOnce) {
    girl->add_anim_clip("anim/girl01_bow");
    EXPECT_TRUE(clips->has("girl01_bow"));
    const int count = clips->clip_count();
    girl->add_anim_clip("anim/girl01_bow");
    EXPECT_EQ(clips->clip_count(), count);
    girl->add_anim_clip("anim/no_such_clip");
    EXPECT_EQ(log().count("anim_clip null :anim/no_such_clip"), 1u);
    girl->m_default_clips = {"anim/girl01_wave"};
    step();
    EXPECT_TRUE(clips->has("girl01_wave"));
    EXPECT_TRUE(girl->m_default_clips.empty());
}

TEST_F(UnitActions, TheModelGlidesAndTurnsToItsTargetsAndKeepsToTheGround) {
    girl->transform().set_position({0, 0, 0});
    girl->m_target_pos = {2, 0, 0};
    girl->m_target_angle = engine::Quat(0, 0, 0, 0);
    const engine::Quat facing = girl->transform().rotation();
    step(1, 0.05f);
    EXPECT_NEAR(girl->transform().position().x, 0.8f, 1e-4);  // 8 x 0.05 of the way
    EXPECT_EQ(girl->transform().rotation(), facing);
    girl->m_target_angle = engine::quat_from_euler({0, 90, 0});
    advance_seconds(2);
    EXPECT_NEAR(girl->transform().position().x, 2, 1e-3);
    EXPECT_NEAR(girl->transform().forward().x, 1, 1e-3);

    // Walk-up point: 10 units away, depth 2 of her (no selection frame) and 2 of the target.
    girl->m_start_pos = {0, 0, 0};
    girl->target_unit({0, 0, 10}, 2);
    EXPECT_NEAR(girl->m_target_pos.z, 6.4f, 1e-4);

    // On the ground: nothing below puts her at 0; a floor on the layer "terrain" holds her up.
    girl->m_target_pos = {2, 3, 0};
    girl->m_sample_height = true;
    girl->InitUnit();  // takes the layer's number
    girl->m_target_pos = {2, 3, 0};
    step();
    EXPECT_NEAR(girl->transform().position().y, 0, 1e-4);
    engine::SceneObject& floor = make_object("floor");
    floor.set_layer(engine::name_to_layer("terrain"));
    floor.transform().set_position({2, 0.25f, 0});
    floor.add_component<engine::BoxCollider>().set_size({10, 0.5f, 10});
    step();
    EXPECT_NEAR(girl->transform().position().y, 0.5f, 1e-3);
}

TEST_F(UnitActions, TheLookAtHeadWeightEasesTowardNineTenthsOfTheWish) {
    auto& solver = girl->object().add_component<engine::LookAtIK>();
    solver.head_weight = 0;
    girl->m_lookat_weight = 1;
    step(1, 0.1f);
    EXPECT_NEAR(solver.head_weight, 0.09f, 1e-4);
    advance_seconds(60, 0.1f);
    EXPECT_NEAR(solver.head_weight, 0.9f, 1e-3);
}

TEST_F(UnitActions, AQueuedClipWaitsForThePlayingOneToComplete) {
    girl->play_anim("a", 1, 0.25f, 2);
    step(1, 0.5f);
    girl->play_anim("b", 1, 0.25f, 0);  // "a" loops each second: "b" starts near its cycle's end
    step(1, 0.25f);
    EXPECT_EQ(weight_of("b"), 0.0f);
    EXPECT_NEAR(weight_of("a"), 1.0f, 1e-3);
    advance_seconds(0.75, 0.05f);
    EXPECT_GT(weight_of("b"), 0.0f);
    EXPECT_EQ(girl->m_play_anim, "b");
}

TEST_F(UnitActions, SheStandsOnATerrainUnderHerRootBone) {
    std::string why;
    auto data = engine::TerrainData::create(2, {10, 2, 10}, {0.25f, 0.25f, 0.25f, 0.25f}, why);
    ASSERT_TRUE(data) << why;
    engine::SceneObject& ground = make_object("terrain");
    ground.transform().set_position({-5, 0.1f, -5});
    ground.add_component<engine::Terrain>().set_data(data);
    girl->m_root_bone = bones.at("Bip01 Pelvis");
    girl->InitUnit();
    girl->m_sample_height = true;
    girl->m_target_pos = {1, 4, 1};
    step();
    EXPECT_NEAR(girl->transform().position().y, 0.6f, 1e-4);  // 0.1 + a quarter of 2
}

TEST_F(UnitActions, TargetWalksUpToTheModelInFrontOfHer) {
    struct Case {
        std::vector<float> xs;  // the targets' world x, all 6 ahead on z
        int chosen;             // -1: none in front, so the line ahead of the first
    };
    const Case cases[] = {{{4}, 0}, {{0.5f, -3, 0.9f, 3}, 2}, {{-3, 3}, -1}};
    for (const Case& c : cases) {
        std::vector<unit*> models;
        girl->m_target_unit.clear();
        girl->m_spell_target = nullptr;
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            engine::SceneObject& o = make_object("target" + std::to_string(i));
            o.transform().set_position({c.xs[i], 0, 6});
            models.push_back(&o.add_component<unit>());
            girl->m_target_unit.emplace_back(&o.transform());
        }
        girl->m_start_pos = {0, 0, 0};
        girl->target();
        const engine::Vec3 to =
            c.chosen < 0 ? engine::Vec3(0, 0, 6) : models[std::size_t(c.chosen)]->transform().position();
        // Both bounds are the default 2 deep: 0.8 of the distance less 2.
        const engine::Vec3 expected = engine::normalize(to) * (glm::length(to) - 2) * 0.8f;
        EXPECT_NEAR(glm::length(girl->m_target_pos - expected), 0, 1e-4) << c.chosen;
        EXPECT_EQ(girl->m_spell_target.get(),
                  c.chosen < 0 ? nullptr : &models[std::size_t(c.chosen)]->object());
        for (unit* m : models) engine::destroy(&m->object());
        step();
    }
}

TEST_F(UnitActions, IdleClipsWaitWhileAnActionsClipPlays) {
    girl->play_anim("a", 1, 0.25f, 2);
    girl->add_rand_anim("idle");
    girl->action("sit");  // she sits ("b"), which is neither her base clip nor an idle
    advance_seconds(12, 0.1f);
    EXPECT_EQ(weight_of("idle"), 0.0f);
    EXPECT_LE(girl->m_rand_anim_time, 0.0f);  // due, and waiting
    clips->cross_fade("a");                   // standing again: the idle comes once "b" has faded out
    step(6, 0.1f);
    EXPECT_GT(weight_of("idle"), 0.0f);
}

}  // namespace
