// The reward layer's bubbles: the grid on small and large screens, at most three super bubbles each
// redeemed once, their pending count across runs, the ad bubble and its video, and the layer's moves.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/test_hub.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "life/GoodSuperRandom.h"
#include "life/RandomReward.h"
#include "life/RandomRewardManager.h"
#include "life/RandomReward_gui.h"
#include "life/day_keys.h"

namespace {

// Builds a whole reward layer for each test: hub, effects, bubble templates and roots, and the
// super-reward game with its panels hidden. Tests then drive the layer's methods and read the
// outcome from the shown bubbles, the stored count and the panel the game opened.
class RewardLayer : public test_hub::HubTest {
  protected:
    // The channel lives in a global that outlasts the test, and one test changes it, so it is put
    // back here.
    ~RewardLayer() override { game_data::_instance().m_distribution_channel = channel_android_universal; }

    // The hub with an interface of that width, the effect layer and the reward layer with its
    // templates and roots, started (which builds the grid).
    RandomReward_gui& make_layer(float width = 540, float height = 960) {
        sys& hub = make_object("sys").add_component<sys>();
        hub.m_phoneViewWid = width;
        hub.m_phoneViewHegith = height;
        // Has to exist before the step below, because building the grid moves this object aside
        // through the manager's instance.
        m_effects = &make_object("reward_layer").add_component<RandomRewardManager>();
        engine::SceneObject& root = make_object("RandomReward_gui");
        RandomReward_gui& layer = root.add_component<RandomReward_gui>();
        engine::SceneObject& templates = make_object("templates", &root);
        templates.set_active(false);
        layer.m_boothSuperGood = make_object("super_bubble", &templates).ref();
        layer.m_AdsSuperGood = make_object("ads_bubble", &templates).ref();
        // Both roots hang under the effects object, so SetRandomGuiPosition moves the bubbles
        // along with it.
        layer.GoodSuperRoot = make_object("GoodSuperRoot", &m_effects->object()).ref();
        layer.AdsRoot = make_object("AdsRoot", &m_effects->object()).ref();
        // The ball game with its video offer and its countdown.
        m_game = &make_object("GoodSuperRandom").add_component<GoodSuperRandom>();
        // Each pair names a panel field of the game by member pointer, so one loop creates, hides
        // and links the three. Starting hidden, a panel that is active later was opened by the
        // game.
        for (auto [panel, name] :
             {std::pair{&GoodSuperRandom::m_plan, "plan"}, std::pair{&GoodSuperRandom::m_SuperReward, "game"},
              std::pair{&GoodSuperRandom::readyTime, "ready"}}) {
            engine::SceneObject& part = make_object(name, &m_game->object());
            part.set_active(false);
            m_game.get()->*panel = part.ref();
        }
        // Comes after the links are set, since this step runs start().
        step();
        return layer;
    }
    // What the game shows: its video offer or its countdown.
    [[nodiscard]] bool offer_shown() const { return m_game->m_plan->active_self(); }
    [[nodiscard]] bool countdown_shown() const { return m_game->readyTime->active_self(); }
    // Hides both panels, so a later check sees only what the next action opens.
    void close_game() const {
        m_game->m_plan->set_active(false);
        m_game->readyTime->set_active(false);
    }

    // Uses active_self like super_bubbles(), so a tapped bubble drops out at once, even before it
    // is destroyed. A bubble moved off screen with its layer still counts as shown.
    static std::vector<engine::SceneObject*> shown(const engine::Ref<engine::SceneObject>& root) {
        std::vector<engine::SceneObject*> out;
        for (const auto& child : root->children()) {
            if (child->active_self()) out.push_back(child.get());
        }
        return out;
    }

    // The default of -100 is a count no test stores, so a deleted key can be told from a stored 0.
    static int pending() { return engine::prefs().get_int(day_keys::super_rewards, -100); }

    RandomRewardManager* m_effects = nullptr;
    engine::Ref<GoodSuperRandom> m_game;
};

TEST_F(RewardLayer, TheGridFillsTheScreenAndASmallScreenStillHasOnePlace) {
    struct screen_case {
        float width, height;
        std::size_t columns, rows;
    };
    // For 540 x 960, (540 - 40) / 90 truncates to 5 and (960 - 80) / 100 to 8; one less of each
    // gives 4 columns and 7 rows. A width of 1707 gives 18 - 1 = 17 columns. The two small screens
    // would fall below one and are raised to a single place.
    for (const screen_case c : {screen_case{540, 960, 4, 7}, screen_case{1707, 960, 17, 7},
                                screen_case{100, 120, 1, 1}, screen_case{0, 0, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // The layer is a singleton whose first instance stays, so each case needs a fresh run to
        // get a layer of its own size.
        restart_run();
        start_bus();
        RandomReward_gui& layer = make_layer(c.width, c.height);
        ASSERT_EQ(layer.m_pos.size(), c.columns * c.rows);
        // Every lattice place once, each nudged by less than 10 units.
        std::vector<int> seen(c.columns * c.rows, 0);
        for (const engine::Vec3& p : layer.m_pos) {
            // A nudge of at most 10 is far below half a step of 100 or 110, so rounding recovers
            // the column and row. For example, x = 393 gives column 4 with a nudge of -7.
            const int j = int(std::lround(p.x / 100)), i = int(std::lround(p.y / 110));
            ASSERT_GE(j, 1);
            ASSERT_LE(j, int(c.columns));
            ASSERT_GE(i, 1);
            ASSERT_LE(i, int(c.rows));
            EXPECT_GE(p.x - 100 * j, -10);
            // The lower limit is included and the upper one is not, as range_int draws below its
            // upper bound.
            EXPECT_LT(p.x - 100 * j, 10);
            EXPECT_GE(p.y - 110 * i, -10);
            EXPECT_LT(p.y - 110 * i, 10);
            // Row by row index from zero: with 4 columns, row 2 and column 4 give 1 * 4 + 3 = 7.
            ++seen[std::size_t((i - 1) * int(c.columns) + (j - 1))];
        }
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
        // Building it moves the bubbles aside until the room screen's interface shows.
        EXPECT_FLOAT_EQ(m_effects->object().transform().local_position().x, 3 * c.width);
        m_effects->SetRandomGuiPosition(1);
        EXPECT_FLOAT_EQ(m_effects->object().transform().local_position().x, 0);
        // A bubble earned on any screen shows.
        layer.AddSuperReward();
        EXPECT_EQ(shown(layer.GoodSuperRoot).size(), 1u);
    }
}

// Each place is inserted at an index below the current size, so nothing after the first is ever
// appended. From 0, 1, 2 the 1 goes before the 0, and the 2 goes before either, giving 2 1 0 or 1
// 2 0.
TEST_F(RewardLayer, TheShuffleInsertsEachBeforeAnEarlierOneSoTheFirstEndsLast) {
    std::vector<engine::Vec3> list;
    for (int i = 0; i < 12; ++i) list.emplace_back(float(i), 0, 0);
    const std::vector<engine::Vec3> mixed = RandomReward_gui::RandomSort(list);
    ASSERT_EQ(mixed.size(), list.size());
    EXPECT_EQ(mixed.back(), list.front());
    EXPECT_TRUE(std::is_permutation(mixed.begin(), mixed.end(), list.begin()));
}

TEST_F(RewardLayer, AtMostThreeSuperBubblesShowAndEachIsRedeemedOnce) {
    RandomReward_gui& layer = make_layer();
    // The AddSuperReward without a place leaves the counting to its callers, so the test stores
    // the count in their stead.
    engine::prefs().set_int(day_keys::super_rewards, 4);  // four earned in a row
    for (int i = 0; i < 4; ++i) layer.AddSuperReward();
    const auto bubbles = shown(layer.GoodSuperRoot);
    ASSERT_EQ(bubbles.size(), 3u) << "the fourth is refused";
    // The cursor starts at 0 and moves before it places, so the bubbles take slots 1, 2 and 3. The
    // refused fourth call returns before touching it.
    EXPECT_EQ(layer.m_posSelect, 3) << "the first sits at slot 1";
    for (engine::SceneObject* bubble : bubbles) {
        EXPECT_EQ(bubble->name(), RandomReward_gui::kSuperBubbleName);
        EXPECT_NE(std::find(layer.m_pos.begin(), layer.m_pos.end(), bubble->transform().local_position()),
                  layer.m_pos.end());
    }

    // The same bubble tapped twice in one frame pays once.
    layer.OnClick(bubbles[0]);
    // The first tap switched the bubble off, so this one returns before redeem() and the count
    // drops only from 4 to 3. The pointer can still be used because the object is destroyed later,
    // not within the tap.
    layer.OnClick(bubbles[0]);
    EXPECT_EQ(pending(), 3);
    EXPECT_TRUE(offer_shown()) << "a channel with ads offers the video first";
    EXPECT_FALSE(countdown_shown());
    close_game();
    step();
    EXPECT_EQ(shown(layer.GoodSuperRoot).size(), 2u);

    // A story's redemption uses up a shown bubble too and starts the game at once.
    layer.OnClickSuperGood();
    step();
    EXPECT_EQ(shown(layer.GoodSuperRoot).size(), 1u);
    // The redemption took the last shown child and counted down once, from 3 to 2.
    EXPECT_EQ(pending(), 2);
    EXPECT_TRUE(countdown_shown());
    EXPECT_FALSE(offer_shown());
    close_game();

    // Without ads the tap starts the game at once; a count already deleted stays at none.
    game_data::_instance().m_distribution_channel = channel_android_dangle;
    // A missing count reads as 0, and redeem() stores max(0 - 1, 0) = 0. The key therefore exists
    // again after the tap, which pending() shows by returning 0 and not its default.
    engine::prefs().delete_key(day_keys::super_rewards);
    layer.OnClick(shown(layer.GoodSuperRoot)[0]);
    EXPECT_TRUE(countdown_shown());
    EXPECT_FALSE(offer_shown());
    EXPECT_EQ(pending(), 0);
}

TEST_F(RewardLayer, TheStoryPlacesABubbleAndCountsItFromOneWhenNoneWasCounted) {
    RandomReward_gui& layer = make_layer();
    // This overload takes the given place rather than one from the grid, and counts the bubble
    // itself.
    layer.AddSuperReward(120, 240, 0);
    EXPECT_EQ(pending(), 1);
    layer.AddSuperReward(300, 240, 0);
    EXPECT_EQ(pending(), 2);
    const auto bubbles = shown(layer.GoodSuperRoot);
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[0]->transform().local_position(), engine::Vec3(120, 240, 0));
    // The cursor advances for story bubbles too, since redeem() steps it back for whichever super
    // bubble is used up.
    EXPECT_EQ(layer.m_posSelect, 2);
}

TEST_F(RewardLayer, RestoringShowsAtMostThreePendingBubblesOnePerPhysicsStep) {
    struct restore_case {
        bool stored;
        int count, bubbles, after;
    };
    // Five pending are cut to 3 and the cut count is stored; two stay as they are. A missing or
    // negative count shows nothing and is stored as 0.
    for (const restore_case c : {restore_case{true, 5, 3, 3}, restore_case{true, 2, 2, 2},
                                 restore_case{false, 0, 0, 0}, restore_case{true, -1, 0, 0}}) {
        SCOPED_TRACE(c.count);
        restart_run();
        start_bus();
        RandomReward_gui& layer = make_layer();
        // Restoring must clear this one first. If it stayed, the case with two pending would end
        // with three bubbles.
        layer.AddSuperReward();  // one left from before the restore
        if (c.stored) engine::prefs().set_int(day_keys::super_rewards, c.count);
        (void)layer.start_task(layer.InitAddSuperReward());
        // The task waits for a physics step before each bubble, so they cannot all appear at once.
        step();
        EXPECT_LE(shown(layer.GoodSuperRoot).size(), 1u) << "one a physics step";
        step(5);
        EXPECT_EQ(shown(layer.GoodSuperRoot).size(), std::size_t(c.bubbles));
        EXPECT_EQ(pending(), c.after);
    }
}

TEST_F(RewardLayer, ACursorBeforeTheFirstPlaceOrAnAdBubbleWithoutAGridGivesNoBubbleAndOneWarning) {
    RandomReward_gui& layer = make_layer();
    // The cursor moves up by one before it is checked, so -2 becomes -1, still before the first
    // place. From -1 it would reach slot 0 and a bubble would show.
    layer.m_posSelect = -2;  // more story redemptions than placements
    layer.AddSuperReward();
    EXPECT_TRUE(shown(layer.GoodSuperRoot).empty());
    EXPECT_EQ(log().count(engine::LogKind::Warning, "no place for a super bubble"), 1u);

    // AddAdsReward does not build a missing grid, unlike AddSuperReward, so with no places it
    // warns and stops.
    layer.m_pos.clear();
    layer.AddAdsReward();
    EXPECT_TRUE(shown(layer.AdsRoot).empty());
    EXPECT_EQ(log().count(engine::LogKind::Warning, "no place for the ad bubble"), 1u);
}

TEST_F(RewardLayer, TheAdBubbleTakesPlaceTwentyOrTheLastAndItsTapAsksForTheVideo) {
    RandomReward_gui& layer = make_layer(540, 960);  // 28 places
    layer.AddAdsReward();
    auto ads = shown(layer.AdsRoot);
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0]->transform().local_position(), layer.m_pos[20]);

    // With 12 places slot 20 does not exist, so min(20, 12 - 1) picks 11.
    layer.m_pos.resize(12);
    layer.AddAdsReward();
    ads = shown(layer.AdsRoot);
    ASSERT_EQ(ads.size(), 2u) << "ad bubbles are not limited";
    EXPECT_EQ(ads[1]->transform().local_position(), layer.m_pos[11]);

    (void)delivered();
    // Earlier messages were taken just above, so what is heard next comes from this tap.
    layer.OnClick(ads[0]);
    const auto heard = delivered();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->m_type, "FacebookAds");
    EXPECT_EQ(shown(layer.AdsRoot).size(), 1u);
    EXPECT_FALSE(offer_shown() || countdown_shown()) << "the ad bubble is no super reward";
}

TEST_F(RewardLayer, ShowingAndHidingScalesEveryBubble) {
    RandomReward_gui& layer = make_layer();
    layer.AddSuperReward();
    layer.AddAdsReward();
    layer.HideAllObj();
    // Hiding takes 0.5 s and showing 0.6 s, so each wait runs 0.1 s past the end of its animation.
    advance_seconds(0.6);
    for (const auto* root : {&layer.GoodSuperRoot, &layer.AdsRoot}) {
        // Hiding only scales a bubble to zero and leaves it active. That is why shown() still
        // finds it here, and why a hidden super bubble still counts towards the limit of three.
        EXPECT_EQ(shown(*root)[0]->transform().local_scale(), engine::Vec3(0));
    }
    layer.ShowAllObj();
    advance_seconds(0.7);
    for (const auto* root : {&layer.GoodSuperRoot, &layer.AdsRoot}) {
        EXPECT_EQ(shown(*root)[0]->transform().local_scale(), engine::Vec3(1));
    }
}

}  // namespace
