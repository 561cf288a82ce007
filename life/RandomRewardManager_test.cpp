// The reward effects: how many icons a payment spawns, how long they and the affection tip live, the
// straight flight to the counter of an icon without a motion of its own, and the layer's moves.

#include <string>

#include <gtest/gtest.h>

#include "core/test_hub.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "life/RandomRewardManager.h"

namespace {

// Puts the effects on a layer under a hub 1280 units wide, with bare templates that carry no
// motion. No counter is linked here, so payments go through reward_flight::launch unless a test
// links a target itself.
class RewardEffects : public test_hub::HubTest {
  protected:
    RewardEffects() {
        sys& hub = make_object("sys").add_component<sys>();
        hub.m_phoneViewWid = 1280;
        engine::SceneObject& layer = make_object("reward_layer");
        m_effects = &layer.add_component<RandomRewardManager>();
        engine::SceneObject& templates = make_object("templates", &layer);
        // The templates sit under an inactive object, apart from m_root, so they are never counted
        // as spawned icons.
        templates.set_active(false);
        m_effects->m_diamont_pre = make_object("fly_dia", &templates).ref();
        m_effects->m_feel_pre = make_object("fly_feel", &templates).ref();
        engine::SceneObject& tip = make_object("feel_tip", &templates);
        make_object("num", &tip).add_component<engine::UILabel>();
        m_effects->m_feel_show = tip.ref();
        m_root = &make_object("bt_Reward");
        step();
    }

    // Looks at direct children only and needs the exact name, including the "(Clone)" ending that
    // copies get.
    int count(const char* name) const {
        int n = 0;
        for (const auto& child : m_root->children()) n += child->name() == name ? 1 : 0;
        return n;
    }

    RandomRewardManager* m_effects = nullptr;
    engine::SceneObject* m_root = nullptr;
};

TEST_F(RewardEffects, APaymentSpawnsAnIconPerHundredDiamondsOrThousandAffectionAndOneMore) {
    struct spawn_case {
        int dia, feel, dia_icons, feel_icons;
    };
    // 250 / 100 + 1 and 2500 / 1000 + 1 both give 3, while 999 and 99 stay below one full unit and
    // give 1. Zero and negative amounts give none.
    for (const spawn_case c : {spawn_case{250, 2500, 3, 3}, spawn_case{0, 999, 0, 1}, spawn_case{99, 0, 1, 0},
                               spawn_case{-5, -5, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.dia << " diamonds, " << c.feel << " affection");
        m_effects->InstantiateReward(*m_root, c.dia, c.feel);
        EXPECT_EQ(count("fly_dia(Clone)"), c.dia_icons);
        EXPECT_EQ(count("fly_feel(Clone)"), c.feel_icons);
        // Letting the icons expire also empties the root for the next case, whose counts would
        // otherwise add to these.
        advance_seconds(3.8);
        EXPECT_TRUE(m_root->children().empty()) << "icons go 3.7 s after they came";
    }
    // Calls the count overload directly, since the payment overload never passes a count below 1.
    m_effects->InstantiateReward(0, m_effects->m_diamont_pre, *m_root);
    EXPECT_EQ(count("fly_dia(Clone)"), 1) << "at least one";
}

TEST_F(RewardEffects, AnIconWithoutAFlightOfItsOwnFliesToItsCounter) {
    engine::SceneObject& counter = make_object("counter");
    counter.transform().set_local_position({400, 300, 0});
    m_effects->m_diaTarget = counter.ref();
    // Root and counter stand at different places, so the flight ends at the counter only if its
    // position is converted to the root's space.
    m_root->transform().set_local_position({-300, -100, 0});
    m_effects->InstantiateReward(*m_root, 50, 0);
    ASSERT_EQ(m_root->children().size(), 1u);
    engine::SceneObject& icon = *m_root->children().front();
    // The first icon has no delay and flies for at most 1.4 s, so it has arrived by now but has
    // not yet been destroyed.
    advance_seconds(1.5);
    const engine::Vec3 at = icon.transform().position();
    EXPECT_NEAR(at.x, 400, 0.5f);
    EXPECT_NEAR(at.y, 300, 0.5f);
}

TEST_F(RewardEffects, TheAffectionTipShowsTheAmountForThreeSeconds) {
    m_effects->FeelGetTips(*m_root, 25);
    ASSERT_EQ(count("feel_tip(Clone)"), 1);
    const engine::SceneObject& tip = *m_root->children().front();
    EXPECT_TRUE(tip.active_self());
    EXPECT_EQ(tip.find("num")->get_component<engine::UILabel>()->text(), "+ 25");
    // 2.9 s and then 3.1 s in total bracket the tip's life of 3 s.
    advance_seconds(2.9);
    EXPECT_EQ(count("feel_tip(Clone)"), 1);
    advance_seconds(0.2);
    EXPECT_EQ(count("feel_tip(Clone)"), 0);
}

TEST_F(RewardEffects, TheLayerStepsThreeScreenWidthsAsideAndBack) {
    m_effects->SetRandomGuiPosition(0);
    // Three times the hub's width of 1280 is 3840.
    EXPECT_EQ(m_effects->object().transform().local_position(), engine::Vec3(3840, 0, 0));
    m_effects->SetRandomGuiPosition(1);
    EXPECT_EQ(m_effects->object().transform().local_position(), engine::Vec3(0));
}

}  // namespace
