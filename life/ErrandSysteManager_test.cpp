// The errand chain: each kind of errand done and claimed, its progress kept across restarts (the
// first errand too), each claim paid once and only once done, the chain's end final after a restart
// even for an errand that only asks to own an item, and table faults that pay nothing.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/test_tables.h"
#include "engine/log.h"
#include "life/ErrandSysteManager.h"
#include "life/test_day.h"

namespace {

constexpr int kSandwich = 200001, kMilk = 210001, kMat = 300001, kGel = 240001;

// Levels 1, 2 and 3 need 0, 100 and 300 affection (the repository's level table).
constexpr const char* kChain =
    "id\tlevel\ttype\tcontent\tcontentCount\trewardDia\trewardHonor\trewardItem\trewardItemCount\toverAnimati"
    "on\n"
    "-\t-\t-\t-\t-\t-\t-\t-\t-\t-\n"
    "1\t1\t2\t200001\t3\t30\t50\t0\t0\t\"errand_scenes,thanks\"\n"
    "2\t1\t3\t100\t0\t20\t0\t\"210001\"\t\"2\"\t0\n"
    "3\t2\t1\t300001\t1\t50\t0\t0\t0\t0\n"
    "4\t2\t4\t500\t0\t0\t0\t\"200001,210001\"\t\"1,2\"\t0\n"
    "5\t3\t1\t240001\t1\t80\t0\t0\t0\t0\n";

class ErrandTest : public test_day::DayTest {
  protected:
    ErrandTest() { use_table(kChain); }
    static void use_table(const char* text) {
        test_tables::put_table(game_data::_instance(), "errand", text);
    }
    static ErrandSysteManager& errands() { return ErrandSysteManager::_instance(); }
    // The game starts again with the same store: a new run loads the chain anew.
    void restart() {
        engine::PrefMap kept;
        for (const std::string& key : store().keys()) kept.emplace(key, *store().find(key));
        const std::string table = kChain;
        restart_run();
        engine::set_prefs(std::make_unique<engine::PrefStore>(std::move(kept), nullptr));
        use_table(table.c_str());
    }
    [[nodiscard]] static int owned(int item) {
        return std::max(0, player().get_item_num_json(std::to_string(item)));
    }
    // Claims the current errand and checks what it paid.
    static void claim_paying(int dia, int feel) {
        const int dia_before = player().get_dia(), feel_before = player().GetGoodFeelingValue();
        ASSERT_TRUE(errands().Claim());
        EXPECT_EQ(player().get_dia() - dia_before, dia);
        EXPECT_EQ(player().GetGoodFeelingValue() - feel_before, feel);
    }
};

TEST_F(ErrandTest, AHandOverKeepsItsProgressAcrossRestartsAndCompletesOnTheLastItem) {
    ASSERT_EQ(errands().errand_index, 1);
    EXPECT_EQ(errands().errand_status, conduct);
    player().set_item_num(kSandwich, 1);
    EXPECT_EQ(errands().HandOver(), 1);
    EXPECT_EQ(owned(kSandwich), 0) << "handed over, so taken";
    EXPECT_EQ(ErrandSysteManager::items_left(), 2);

    restart();  // the first errand keeps its progress too
    EXPECT_EQ(errands().errand_status, conduct);
    EXPECT_EQ(ErrandSysteManager::items_left(), 2);
    player().set_item_num(kSandwich, 5);
    EXPECT_EQ(errands().HandOver(), 2) << "only what is still asked";
    EXPECT_EQ(owned(kSandwich), 3);
    EXPECT_EQ(errands().errand_status, complete);
}

TEST_F(ErrandTest, EachClaimPaysOnceOnlyWhenDoneAndTheChainEndsForGood) {
    const int start = player().get_dia();
    EXPECT_FALSE(errands().Claim()) << "not done: nothing paid";
    EXPECT_EQ(player().get_dia(), start);

    player().set_item_num(kSandwich, 3);
    (void)errands().HandOver();
    claim_paying(30, 50);
    EXPECT_FALSE(errands().Claim()) << "the next errand is not done";
    restart();
    EXPECT_EQ(errands().errand_index, 2);
    EXPECT_FALSE(errands().Claim()) << "nothing to claim twice after a restart";
    EXPECT_EQ(player().get_dia(), start + 30);

    errands().CollectDia(150);  // more than it asks
    EXPECT_EQ(player().get_value_int("E_content"), 0);
    claim_paying(20, 0);
    EXPECT_EQ(owned(kMilk), 2);

    // The mat errand waits for affection (100), then for the mat.
    EXPECT_EQ(errands().errand_status, receive);
    player().AddGoodFeelingValue(100);
    restart();
    EXPECT_EQ(errands().errand_status, conduct) << "opened once affection was there";
    player().add_item(kMat, 1);
    errands().Refresh();
    claim_paying(50, 0);
    EXPECT_EQ(owned(kMat), 1) << "owning is enough: the mat stays";

    errands().CollectFeel(200);
    restart();
    errands().CollectFeel(300);
    EXPECT_EQ(errands().errand_status, complete) << "500 gathered over two runs";
    claim_paying(0, 0);
    EXPECT_EQ(owned(kSandwich), 1);
    EXPECT_EQ(owned(kMilk), 4);

    player().add_item(kGel, 1);
    player().AddGoodFeelingValue(300);  // a save point, which keeps the gel too
    restart();
    EXPECT_EQ(errands().errand_status, complete);
    claim_paying(80, 0);
    EXPECT_TRUE(errands().finished());
    const int dia = player().get_dia();
    for (int run = 0; run < 2; ++run) {
        restart();  // the last errand asked only to own the gel, which she still does
        EXPECT_TRUE(errands().finished());
        EXPECT_EQ(errands().errand_status, receive);
        EXPECT_FALSE(errands().Claim());
        EXPECT_EQ(player().get_dia(), dia);
    }
}

TEST_F(ErrandTest, AClaimAndTheNextErrandAreOneSavePoint) {
    const int start = player().get_dia();
    player().set_item_num(kSandwich, 3);
    (void)errands().HandOver();
    claim_paying(30, 50);
    const nlohmann::json saved = nlohmann::json::parse(store().get_string(game_player::kSaveKey));
    EXPECT_EQ(saved.at("m_dia").get<int>(), start + 30);
    EXPECT_EQ(saved.at("E_Index").get<int>(), 2);
    EXPECT_EQ(player().get_value_int("E_status"), conduct);
}

TEST_F(ErrandTest, TableFaultsPayNothingOfWhatCannotBePaid) {
    const int start = player().get_dia();
    engine::LogCapture log;
    use_table(
        "id\tlevel\ttype\tcontent\tcontentCount\trewardDia\trewardHonor\trewardItem\trewardItemCount\toverAni"
        "mation\n"
        "-\t-\t-\t-\t-\t-\t-\t-\t-\t-\n"
        "7\t9\t3\t10\t0\t5\t0\t\"999999,210001,200001\"\t\"1,2\"\t0\n");
    ErrandSysteManager& m = errands();
    EXPECT_TRUE(log.contains("it is errand 1 of the chain"));
    EXPECT_TRUE(log.contains("level 9 is not in the level table"));
    EXPECT_TRUE(log.contains("reward \"200001\" has no count"));
    m.CollectDia(10);
    ASSERT_TRUE(m.Claim());
    EXPECT_TRUE(log.contains("999999"));
    EXPECT_EQ(owned(kMilk), 2);
    EXPECT_EQ(owned(kSandwich), 0);
    EXPECT_EQ(player().get_dia(), start + 5);
}

TEST_F(ErrandTest, AnEmptyTableHasNothingToDoOrClaim) {
    use_table("id\tlevel\n-\t-\n");
    EXPECT_TRUE(errands().finished());
    EXPECT_FALSE(errands().Claim());
}

}  // namespace
