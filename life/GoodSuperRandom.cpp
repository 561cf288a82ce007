/*
 * Carries the player from the offer's buttons to either a video payment or a round of tapping. A
 * round passes from the countdown task to the per-frame timer through isUpdateTime, which the
 * countdown clears at its start and sets when it is done. Taps and timer share goodReward, the
 * affection still in the ball, and a round closes its panel either when the time is up or when a
 * tap empties the ball. Video callbacks and delayed steps can come after this object is gone, so
 * those that use it hold a Ref and check it first.
 */
#include "life/GoodSuperRandom.h"

#include <cmath>

#include <fmt/format.h>

#include "core/IRewardedVideo.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "engine/anim/animator.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "life/ManagerCtrl.h"
#include "life/day_neighbours.h"

namespace {

// The affection bar sits above the game while it runs, and back in its place after.
constexpr int kBarRaised = 6, kBarLowered = 1;
// One tap in about seven is worth more.
constexpr int kTap = 20, kBigTap = 30, kBigTapPercent = 15;
// All in seconds: from the emptying tap to the panel's closing, a tap effect's life, from a tap to
// the level refresh, and how long the start word stays after the "1".
constexpr float kEmptiedClose = 0.6f, kEffectLife = 3.5f, kLevelRefresh = 3, kGoHold = 0.8f;

void set_scale(engine::SceneObject* object, float s) {
    if (object) object->transform().set_local_scale({s, s, s});
}

void set_active(engine::SceneObject* object, bool on) {
    if (object) object->set_active(on);
}

void fire(engine::SceneObject* object, const char* trigger) {
    if (auto* animator = object ? object->get_component<engine::Animator>() : nullptr)
        animator->set_trigger(trigger);
}

// Looked up anew at each use and null when there is no day room screen, so callers check it; a
// round then still runs and pays.
day_room_screen* room_screen() {
    return day_neighbours::room_screen.get();
}

}  // namespace

// Only the scene references are listed; goodReward, second and isUpdateTime are set anew by
// ReadyTime at each start.
void GoodSuperRandom::describe(engine::Fields& f) {
    f.add("m_plan", &GoodSuperRandom::m_plan);
    f.add("m_SuperReward", &GoodSuperRandom::m_SuperReward);
    f.add("m_goodBig", &GoodSuperRandom::m_goodBig);
    f.add("GoodSuper", &GoodSuperRandom::GoodSuper);
    f.add("readyTime", &GoodSuperRandom::readyTime);
    f.add("m_TimeLabel", &GoodSuperRandom::m_TimeLabel);
    f.add("m_NumLabel", &GoodSuperRandom::m_NumLabel);
    f.add("m_good", &GoodSuperRandom::m_good);
}

void GoodSuperRandom::describe_methods(engine::Methods& m) {
    m.add("Init", &GoodSuperRandom::Init);
    m.add("StartInit", &GoodSuperRandom::StartInit);
    m.add("click", &GoodSuperRandom::click);
    m.add("select", &GoodSuperRandom::select);
}

std::string GoodSuperRandom::time_text(float seconds) {
    const float whole = std::trunc(seconds);
    // Truncated, not rounded, so the hundredths never reach 100: 9.996 s shows "09:99".
    const int hundredths = int(std::trunc(std::fmod(std::fmod(seconds, 1.0f) * 100, 100.0f)));
    return fmt::format("{:02}:{:02}", int(whole) % 60, hundredths);
}

void GoodSuperRandom::Init() {
    set_active(m_plan.get(), true);
}

void GoodSuperRandom::StartInit() {
    set_active(m_plan.get(), false);
    // A second start restarts the countdown rather than running two.
    if (m_countdown) stop_task(m_countdown);
    // The task runs up to its first wait inside this call, so the panel and the "3" are up before
    // the bar is raised. ReadyTime clears the id only after its waits, so this assignment cannot
    // overwrite that 0.
    m_countdown = start_task(ReadyTime());
    if (day_room_screen* room = room_screen()) room->HightFeelGUI(kBarRaised);
}

void GoodSuperRandom::click(engine::SceneObject* button) {
    if (!button) return;
    if (button->name() == "ok") {
        play_video();
    } else if (button->name() == "no") {
        StartInit();
    }
}

void GoodSuperRandom::play_video() {
    if (m_video == video::requested) return;  // one video at a time
    IRewardedVideo* ads = find_rewarded_video();
    if (!ads || ads->isAdvertAvailable().empty()) {
        // The offer stays up: the player can try again or play instead.
        sys::prompt_dialog_box(language_text("facebook_23"));
        return;
    }
    set_active(m_plan.get(), false);
    // Set before the call, so a provider that answers at once finds the request open, and its
    // answer is not undone by a later assignment.
    m_video = video::requested;
    const engine::Ref<GoodSuperRandom> self(this);
    ads->PlayRewardedVideoAd(
        [self] {
            // The first success closes the request, so a repeated one, or one that follows a
            // failure, pays nothing.
            if (!self || self->m_video != video::requested) return;
            self->m_video = video::none;
            sys::prompt_dialog_box(language_text("facebook_33"));
            game_player::_instance().AddGoodFeelingValue(kVideoReward);
            engine::logf("GoodSuperRandom: the video paid {} affection", kVideoReward);
            if (day_room_screen* room = room_screen()) room->UpdateDia();
        },
        [self] {
            if (self) self->m_video = video::none;
            sys::prompt_dialog_box(language_text("facebook_06"));
        });
}

// Puts every part of a round back to its start before counting, since the last round may have
// ended with a hidden panel, a shrunken ball or a running timer. The countdown lasts 3 * 1 + 0.8 =
// 3.8 s.
engine::Task GoodSuperRandom::ReadyTime() {
    set_active(readyTime.get(), true);
    goodReward = kBall;
    if (m_NumLabel) m_NumLabel->set_text(std::to_string(goodReward));
    // Stops the timer of a round that is started over; otherwise the 15 s would already run down
    // during the countdown.
    isUpdateTime = false;
    set_active(m_SuperReward.get(), true);
    set_active(m_goodBig.get(), true);
    second = kPlaySeconds;
    if (m_TimeLabel) m_TimeLabel->set_text(time_text(second));
    // The full ball's size by the formula in select: 3600 / 3600 + 1 = 2.
    set_scale(m_goodBig.get(), 2);

    engine::SceneObject* count = readyTime ? readyTime->find("BG/Time") : nullptr;
    auto show = [count](const std::string& text) {
        if (auto* label = count ? count->get_component<engine::UILabel>() : nullptr) label->set_text(text);
        fire(count, "IsTrigger");
    };
    for (int c = 3; c > 0; --c) {
        show(std::to_string(c));
        co_await engine::wait_seconds(1);
    }
    show(language_text("sign_02"));
    co_await engine::wait_seconds(kGoHold);
    set_active(readyTime.get(), false);
    isUpdateTime = true;
    // The task is about to end, so a later StartInit must not try to stop it by its old id.
    m_countdown = 0;
}

void GoodSuperRandom::Timer2() {
    second -= engine::time().delta();
    if (second <= 0) {
        isUpdateTime = false;
        // A frame usually overshoots the end; without the clamp the label below would be made from
        // a negative time.
        second = 0;
        set_active(m_SuperReward.get(), false);
        if (day_room_screen* room = room_screen()) room->LowerFeelGUI(kBarLowered);
        engine::logf("GoodSuperRandom: time is up, {} affection left in the ball is lost", goodReward);
    }
    if (m_TimeLabel) m_TimeLabel->set_text(time_text(second));
}

void GoodSuperRandom::select(engine::SceneObject* tapped) {
    if (!tapped || tapped->name() != "AddGood") return;
    int tap = engine::random().range_int(0, 100) < kBigTapPercent ? kBigTap : kTap;
    // Strictly less, so a tap worth just what is left empties the ball: with 20 left, 20 < 20
    // fails and the round closes instead of going on with 0.
    if (tap < goodReward) {
        goodReward -= tap;
        // Shrinks from 2 towards 1 as the ball empties: 1800 left gives 1.5.
        set_scale(m_goodBig.get(), float(goodReward) / float(kBall) + 1);
        fire(GoodSuper.get(), "IsTouch");
    } else {
        // The ball goes at once while the panel stays 0.6 s longer; the delayed step then turns
        // the ball on again under the hidden panel, ready for the next round.
        set_active(m_goodBig.get(), false);
        const engine::Ref<GoodSuperRandom> self(this);
        (void)start_task(ManagerCtrl::DelayFunc(kEmptiedClose, [self] {
            if (!self) return;
            set_active(self->m_SuperReward.get(), false);
            set_active(self->m_goodBig.get(), true);
        }));
        if (day_room_screen* room = room_screen()) room->LowerFeelGUI(kBarLowered);
        // The last tap is cut to what the ball holds: with 15 left it pays 15, not 20 or 30. A
        // further tap on an empty ball pays 0.
        tap = goodReward;
        goodReward = 0;
    }
    spawn_effects();
    game_player::_instance().AddGoodFeelingValue(tap);
    (void)start_task(ManagerCtrl::DelayFunc(kLevelRefresh, [] {
        // Runs 3 s after the tap, so the screen is looked up then and not captured now.
        if (day_room_screen* room = room_screen()) room->UpdateLevel();
    }));
    if (m_NumLabel) m_NumLabel->set_text(std::to_string(goodReward));
}

void GoodSuperRandom::spawn_effects() {
    if (!m_good) return;
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject& effect = engine::instantiate(*m_good, &object());
        effect.transform().set_local_position({0, 0, 0});
        effect.transform().set_local_scale({1, 1, 1});
        effect.transform().set_local_euler_angles({0, 0, 0});
        // The copied effect may be an inactive template, and its copy would then stay unseen.
        effect.set_active(true);
        // Each copy removes itself, so fast tapping does not pile up children without end.
        engine::destroy(&effect, kEffectLife);
    }
}
