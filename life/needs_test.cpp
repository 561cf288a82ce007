// Her needs and her own behaviour: the need driver's holders, the bus's lowering of a need, adding
// to the good feeling onto the affection of now, the wants through the backpack, and the behaviour
// manager's gates, countdown, fixed times and stored actions (a damaged one refused, one that ends
// without the gate never replaying the opening).

#include <gtest/gtest.h>

#include "engine/log.h"
#include "life/BehaviorManager.h"
#include "life/GameTimeManager.h"
#include "life/TrainValueManager.h"
#include "life/test_day.h"

namespace {

constexpr const char* kStored = BehaviorManager::kStoredAction;

// Notes each requested type even when it refuses, so a test can tell a want that found nothing
// from one that never asked.
struct stand_in_backpack : day_backpack {
    std::vector<int> asked;
    bool owns = false;
    bool SearchMaxType(int type) override {
        asked.push_back(type);
        if (!owns) return false;
        // When owned, the item goes straight to the behaviour manager. Its value_0 and resDuration
        // are what the tests later find stored as "need,eat/90".
        auto item = std::make_shared<s_t_item>();
        item->id = 7;
        item->type = type;
        item->name = "melon";
        item->value_0 = "need,eat";
        item->resDuration = 90;
        if (BehaviorManager* b = BehaviorManager::_instance.get()) b->SetUseItemData(item);
        return true;
    }
};
// The plugged getter reads this pointer on every call. The fixture sets it while it lives and
// clears it at the start of its destructor, so a late lookup gets null and not a destroyed
// backpack.
stand_in_backpack* g_backpack = nullptr;

class NeedsTest : public test_day::DayTest {
  protected:
    NeedsTest() : m_guard(day_neighbours::backpack, [] { return static_cast<day_backpack*>(g_backpack); }) {
        g_backpack = &backpack;
        returning_player(4);
        // Must be set before the driver is added and stepped: the driver takes its copy of the
        // affection when it starts, and the tests count from 120.
        player().SetGoodFeelingValue(120);
        engine::SceneObject& o = make_object("needs");
        needs = &o.add_component<TrainValueManager>();
        behaviour = &o.add_component<BehaviorManager>();
        step();
    }
    ~NeedsTest() override { g_backpack = nullptr; }
    // The steps after posting let the message be handled before the caller checks its effect.
    void post(const char* key, std::string amount) {
        auto m = std::make_shared<s_message>(key);
        m->m_string = {std::move(amount)};
        cmessage_center::post(std::move(m));
        step(2);
    }
    // Calls the behaviour manager directly, so a test chooses both the virtual time and the
    // elapsed seconds.
    void tick(const char* virtual_time, long long elapsed) { behaviour->tick(virtual_time, elapsed); }

    // Declared before m_guard and so destroyed after it: the plug never outlives the object its
    // getter hands out.
    stand_in_backpack backpack;
    TrainValueManager* needs = nullptr;
    BehaviorManager* behaviour = nullptr;

  private:
    neighbour_link<day_backpack>::test_plug m_guard;
};

TEST_F(NeedsTest, OnlyTheGoodFeelingIsHeldAndTheBusLowersOnlyTheCopy) {
    for (TrainValueTag tag : {TrainValueTag::Hunger, TrainValueTag::Thirst, TrainValueTag::Fatigue,
                              TrainValueTag::Cleanliness, TrainValueTag::None})
        EXPECT_EQ(needs->GetValue(tag), 0);
    EXPECT_EQ(needs->GetValue(TrainValueTag::GoodFeeling), 120);
    EXPECT_EQ(needs->GetValueAndTag(TrainValueTag::Fatigue), std::make_pair(60, TrainValueTag::None));
    // Cleanliness has the same number as MaxValue, so this asks for the largest need, and the
    // answer names the one that holds it.
    EXPECT_EQ(needs->GetValueAndTag(TrainValueTag::Cleanliness),
              std::make_pair(120, TrainValueTag::GoodFeeling));

    post("Lessen_GoodFeeling_Value", "5x");  // not a number: ignored
    EXPECT_EQ(needs->GetValue(TrainValueTag::GoodFeeling), 120);
    // 120 - 500 is held at 0, not -380.
    post("Lessen_GoodFeeling_Value", "500");
    EXPECT_EQ(needs->GetValue(TrainValueTag::GoodFeeling), 0);
    EXPECT_EQ(player().GetGoodFeelingValue(), 120) << "the player keeps her affection";
    // With the good feeling at 0 no need stands out, so the tag falls back to None.
    EXPECT_EQ(needs->GetValueAndTag(TrainValueTag::Cleanliness), std::make_pair(0, TrainValueTag::None));
}

TEST_F(NeedsTest, AddingToTheGoodFeelingAddsToTheAffectionOfNowNotToAnOldCopy) {
    player().AddGoodFeelingValue(1000);  // earned since the driver started
    // 1120 + 5 * 3 = 1135. Working from the copy taken at the start would give 135 and lose the
    // 1000 earned since.
    needs->AddValue(5, TrainValueTag::GoodFeeling, 3);
    EXPECT_EQ(player().GetGoodFeelingValue(), 1135);
    EXPECT_EQ(needs->GetValue(TrainValueTag::GoodFeeling), 1135);
    needs->AddValue(5, TrainValueTag::Hunger, 3);  // an empty slot: nothing, and the affection stays
    EXPECT_EQ(player().GetGoodFeelingValue(), 1135);
}

TEST_F(NeedsTest, PausingKeepsTheMomentEachTime) {
    engine().application_pause(true);
    const std::string first = store().get_string("LastGmaeTime");
    // 61 seconds always cross into another minute, so the stored text must change even if it holds
    // no seconds. There is no resume between the two pauses.
    clock().advance_seconds(61);
    engine().application_pause(true);
    EXPECT_NE(store().get_string("LastGmaeTime"), first);
}

TEST_F(NeedsTest, AWantUsesAnOwnedItemThroughTheBackpackAndPlaysIt) {
    engine::LogCapture log;
    needs->RunTimeThirstValue();
    EXPECT_TRUE(log.contains("想喝水 但是没有"));
    EXPECT_FALSE(store().has_key(kStored)) << "nothing played";

    backpack.owns = true;
    (void)scripts_requested();
    needs->RunTimeHungerSnacksValue();
    step();
    // The thirst want asked for 21 and was refused; the snack want asked for 22 and was served.
    EXPECT_EQ(backpack.asked, (std::vector<int>{21, 22}));
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"need,eat"}));
    EXPECT_EQ(store().get_string(kStored), "need,eat/90");
    EXPECT_EQ(behaviour->leftTime, 90);
    EXPECT_FALSE(needs->RunTimeHungerSnacks);
}

TEST_F(NeedsTest, WithoutTheGateAStoredActionOnlyCountsDownAndEndsWithoutTheOpening) {
    store().set_string(kStored, "need,eat/90");
    behaviour->leftTime = 20;
    (void)scripts_requested();
    tick("9/40", 20);  // exactly 0 left: not over
    EXPECT_TRUE(store().has_key(kStored));
    engine::LogCapture log;
    // 20 - 20 - 10 leaves -10, and only below zero is the action over.
    tick("9/40", 10);
    step();
    EXPECT_FALSE(store().has_key(kStored));
    EXPECT_EQ(BehaviorManager::currentBehavior(), BehaviorManager::none);
    EXPECT_EQ(scripts_requested(), std::vector<std::string>{}) << "the opening is never played again for it";
    EXPECT_TRUE(log.contains("AllowUpdateAction"));
    tick("9/40", 10);
    EXPECT_EQ(BehaviorManager::currentBehavior(), BehaviorManager::none) << "no meal without the gate";
}

TEST_F(NeedsTest, WithTheGateFixedTimesStartTheirActionOnceAndFreeTimeResumesTheStoredOne) {
    store().set_int(BehaviorManager::kGate, 1);
    tick("9/40", 10);  // a meal: the snack want
    EXPECT_EQ(BehaviorManager::currentBehavior(), BehaviorManager::meal);
    EXPECT_EQ(backpack.asked, (std::vector<int>{22}));
    // Stored anew because the meal's request was refused and left nothing behind.
    store().set_string(kStored, "need,eat/90");
    behaviour->leftTime = 90;
    tick("9/45", 10);  // the same code: nothing more, but the stored action goes
    EXPECT_EQ(backpack.asked.size(), 1u);
    EXPECT_FALSE(store().has_key(kStored));

    // Back to none, or the free-time code could be taken as already running.
    BehaviorManager::set_currentBehavior(BehaviorManager::none);
    behaviour->isUpdateBehavior = true;
    store().set_string(kStored, "need,eat/30");
    // 100 seconds outlast the 10 that pass, so the key's removal below can't come from the
    // countdown running out.
    behaviour->leftTime = 100;
    (void)scripts_requested();
    tick("20/10", 10);  // free time
    step();
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"need,eat"}));
    EXPECT_EQ(BehaviorManager::currentBehavior(), BehaviorManager::fitness);
    EXPECT_FALSE(store().has_key(kStored)) << "deleted although the resumed action stored it again";
}

TEST_F(NeedsTest, ADamagedStoredActionIsRefusedWithALine) {
    store().set_int(BehaviorManager::kGate, 1);
    behaviour->isUpdateBehavior = true;
    // In turn: no seconds at all, seconds that are not a number, and a script without its label.
    for (const char* damaged : {"need,eat", "need,eat/soon", "noscript/30"}) {
        SCOPED_TRACE(damaged);
        // Each pass starts from the same state, with its own log capture, so a line from an
        // earlier pass can't satisfy the check.
        BehaviorManager::set_currentBehavior(BehaviorManager::none);
        store().set_string(kStored, damaged);
        engine::LogCapture log;
        behaviour->PlayAutonomyBehavior();
        EXPECT_TRUE(log.contains("is not \"<file>,<label>/<seconds>\""));
        EXPECT_FALSE(store().has_key(kStored));
    }
}

TEST_F(NeedsTest, TheOfflineResumeShortensOrEndsTheStoredAction) {
    GameTimeManager& clock = make_object("clock").add_component<GameTimeManager>();
    clock.timeCalculate = 30;  // seconds the game was closed
    store().set_string(kStored, "need,eat/100");
    behaviour->StartBehavior();
    // 100 - 30 = 70 seconds remain, and this shortened action is what the second call starts from.
    EXPECT_EQ(store().get_string(kStored), "need,eat/70");
    // Exactly 70 of 70 ends the action here, unlike in tick(), where reaching 0 is not yet over.
    clock.timeCalculate = 70;
    behaviour->StartBehavior();
    EXPECT_FALSE(store().has_key(kStored)) << "closed for as long as it had left";
}

TEST_F(NeedsTest, ItemsGoToTheBehaviourOfTheirTypeAndGiftsPlayOnlyWithAReference) {
    auto item = std::make_shared<s_t_item>();
    item->type = 25;
    item->id = 1;
    behaviour->SetUseItemData(item);
    // Type 25 is not for the hunger behaviour, so its item keeps the default id 0.
    EXPECT_EQ(behaviour->m_hungerBehavior._s_item.id, 0);
    for (int type : {22, 20}) {
        item->type = type;
        // The id follows the type, so an item left from the previous pass would fail the check.
        item->id = type;
        behaviour->SetUseItemData(item);
        EXPECT_EQ(behaviour->m_hungerBehavior._s_item.id, type);
    }
    bool called = false;
    (void)scripts_requested();
    (void)behaviour->start_task(behaviour->PlayerGiftsBehavior("", 0, [&] { called = true; }));
    // The delay was 0, so a full second proves that the empty reference, not the wait, kept the
    // callback from running.
    run_for(1, 0.1f);
    EXPECT_FALSE(called);
    (void)behaviour->start_task(
        behaviour->PlayerGiftsBehavior("Start_Hostel,GiveGift", 0.5f, [&] { called = true; }));
    // One second in steps of 0.1 covers the 0.5 second delay.
    run_for(1, 0.1f);
    EXPECT_TRUE(called);
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"Start_Hostel,GiveGift"}));
}

}  // namespace
