/*
 * Tweens are run on objects in a test scene with fixed frame steps, mostly 0.1 s, and the property
 * they drive is read back from the object. Most tests use a one-second move of x from 0 to 10, so
 * x divided by 10 is the shaped factor and can be worked out by hand. They cover the play styles,
 * direction changes, zero duration, delay, shaping, time scale, finished handlers and reuse, and
 * end with tweens of widget, rotation and volume values.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/methods.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"
#include "engine/tween/tweens.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

// Receives the data-driven finished binding, which finds it by the type name and the method name
// "done". It records the name of the object passed in, so the test can see both that the call came
// and what it carried.
struct FinishLog : Behaviour {
    static constexpr const char* component_type_name = "TweenTestFinishLog";
    static void describe_methods(Methods& m) { m.add("done", &FinishLog::done); }
    void done(SceneObject* o) { got.push_back(o ? o->name() : "null"); }
    std::vector<std::string> got;
};

// Gives each test one object named "thing". tween_x only sets the end value: the start is wherever
// the object stands, so it runs from 0 only when x is 0 at the call.
class Tweens : public testing::EngineTest {
  protected:
    static constexpr float dt = 0.1f;
    SceneObject& obj = make_object("thing");
    float x() const { return obj.transform().local_position().x; }
    // A position tween of x from 0 to 10 over 1 s.
    TweenPosition& tween_x(Tweener::Style style) {
        auto& t = TweenPosition::begin(obj, 1.0f, {10, 0, 0});
        t.set_style(style);
        return t;
    }
};

TEST_F(Tweens, ValueAtStartMiddleAndEndForEachStyle) {
    struct Case {
        Tweener::Style style;
        float at_0_5, at_0_9, at_1_3, at_2_2;
        bool enabled_after;
    };
    // At 1.3 s loop has wrapped to 0.3 and ping_pong has turned back to 0.7. At 2.2 s loop is at
    // 0.2, and ping_pong, having turned at both ends, is on its way up again at 0.2.
    const Case cases[] = {
        {Tweener::Style::once, 5, 9, 10, 10, false},
        {Tweener::Style::loop, 5, 9, 3, 2, true},
        {Tweener::Style::ping_pong, 5, 9, 7, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        // The tween from the previous round is reused and takes its start from the current
        // position, so x must be put back to 0 before it begins again.
        obj.transform().set_local_position({0, 0, 0});
        TweenPosition& t = tween_x(c.style);
        EXPECT_FLOAT_EQ(x(), 0);
        step(5, dt);
        EXPECT_NEAR(x(), c.at_0_5, 1e-4);
        step(4, dt);
        EXPECT_NEAR(x(), c.at_0_9, 1e-4);
        step(4, dt);
        EXPECT_NEAR(x(), c.at_1_3, 1e-4);
        step(9, dt);
        EXPECT_NEAR(x(), c.at_2_2, 1e-4);
        EXPECT_EQ(t.enabled(), c.enabled_after);
    }
}

TEST_F(Tweens, PingPongNeverEnds) {
    TweenPosition& t = tween_x(Tweener::Style::ping_pong);
    int finished = 0;
    t.add_on_finished([&] { ++finished; });
    // A round trip takes 2 s, so 100.25 s is 50 of them plus 0.25 s forward, which puts x at 2.5.
    advance_seconds(100.25, 0.05f);
    EXPECT_TRUE(t.enabled());
    EXPECT_NEAR(x(), 2.5, 1e-2);
    EXPECT_EQ(finished, 0);
}

TEST_F(Tweens, ReverseAndResetToBeginning) {
    TweenPosition& t = tween_x(Tweener::Style::once);
    step(4, dt);
    EXPECT_NEAR(x(), 4, 1e-4);
    t.play_reverse();
    step(1, dt);
    EXPECT_NEAR(x(), 3, 1e-4);
    // Only 0.3 s of the way back is left, so the ten steps overrun it. The factor is clamped to 0
    // and the tween switches itself off.
    step(10, dt);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_FALSE(t.enabled());

    // Reset in reverse puts it at the end; forward at the start.
    t.reset_to_beginning();
    EXPECT_FLOAT_EQ(x(), 10);
    // Playing forward also enables the tween again, which the steps below depend on; the reset
    // alone does not.
    t.play_forward();
    t.reset_to_beginning();
    EXPECT_FLOAT_EQ(x(), 0);
    step(5, dt);
    EXPECT_NEAR(x(), 5, 1e-4);
}

TEST_F(Tweens, DurationZeroJumpsToTheEnd) {
    // With no duration, begin itself has already applied the end scale and left the tween
    // disabled, without a step.
    auto& t = TweenScale::begin(obj, 0.0f, {3, 3, 3});
    EXPECT_EQ(obj.transform().local_scale(), Vec3(3));
    EXPECT_FALSE(t.enabled());

    // Set up and played with no duration, it finishes on its next update, whatever the style.
    auto& p = tween_x(Tweener::Style::loop);
    p.set_duration(0);
    int finished = 0;
    p.add_on_finished([&] { ++finished; });
    // The zero duration is handled before the style is looked at, so even a loop finishes here and
    // calls its handler.
    step(1, dt);
    EXPECT_FLOAT_EQ(x(), 10);
    EXPECT_EQ(finished, 1);
}

TEST_F(Tweens, DelayEaseAndCurve) {
    TweenPosition& t = tween_x(Tweener::Style::once);
    t.set_delay(0.25f);
    t.set_method(Tweener::Method::ease_in_out);
    // After 0.2 s the 0.25 s delay is still running. The next step uses up the remaining 0.05 s
    // and passes the other 0.05 s on to the tween.
    step(2, dt);
    EXPECT_FLOAT_EQ(x(), 0);
    step(1, dt);  // 0.05 s past the delay
    EXPECT_NEAR(x(), 10 * Tweener::ease(Tweener::Method::ease_in_out, 0.05f), 1e-4);
    step(5, dt);
    EXPECT_NEAR(x(), 10 * Tweener::ease(Tweener::Method::ease_in_out, 0.55f), 1e-3);
    EXPECT_NEAR(Tweener::ease(Tweener::Method::ease_in_out, 0.5f), 0.5f, 1e-6);

    // A curve with overshoot goes past the end value.
    obj.transform().set_local_position({0, 0, 0});
    // Beginning again clears the delay and the easing set above, so the curve receives a plain
    // linear factor. Seven steps land on its key at 0.7, whose value 1.1 gives 11.
    TweenPosition& c = tween_x(Tweener::Style::once);
    AnimationCurve overshoot;
    overshoot.add_key({0, 0});
    overshoot.add_key({0.7f, 1.1f});
    overshoot.add_key({1, 1});
    c.set_curve(overshoot);
    step(7, dt);
    EXPECT_NEAR(x(), 11, 1e-3);
    step(3, dt);
    EXPECT_NEAR(x(), 10, 1e-3);
}

TEST_F(Tweens, IgnoringTimeScaleRunsWhilePaused) {
    TweenPosition& t = tween_x(Tweener::Style::once);
    // With a time scale of 0 the scaled delta is 0 and the factor stands still. Once the tween
    // ignores the scale, the same five steps move it by 0.5.
    time().set_time_scale(0);
    step(5, dt);
    EXPECT_FLOAT_EQ(x(), 0);
    t.set_ignore_time_scale(true);
    step(5, dt);
    EXPECT_NEAR(x(), 5, 1e-4);
}

TEST_F(Tweens, FinishedCallbacksAndBindingsRunOnce) {
    auto& log_component = obj.add_component<FinishLog>();
    TweenPosition& t = tween_x(Tweener::Style::once);
    std::vector<std::string> calls;
    t.add_on_finished([&] {
        calls.push_back("kept");
        EXPECT_EQ(Tweener::current(), &t);
    });
    t.add_on_finished([&] { calls.push_back("one shot"); }, true);
    t.on_finished().push_back({obj.ref(), "TweenTestFinishLog", "done"});
    // The tween ends after 1 s and is then disabled, so the extra steps call nothing more. The
    // current tween is set only while the handlers run and is null again afterwards.
    step(15, dt);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "one shot"}));
    EXPECT_EQ(log_component.got, (std::vector<std::string>{"thing"}));
    EXPECT_EQ(Tweener::current(), nullptr);

    // Finishing in reverse counts as a finish too. The kept callback runs again, while the
    // one-shot is already gone.
    t.play_reverse();
    step(15, dt);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "one shot", "kept"}));
}

TEST_F(Tweens, BeginReusesTheTweenOnTheObjectFromItsCurrentValue) {
    TweenPosition& first = tween_x(Tweener::Style::ping_pong);
    int finished = 0;
    first.add_on_finished([&] { ++finished; });
    step(4, dt);
    // The new run starts from x = 4 and goes to 0 in 2 s, so one second later it is halfway, at 2.
    TweenPosition& again = TweenPosition::begin(obj, 2.0f, {0, 0, 0});
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(obj.get_components<TweenPosition>().size(), 1u);
    EXPECT_EQ(again.style(), Tweener::Style::once);
    EXPECT_NEAR(again.from.x, 4, 1e-4);
    step(10, dt);
    EXPECT_NEAR(x(), 2, 1e-4);
    step(20, dt);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_EQ(finished, 0);  // handlers were dropped by begin
}

TEST_F(Tweens, WidgetPropertiesAndVolume) {
    SceneObject& p = make_object("panel");
    p.add_component<UIPanel>();
    TweenAlpha::begin(p, 1.0f, 0.0f);
    SceneObject& s = make_object("sprite", &p);
    auto& sprite = s.add_component<UISprite>();
    TweenWidth::begin(s, 1.0f, 300);
    TweenHeight::begin(s, 1.0f, 50);
    TweenColor::begin(s, 1.0f, Color{1, 0, 0, 0.5f});
    TweenRotation::begin(s, 1.0f, {0, 0, 180});
    auto& audio = s.add_component<AudioSource>();
    TweenVolume::begin(s, 1.0f, 0.0f);
    // Half of each tween has run. The expected sizes follow from a sprite that starts 100 by 100:
    // halfway to 300 is 200, and halfway to 50 is 75.
    step(5, dt);
    EXPECT_NEAR(p.get_component<UIPanel>()->alpha(), 0.5f, 1e-4);
    EXPECT_EQ(sprite.width(), 200);
    EXPECT_EQ(sprite.height(), 75);
    EXPECT_NEAR(sprite.colour().g, 0.5f, 1e-4);
    EXPECT_NEAR(sprite.colour().a, 0.75f, 1e-4);
    EXPECT_NEAR(s.transform().local_euler_angles().z, 90, 1e-3);
    EXPECT_NEAR(audio.volume(), 0.5f, 1e-4);
    // The sprite's own alpha of 0.75 is multiplied by its parent panel's 0.5.
    EXPECT_NEAR(sprite.final_alpha(), 0.375f, 1e-4);
}

}  // namespace
}  // namespace engine
