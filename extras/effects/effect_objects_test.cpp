// The effect objects: timed ends and their follow-ups, the cast's flight, the link's stretch, the
// particle speed and the delayed sound.

#include <gtest/gtest.h>

#include "core/test_hub.h"
#include "engine/audio/audio_source.h"
#include "engine/files/folders.h"
#include "engine/files/resources.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "extras/effects/effect_objects.h"

namespace {

// The last part of this path plus "(Clone)" is the name follow_ups() searches for.
constexpr const char* kFollowUp = "effects/test_hit";

// Fixture that loads effect templates from the test data. Only the resource folder is replaced,
// the streaming and writable ones stay, and the reset makes later loads start afresh from the new
// folder.
class EffectObjects : public test_hub::HubTest {
  protected:
    EffectObjects() { use_test_templates(); }
    void use_test_templates() {
        const engine::Folders f = engine::folders();
        engine::set_folders({std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "extras/testdata/resources",
                             f.streaming, f.writable});
        engine::Resources::reset();
    }
    // Live roots named like the shipped follow-up's copy.
    std::vector<engine::SceneObject*> follow_ups() const {
        std::vector<engine::SceneObject*> found;
        for (const auto& r : engine::active_scene().roots()) {
            // An object marked for destruction can still be among the roots until the frame ends,
            // so it is not counted.
            if (r->name() == "test_hit(Clone)" && !r->destroy_pending()) found.push_back(r.get());
        }
        return found;
    }
};

TEST_F(EffectObjects, ATimedEffectEndsOnTimeAndLeavesItsFollowUpWhereItStood) {
    engine::SceneObject& holder = make_object("holder");
    holder.transform().set_position({5, 5, 5});
    // The parent at (5, 5, 5) makes the spark's local position (-4, -3, -2) differ from its world
    // position (1, 2, 3), so a follow-up placed by the local one would be noticed. The turn of 90
    // degrees likewise shows that the follow-up does not take over the rotation.
    engine::SceneObject& spark = make_object("spark", &holder);
    spark.transform().set_position({1, 2, 3});
    spark.transform().set_euler_angles({0, 90, 0});
    auto& base = spark.add_component<effect_base>();
    base.m_destroy = 0.5f;
    base.m_effect = kFollowUp;
    const engine::Ref<engine::SceneObject> alive = spark.ref();
    // The checks lie on both sides of the lifetime of 0.5 s: at 0.45 s the effect still lives, at
    // 0.55 s it is gone.
    advance_seconds(0.45);
    EXPECT_TRUE(alive);
    EXPECT_TRUE(follow_ups().empty());
    advance_seconds(0.1);
    EXPECT_FALSE(alive);
    const auto left = follow_ups();
    ASSERT_EQ(left.size(), 1u);  // one end, one follow-up
    EXPECT_EQ(left[0]->parent(), nullptr);
    EXPECT_EQ(left[0]->transform().position(), (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(left[0]->transform().rotation(), (engine::Quat{1, 0, 0, 0}));
}

TEST_F(EffectObjects, AnEffectEndedOtherwiseStillLeavesItsFollowUpAndAMissingOneIsSaid) {
    struct Case {
        const char* effect;
        float lifetime;
        std::size_t follow_ups;
    };
    // The cases are no timer, a timer of ten seconds that the destroy beats, a template that does
    // not exist, and no follow-up at all. Only the missing template may be reported in the log; an
    // empty name stays silent.
    for (const Case& c :
         {Case{kFollowUp, 0, 1}, Case{kFollowUp, 10, 1}, Case{"effects/no_such", 0, 0}, Case{"", 0, 0}}) {
        SCOPED_TRACE(c.effect);
        // Every case needs a fresh run, or the follow-ups of the one before would be counted too.
        // The test templates are chosen again after the restart, and the log is cleared last so
        // that it holds only this case's messages.
        restart_run();
        start_bus();
        use_test_templates();
        log().clear();
        auto& base = make_object("spark").add_component<effect_base>();
        base.m_destroy = c.lifetime;
        base.m_effect = c.effect;
        step();
        engine::destroy(&base.object());
        step();
        EXPECT_EQ(follow_ups().size(), c.follow_ups);
        EXPECT_EQ(log().contains("no effect \"effects/no_such\""),
                  std::string(c.effect) == "effects/no_such");
    }
}

TEST_F(EffectObjects, AFollowUpStaysWithTheSceneItsEffectEndedIn) {
    auto& base = make_object("spark").add_component<effect_base>();
    // m_destroy stays 0, so nothing but the closing of its scene ends this effect.
    base.m_effect = kFollowUp;
    step();
    auto next = std::make_unique<engine::Scene>("next");
    engine::Scene* arriving = next.get();
    engine::Engine::current().scenes().request_change(std::move(next));
    step();
    ASSERT_EQ(&engine::active_scene(), arriving);
    EXPECT_TRUE(follow_ups().empty());  // it went with the closing scene, not into the next one
}

// Fixture with a cast at the origin and its target ten units along +z. At speed 5 and frames of
// 0.02 s a step is 0.1. alive is a reference to the cast's object that turns empty when the object
// is gone, so it can be checked after cast itself may no longer be used.
class Cast : public test_hub::HubTest {
  protected:
    Cast() {
        target = &make_object("target");
        target->transform().set_position({0, 0, 10});
        cast = &make_object("cast").add_component<effect_cast>();
        cast->m_target_pos = target->ref();
        cast->m_speed = 5;
        alive = cast->object().ref();
    }
    engine::SceneObject* target = nullptr;
    effect_cast* cast = nullptr;
    engine::Ref<engine::SceneObject> alive;
};

TEST_F(Cast, FliesAtItsSpeedFacingTheTargetAndEndsWithinAStepOfIt) {
    step(10);  // 0.2 s at 5 a second
    ASSERT_TRUE(alive);
    EXPECT_NEAR(cast->transform().position().z, 1.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(cast->transform().forward(), engine::Vec3{0, 0, 1}), 1.0f, 1e-5f);
    // After 1.9 s in all the cast has flown 9.5 units and 0.5 are left, still more than a step of
    // 0.1. The next 0.3 s go past the two seconds the whole way takes.
    advance_seconds(1.7);
    ASSERT_TRUE(alive);
    const float left = 10 - cast->transform().position().z;
    EXPECT_GT(left, 0.1f);
    advance_seconds(0.3);
    EXPECT_FALSE(alive);
}

TEST_F(Cast, EndsTheFrameAfterItsTargetGoes) {
    step();
    engine::destroy(target);
    step();  // the target goes at this frame's end
    ASSERT_TRUE(alive);
    step();  // the cast sees it gone and goes at the end of the next
    EXPECT_FALSE(alive);
}

TEST_F(EffectObjects, ALinkSpansItsEndsAndKeepsItsPlaceWhenOneGoes) {
    engine::SceneObject& src = make_object("src");
    engine::SceneObject& end = make_object("end");
    src.transform().set_position({1, 0, 0});
    end.transform().set_position({1, 0, 4});
    auto& link = make_object("link").add_component<effect_link>();
    link.transform().set_local_scale({0.1f, 0.2f, 1});
    link.m_src = src.ref();
    link.m_target = end.ref();
    // The ends are 4 apart and the model is 2 long, so the z scale must come to 2. After the end
    // moves to a distance of 3 it must be 1.5.
    link.m_length = 2;
    step();
    EXPECT_EQ(link.transform().position(), (engine::Vec3{1, 0, 0}));
    EXPECT_NEAR(link.transform().local_scale().z, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(link.transform().local_scale().x, 0.1f);
    EXPECT_FLOAT_EQ(link.transform().local_scale().y, 0.2f);
    EXPECT_NEAR(glm::dot(link.transform().forward(), engine::Vec3{0, 0, 1}), 1.0f, 1e-5f);

    end.transform().set_position({1, 3, 0});
    step();
    EXPECT_NEAR(link.transform().local_scale().z, 1.5f, 1e-5f);
    const engine::Quat facing = link.transform().rotation();
    engine::destroy(&end);
    step();  // it goes at the frame's end
    // Moving the source after the target is gone shows that the link needs both ends: had it
    // followed the source alone, it would now stand at (9, 9, 9).
    src.transform().set_position({9, 9, 9});
    step(3);
    EXPECT_EQ(link.transform().position(), (engine::Vec3{1, 0, 0}));
    EXPECT_EQ(link.transform().rotation(), facing);
    EXPECT_NEAR(link.transform().local_scale().z, 1.5f, 1e-5f);
}

TEST_F(EffectObjects, ALinkOfNoLengthHasNoDepthRatherThanAnEndlessOne) {
    engine::SceneObject& src = make_object("src");
    engine::SceneObject& end = make_object("end");
    end.transform().set_position({0, 0, 4});
    auto& link = make_object("link").add_component<effect_link>();
    link.m_src = src.ref();
    link.m_target = end.ref();
    // Dividing the distance of 4 by this zero would give an infinite scale.
    link.m_length = 0;
    step();
    EXPECT_EQ(link.transform().local_scale().z, 0.0f);
}

TEST_F(EffectObjects, ABillboardKeepsFacingTheMainCameraAndWaitsWithoutOne) {
    auto& card = make_object("card").add_component<effect_billboard>();
    card.transform().set_position({0, 1, 0});
    step();
    EXPECT_EQ(card.transform().rotation(), (engine::Quat{1, 0, 0, 0}));  // no camera yet
    engine::SceneObject& cam = make_object("camera");
    cam.set_tag("MainCamera");
    cam.add_component<engine::Camera>();
    // The first place is straight behind the card at its own height, the second is to the side and
    // higher, so the card has to tilt as well as turn.
    for (const engine::Vec3 at : {engine::Vec3{0, 1, -5}, engine::Vec3{4, 3, 2}}) {
        cam.transform().set_position(at);
        step();
        EXPECT_NEAR(glm::dot(card.transform().forward(), glm::normalize(at - engine::Vec3{0, 1, 0})), 1.0f,
                    1e-5f);
    }
}

TEST_F(EffectObjects, TheParticleSpeedIsSetWhenItStarts) {
    engine::SceneObject& o = make_object("sparks");
    auto& particles = o.add_component<engine::ParticleSystem>();
    o.add_component<effect_particle_set>().m_speed = 2.5f;
    // Adding the component changes nothing yet. The speed is passed on in start(), during the
    // first step, so m_speed can still be set after add_component().
    EXPECT_FLOAT_EQ(particles.simulation_speed, 1.0f);
    step();
    EXPECT_FLOAT_EQ(particles.simulation_speed, 2.5f);
}

// Fixture that counts sounds by the AudioSource components on the hub's object, where each sound
// played adds one.
class DelayedSound : public test_hub::HubTest {
  protected:
    DelayedSound() : hub(make_hub()) {}
    std::size_t sounds() const { return hub.object().get_components<engine::AudioSource>().size(); }
    effect_sound& make_sound(float delay) {
        engine::SceneObject& o = make_object("sound");
        // The object is inactive before the component is added, so on_enable() cannot run until
        // the test activates it, with the name and the delay already set.
        o.set_active(false);
        auto& s = o.add_component<effect_sound>();
        s.m_sound_name = "sound/Others/Page Jump-1";
        s.m_delay = delay;
        return s;
    }
    sys& hub;
};

TEST_F(DelayedSound, PlaysOnceADelayAfterEachShowing) {
    effect_sound& s = make_sound(0.3f);
    const std::size_t before = sounds();
    s.object().set_active(true);
    advance_seconds(0.26);
    EXPECT_EQ(sounds(), before);
    advance_seconds(0.06);
    EXPECT_EQ(sounds(), before + 1);
    advance_seconds(0.4);
    EXPECT_EQ(sounds(), before + 1);  // once per showing
    s.object().set_active(false);
    s.object().set_active(true);
    // The first sound began about 0.74 s before the check below. Its source is therefore still
    // there and both are counted.
    advance_seconds(0.32);  // the hub keeps a sound's source a second past its clip
    EXPECT_EQ(sounds(), before + 2);
}

TEST_F(DelayedSound, WithoutADelayItPlaysAtEachShowing) {
    effect_sound& s = make_sound(0);
    const std::size_t before = sounds();
    s.object().set_active(true);
    // No frame runs between activation and this check, so the sound must come from on_enable()
    // itself. The 20 frames after it show that update() does not play it a second time.
    EXPECT_EQ(sounds(), before + 1);
    step(20);
    EXPECT_EQ(sounds(), before + 1);
    s.object().set_active(false);
    s.object().set_active(true);
    EXPECT_EQ(sounds(), before + 2);
}

}  // namespace
