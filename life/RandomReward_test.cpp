// One reward bubble: its amount against the caps with the aura, the gauge's height, the ripple of its
// six pictures, the ad's face, and going away when the game is paused in play.

#include <gtest/gtest.h>

#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "life/RandomReward.h"
#include "life/day_keys.h"

namespace {

// Builds a bare bubble by hand for each test: a RandomReward on a root object, with child objects
// standing in for the parts it points to. The tests then call its Init methods, let engine time
// pass and read the result back from the labels, the active flags and the gauge sprite.
class RewardBubble : public engine::testing::EngineTest {
  protected:
    RewardBubble() {
        engine::SceneObject& root = make_object("bubble");
        m_bubble = &root.add_component<RandomReward>();
        // Pairs each reference field with the child's name, so one loop makes the child and binds
        // it. The names matter as well as the bindings, because the tests look the faces up again
        // with find.
        for (auto [field, name] :
             {std::pair{&RandomReward::m_BG, "BG"}, std::pair{&RandomReward::m_Addgood, "Addgood"},
              std::pair{&RandomReward::m_Adddia, "Adddia"}, std::pair{&RandomReward::m_Adsdia, "Adsdia"},
              std::pair{&RandomReward::m_good, "good"}, std::pair{&RandomReward::m_dia, "dia"},
              std::pair{&RandomReward::m_aura, "aura"}}) {
            engine::SceneObject& part = make_object(name, &root);
            m_bubble->*field = part.ref();
        }
        // The aura starts dark, so a test that finds it lit knows Init lit it.
        m_aura().set_active(false);
        // Only these two faces get a "num" label; amount() follows the same path and dereferences
        // without a check, so it must be given one of these two.
        for (const char* face : {"Addgood", "Adddia"})
            make_object("num", root.find(face)).add_component<engine::UILabel>();
        m_bubble->m_warte =
            engine::Ref<engine::UISprite>(&make_object("warte", &root).add_component<engine::UISprite>());
        step();
    }
    engine::SceneObject& m_aura() { return *m_bubble->m_aura; }
    std::string amount(const char* face) {
        return m_bubble->object().find(face)->find("num")->get_component<engine::UILabel>()->text();
    }
    float gauge() { return m_bubble->m_warte->object().transform().local_position().y; }

    RandomReward* m_bubble = nullptr;
};

TEST_F(RewardBubble, TheAmountStopsAtTheCapWithTheAuraAndTheGaugeFollowsTheAmountGiven) {
    struct bubble_case {
        RewardTag tag;
        int amount;
        const char* face;
        const char* shown;
        bool aura;
        float gauge;
    };
    // The heights fit -90 + 90 * amount / cap, with caps of 60 for dia and 600 for good. The
    // amount given counts, not the one shown: 75 of 60 shows "60" but stands at -90 + 112.5 =
    // 22.5, and 0 shows "1" but stays at -90.
    for (const bubble_case c : {bubble_case{RewardTag::dia, 75, "Adddia", "60", true, 22.5f},
                                bubble_case{RewardTag::dia, 30, "Adddia", "30", false, -45},
                                bubble_case{RewardTag::good, 0, "Addgood", "1", false, -90},
                                bubble_case{RewardTag::good, 600, "Addgood", "600", true, 0}}) {
        SCOPED_TRACE(c.amount);
        // The first case leaves the aura lit, so it is put out again before each Init.
        m_aura().set_active(false);
        m_bubble->Init(0, int(c.tag), c.amount);
        EXPECT_EQ(amount(c.face), c.shown);
        EXPECT_TRUE(m_bubble->object().find(c.face)->active_self());
        EXPECT_FALSE(m_bubble->object().find(c.tag == RewardTag::dia ? "Addgood" : "Adddia")->active_self());
        EXPECT_FALSE(m_bubble->m_Adsdia->active_self());
        EXPECT_EQ(m_aura().active_self(), c.aura);
        EXPECT_FLOAT_EQ(gauge(), c.gauge);
    }
}

TEST_F(RewardBubble, TheGaugeRipplesThroughItsSixPicturesEveryFifthOfASecond) {
    m_bubble->Init(0, int(RewardTag::good), 300);
    // The extra hundredth puts the clock just past a change. Pictures change at 0.2, 0.4 and so
    // on, so 0.21 shows picture 0, 1.21 picture 5 and 1.41 picture 0 again.
    advance_seconds(0.21);
    EXPECT_EQ(m_bubble->m_warte->sprite_name(), "ty_pinkyt0");
    advance_seconds(1.0);
    EXPECT_EQ(m_bubble->m_warte->sprite_name(), "ty_pinkyt5");
    advance_seconds(0.2);
    EXPECT_EQ(m_bubble->m_warte->sprite_name(), "ty_pinkyt0") << "and round again";
    m_bubble->Init(0, int(RewardTag::dia), 10);
    advance_seconds(0.41);
    // rfind from position 0 returns 0 only when the name begins with the prefix, so any of the
    // blue pictures passes.
    EXPECT_EQ(m_bubble->m_warte->sprite_name().rfind("ty_blueyt", 0), 0u);
}

TEST_F(RewardBubble, TheAdFaceAndAPauseInPlay) {
    m_bubble->InitAdsReward();
    EXPECT_TRUE(m_bubble->m_Adsdia->active_self());
    EXPECT_FALSE(m_bubble->m_Addgood->active_self());
    EXPECT_FALSE(m_bubble->m_Adddia->active_self());

    engine().application_pause(true);  // a new game: the bubble stays
    step();
    ASSERT_NE(engine::find_object("bubble"), nullptr);
    // With the stage now stored, the next pause counts as one in play; the resume before it shows
    // that only going into the pause removes the bubble.
    engine::prefs().set_int(day_keys::stage, 4);
    engine().application_pause(false);
    step();
    ASSERT_NE(engine::find_object("bubble"), nullptr) << "resuming keeps it";
    engine().application_pause(true);
    step();
    EXPECT_EQ(engine::find_object("bubble"), nullptr);
}

}  // namespace
