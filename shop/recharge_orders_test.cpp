/*
 * Runs top-ups through the order book, the message bus and the credit, then checks the balance,
 * the stored save and the log. The fixture sets up the credit component, a room counter and a
 * player with 100 diamonds. A test opens orders, posts "recharge2" through the book or by hand,
 * and calls delivered() so that the message takes effect before anything is checked. Reading the
 * stored book back means constructing a second recharge_orders beside the shared one.
 */
#include "shop/recharge_orders.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/test_hub.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/label.h"
#include "room_ui/TrainMainPage.h"
#include "shop/RechargeCredit.h"

namespace {

class RechargeOrdersTest : public test_hub::HubTest {
  protected:
    RechargeOrdersTest() {
        make_object("shop").add_component<RechargeCredit>();
        // The room screen's diamond counter, which follows every credit.
        TrainMainPage& room = make_object("TrainMainPage").add_component<TrainMainPage>();
        room.m_dia = &make_object("dia").add_component<engine::UILabel>();
        // The expected balances count from here: one credit of pack 80001 gives 160, a refusal
        // leaves 100.
        player().set_dia(100);
        step();
    }
    static std::string room_counter() { return TrainMainPage::_instance->m_dia->text(); }

    static game_player& player() { return game_player::_instance(); }
    static recharge_orders& book() { return recharge_orders::_instance(); }
    // Reads the save document in the preference store, not the player in memory, so it proves that
    // a credit was written out. A missing document or key throws and fails the test.
    static int saved_diamonds() {
        return nlohmann::json::parse(engine::prefs().get_string(game_player::kSaveKey))
            .at("m_dia")
            .get<int>();
    }
    static int prompts(const std::vector<std::shared_ptr<s_message>>& heard) {
        int n = 0;
        for (const auto& m : heard) n += m->m_type == "prompt_dialog_box";
        return n;
    }
};

TEST_F(RechargeOrdersTest, APendingOrderIsCreditedOnceAndSaved) {
    const std::string id = book().open(80001, "alipay");
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(book().post_credit(id));
    // This round delivers the credit itself; the prompt it raises is looked for in the next round.
    const auto heard = delivered();  // the credit
    EXPECT_EQ(player().get_dia(), 160);
    EXPECT_EQ(saved_diamonds(), 160);
    EXPECT_EQ(book().find(id), nullptr);
    EXPECT_EQ(room_counter(), "160");
    EXPECT_EQ(prompts(delivered()), 1);  // "remind_10", once

    // The same answer again (a repeated callback, a replayed message) finds the order settled.
    EXPECT_FALSE(book().post_credit(id));
    // Built by hand because post_credit turns a settled order away before anything is posted; this
    // way recharge2 has to refuse it itself.
    auto again = std::make_shared<s_message>("recharge2");
    again->m_ints = {80001};
    again->m_string = {id};
    cmessage_center::post(again);
    (void)delivered();
    EXPECT_EQ(player().get_dia(), 160);
    EXPECT_TRUE(log().contains("settled already, is refused"));
}

TEST_F(RechargeOrdersTest, ARecharge2WithoutItsPendingOrderCreditsNothing) {
    const std::string pending = book().open(80001, "alipay");
    const std::string abandoned = book().open(80001, "ios");
    ASSERT_TRUE(book().abandon(abandoned));
    struct Case {
        const char* what;
        std::vector<int> ints;
        std::vector<std::string> strings;
    };
    // The third case pairs a real pending id with the wrong pack, so a valid id alone must not be
    // enough to credit.
    const Case cases[] = {
        {"a script's bare item id", {80001}, {}},
        {"an order nobody opened", {80001}, {"RL20240305070809deadbeef"}},
        {"another pack than the order's", {80002}, {pending}},
        {"an abandoned order", {80001}, {abandoned}},
        {"nothing at all", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = std::make_shared<s_message>("recharge2");
        m->m_ints = c.ints;
        m->m_string = c.strings;
        // The log keeps growing over the cases, so each one compares with the count just before
        // its own message: exactly one refusal more.
        const std::size_t refusals = log().count("refused");
        cmessage_center::post(m);
        (void)delivered();
        EXPECT_EQ(player().get_dia(), 100);
        EXPECT_EQ(log().count("refused"), refusals + 1);
    }
    // The wrong-pack case named this order, and its refusal must not have settled it.
    EXPECT_NE(book().find(pending), nullptr);  // still waiting for its own answer
}

// Records which keys each transaction of the store wrote.
struct recording_backend : engine::PrefBackend {
    // Not owned: the list belongs to the test, which clears and reads it between steps.
    std::vector<std::set<std::string>>* transactions;
    // Keys written since the last commit; a key written twice in one transaction appears once.
    std::set<std::string> open;
    int depth = 0;
    explicit recording_backend(std::vector<std::set<std::string>>* t) : transactions(t) {}
    // Outside begin and commit a write is a transaction of its own, so it is recorded at once.
    void put(const std::string& key, const engine::PrefValue&) override {
        open.insert(key);
        if (depth == 0) commit_open();
    }
    void remove(const std::string& key) override { put(key, {}); }
    void remove_all() override {}
    void flush() override {}
    void begin() override { ++depth; }
    // Only the outermost commit closes the record: begin, begin, put a, commit, put b, commit
    // gives the single set {a, b}.
    void commit() override {
        if (--depth == 0) commit_open();
    }
    void commit_open() { transactions->push_back(std::exchange(open, {})); }
};

TEST_F(RechargeOrdersTest, TheBookOutlivesTheGameAndPaysInTheTransactionThatSettlesIt) {
    std::vector<std::set<std::string>> transactions;
    engine::PrefMap values;
    // The current values move into the recording store, so swapping stores loses neither the save
    // nor the book.
    for (const std::string& key : engine::prefs().keys()) values.emplace(key, *engine::prefs().find(key));
    engine::set_prefs(std::make_unique<engine::PrefStore>(
        std::move(values), std::make_unique<recording_backend>(&transactions)));
    const std::string paid = book().open(80001, "alipay");
    const std::string waiting = book().open(80003, "alipay");
    const std::string cancelled = book().open(80004, "ios");
    ASSERT_TRUE(book().abandon(cancelled));
    // Drops the records of opening and abandoning, which leaves those of the credit alone.
    transactions.clear();
    ASSERT_TRUE(book().post_credit(paid));
    (void)delivered();
    ASSERT_EQ(player().get_dia(), 160);
    // One transaction wrote the book without the order and the save document with its diamonds.
    EXPECT_EQ(std::count_if(transactions.begin(), transactions.end(),
                            [](const std::set<std::string>& keys) {
                                // Both keys must stand in the same set; a credit that wrote book
                                // and save in separate transactions would count 0 here.
                                return keys.contains(recharge_orders::kStoreKey) &&
                                       keys.contains(game_player::kSaveKey);
                            }),
              1);

    // The next start reads what is still pending and what was settled.
    const recharge_orders next;
    // Of three orders one was paid and one abandoned, so only the one for 80003 is left.
    EXPECT_EQ(next.pending(), 1u);
    ASSERT_NE(next.find(waiting), nullptr);
    EXPECT_EQ(next.find(waiting)->item_id, 80003);
    EXPECT_EQ(next.find(waiting)->path, "alipay");
    EXPECT_TRUE(next.settled(paid));
    EXPECT_TRUE(next.settled(cancelled));
    EXPECT_EQ(next.pending_of("alipay").size(), 1u);
    EXPECT_TRUE(next.pending_of("ios").empty());
}

TEST_F(RechargeOrdersTest, ABrokenStoredBookIsKeptAsideAndTheGameGoesOnWithAnEmptyOne) {
    // Three ways to be broken: text that is not JSON, an order whose id is a number, and an array
    // where an object belongs.
    for (const char* stored : {"{broken", R"({"pending": [{"id": 5}]})", R"([1, 2])"}) {
        SCOPED_TRACE(stored);
        engine::prefs().set_string(recharge_orders::kStoreKey, stored);
        const recharge_orders read;
        EXPECT_EQ(read.pending(), 0u);
        EXPECT_EQ(engine::prefs().get_string(std::string(recharge_orders::kStoreKey) + "_broken"), stored);
    }
    EXPECT_EQ(log().count(engine::LogKind::Error, "order book is broken"), 3u);
}

TEST_F(RechargeOrdersTest, OrdersAreOpenedForDiamondPacksOnlyWithUniqueIds) {
    EXPECT_TRUE(book().open(80002, "alipay").empty());    // the coin exchange is paid in diamonds
    EXPECT_TRUE(book().open(1000009, "alipay").empty());  // a dress
    EXPECT_TRUE(book().open(424242, "alipay").empty());   // no such item
    std::set<std::string> ids;
    // The set drops duplicates, so 200 entries mean 200 different ids.
    for (int i = 0; i < 200; ++i) ids.insert(book().open(80001, "alipay"));
    EXPECT_EQ(ids.size(), 200u);
    // The three refused packs left nothing behind, or this would exceed 200.
    EXPECT_EQ(book().pending(), 200u);
}

}  // namespace
