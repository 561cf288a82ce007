// Gift codes: what a reply grants, that a code and its batch pay once (across restarts too), that
// diamonds and affection are paid as such and not held as items, and the panel's request: one at a
// time, nothing sent for nothing typed, the code never logged.

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/test_hub.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_input.h"
#include "shop/ShopManager.h"
#include "shop/gift_code.h"
#include "shop/shop_components.h"

namespace {

using gift_code::reply;
using Rewards = std::vector<std::pair<int, int>>;
// The ids under which diamonds and affection appear in a reply's rewards. Both are paid into their
// own balances, so neither may turn up as a held item.
constexpr int kDia = game_player::kDiamondsReward, kFeel = game_player::kAffectionReward;

// Parsing needs neither player nor hub, so this is a plain test over a table of reply bodies.
TEST(GiftCodeReply, AReplyGrantsWhatItListsOnceAndNothingItDoesNotUnderstand) {
    struct Case {
        const char* what;
        const char* body;
        // The three kinds differ in cause: granted pays, refused is the server's no (a `res` other
        // than 0, "error" or an empty body), malformed is a body that cannot be read as a reply.
        reply::kind kind;
        // "Gift" followed by `pre` as it stands in the JSON: 7 gives Gift7, while "A1" keeps its
        // quotes. A reply without `pre` has no batch, so only the code itself can then be spent.
        std::optional<std::string> batch;
        // Pairs of id and count. A reply entry is four numbers led by kind, id and count:
        // [1,1,100,0] is 100 diamonds, [1,2,30,0] is 30 affection, [2,30013,1,0] is one of item
        // 30013.
        Rewards rewards;
    };
    // A bad entry costs only itself: of the seven in the third case just [2,30013,2,0] survives. A
    // `reward` that is no list spoils the whole reply instead. For a repeated id the first count
    // stands, so item 5 listed with 1 and then 3 pays 1, not 4.
    const Case cases[] = {
        {"diamonds, affection and an item",
         R"({"res":0,"pre":7,"reward":[[1,1,100,0],[1,2,30,0],[2,30013,1,0]]})",
         reply::kind::granted,
         "Gift7",
         {{kDia, 100}, {kFeel, 30}, {30013, 1}}},
        {"a string batch keeps its quotes",
         R"({"res":"0","pre":"A1","reward":[]})",
         reply::kind::granted,
         R"(Gift"A1")",
         {}},
        {"three numbers, kind 3, a zero or huge count, a text are skipped",
         R"({"reward":[[1,1,5],[3,1,5,0],[1,1,0,0],[2,30013,100001,0],[2,"30013",1,0],[[1],1,9,0],[2,30013,2,0]]})",
         reply::kind::granted,
         std::nullopt,
         {{30013, 2}}},
        {"a second grant of one id is skipped",
         R"({"reward":[[1,1,10,0],[1,1,10,0],[2,5,1,0],[2,5,3,0]]})",
         reply::kind::granted,
         std::nullopt,
         {{kDia, 10}, {5, 1}}},
        {"granted without a reward list", R"({"res":0,"pre":9})", reply::kind::granted, "Gift9", {}},
        {"refused by res",
         R"({"res":2,"pre":7,"reward":[[1,1,100,0]]})",
         reply::kind::refused,
         std::nullopt,
         {}},
        {"refused by res as text", R"({"res":"-1"})", reply::kind::refused, std::nullopt, {}},
        {"error", "error", reply::kind::refused, std::nullopt, {}},
        {"empty", "", reply::kind::refused, std::nullopt, {}},
        {"not JSON", "<html>502 Bad Gateway</html>", reply::kind::malformed, std::nullopt, {}},
        {"a JSON list", "[1,2]", reply::kind::malformed, std::nullopt, {}},
        {"res no number", R"({"res":"ok"})", reply::kind::malformed, std::nullopt, {}},
        {"reward no list", R"({"reward":{"1":1}})", reply::kind::malformed, std::nullopt, {}},
        {"a batch too long to be ours",
         R"({"pre":"0123456789012345678901234567890123456789012345678901234567890123"})",
         reply::kind::malformed,
         std::nullopt,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const reply r = gift_code::read_reply(c.body);
        EXPECT_EQ(r.what, c.kind);
        // Batch and rewards are compared for granted replies alone; for the other kinds the kind
        // is the whole result.
        if (c.kind != reply::kind::granted) continue;
        EXPECT_EQ(r.batch, c.batch);
        EXPECT_EQ(r.rewards, c.rewards);
    }
}

// Covers what happens before anything is sent: the typed text is cleaned, wrapped in JSON, and the
// address is checked.
TEST(GiftCodeRequest, TheCodeIsCheckedAndSentAsJsonOverHttpsOrToThisMachine) {
    EXPECT_EQ(gift_code::clean_code("  ROOMLIFE-2027 \n"), "ROOMLIFE-2027");
    // Besides blanks, inner spaces, quotes and non-ASCII letters, this refuses a 34-character code
    // and "Gift_CoolDown", a name the gift room already uses for its cool-down.
    for (const char* bad :
         {"", "   ", "a b", "code\"}", "ü", "Gift_CoolDown", "0123456789012345678901234567890123"})
        EXPECT_FALSE(gift_code::clean_code(bad).has_value()) << bad;
    EXPECT_EQ(gift_code::request_body("AB-12"), R"({"code":"AB-12"})");
    EXPECT_TRUE(gift_code::address_allowed("https://gifts.example/libao"));
    // Plain http is accepted for the loopback address, which the panel test below relies on.
    EXPECT_TRUE(gift_code::address_allowed("http://127.0.0.1:10002/libao"));
    EXPECT_FALSE(gift_code::address_allowed("http://gifts.example/libao"));
    EXPECT_FALSE(gift_code::address_allowed(""));
}

class GiftCode : public test_hub::HubTest {
  protected:
    // Runs before each test body, so the shop components are registered by the time a test adds a
    // ShopManager.
    GiftCode() { register_shop_components(); }
    static game_player& player() { return game_player::_instance(); }
    // Only parses the body. Nothing is paid until the result is passed to redeem.
    static gift_code::reply granted(const char* body) { return gift_code::read_reply(body); }
};

// Follows one reply through payment, two repeats and a restart, checking the balances after each
// stage.
TEST_F(GiftCode, ACodeAndItsBatchPayOnceAcrossARestartAndDiamondsAreNoHeldItem) {
    // Called before the first payment and again after restart_run, so that the later checks read
    // what the first run stored.
    engine::use_player_prefs();
    player().set_dia(10);
    // The starting affection is read rather than assumed, and the later check is for exactly 30
    // more.
    const int affection = player().GetGoodFeelingValue();
    const reply seven =
        granted(R"({"res":0,"pre":7,"reward":[[1,1,100,0],[1,2,30,0],[2,30013,1,0],[2,999999,1,0]]})");
    const gift_code::redemption first = gift_code::redeem("FIRST", seven);
    EXPECT_EQ(first.what, gift_code::outcome::granted);
    EXPECT_EQ(first.granted, (Rewards{{kDia, 100}, {kFeel, 30}, {30013, 1}}));  // no row for 999999
    EXPECT_EQ(player().get_dia(), 110);
    // -1 is the answer for an id the player does not hold; the item that was really granted
    // answers 1 below.
    EXPECT_EQ(player().get_item_num_json(std::to_string(kDia)), -1);
    EXPECT_EQ(player().get_item_num_json(std::to_string(kFeel)), -1);
    // The same code again, or another code of batch 7: nothing.
    EXPECT_EQ(gift_code::redeem("FIRST", seven).what, gift_code::outcome::already_redeemed);
    // SECOND was never used, so it is the batch Gift7, already paid through FIRST, that refuses
    // it.
    EXPECT_EQ(gift_code::redeem("SECOND", seven).what, gift_code::outcome::already_redeemed);

    restart_run();
    engine::use_player_prefs();
    EXPECT_TRUE(gift_code::is_redeemed("FIRST"));
    // A code turned away because of its batch is not itself marked as redeemed.
    EXPECT_FALSE(gift_code::is_redeemed("SECOND"));
    EXPECT_EQ(player().get_dia(), 110);
    EXPECT_EQ(player().GetGoodFeelingValue(), affection + 30);
    EXPECT_EQ(player().get_item_num_json("30013"), 1);
    // This reply carries no `pre`, so no batch can refuse it: the stored code alone must.
    EXPECT_EQ(gift_code::redeem("FIRST", granted(R"({"reward":[[1,1,100,0]]})")).what,
              gift_code::outcome::already_redeemed);
    EXPECT_EQ(player().get_dia(), 110);
    // A code of no batch that grants nothing is spent all the same, and is no "already redeemed".
    EXPECT_EQ(gift_code::redeem("EMPTY", granted(R"({"res":0})")).what, gift_code::outcome::empty);
    // A grant of nothing still records the code, so it cannot be tried again for a later reward.
    EXPECT_TRUE(gift_code::is_redeemed("EMPTY"));
}

// Drives input_key as a button press would and judges it by the busy flag and by counting log
// lines.
TEST_F(GiftCode, ThePanelSendsOneRequestAtATimeNothingUntypedAndNeverLogsTheCode) {
    make_hub();
    ShopManager& shop = make_object("shop").add_component<ShopManager>();
    engine::SceneObject& field_object = make_object("key_code");
    auto& field = field_object.add_component<engine::UIInput>();
    // The shop is given the object that carries the input, not the input component.
    shop.m_key_code = field_object.ref();
    step();
    // Nothing listens there, so the request fails at once.
    game_data::_instance().m_KeyCodeUrl = "http://127.0.0.1:9/libao";

    field.set_value("   ");
    (void)shop.start_task(shop.input_key());
    // A field of blanks counts as nothing typed: no request is started and no line is logged.
    EXPECT_FALSE(shop.gift_code_busy());
    EXPECT_EQ(log().count("asking the gift-code server"), 0u);

    field.set_value("SECRET-1");
    (void)shop.start_task(shop.input_key());
    (void)shop.start_task(shop.input_key());  // a second press while the first waits
    EXPECT_TRUE(shop.gift_code_busy());
    // Still one line after two presses, which shows the second press ended without sending.
    EXPECT_EQ(log().count("asking the gift-code server"), 1u);
    // Waits at most 600 steps of 0.05 s, 30 s of game time, so a request that never ends fails the
    // next check instead of hanging the test.
    for (int i = 0; i < 600 && shop.gift_code_busy(); ++i) advance_seconds(0.05);
    EXPECT_FALSE(shop.gift_code_busy());
    // A failed request does not spend the code, so the player can enter it again.
    EXPECT_FALSE(gift_code::is_redeemed("SECRET-1"));
    EXPECT_EQ(log().count("SECRET-1"), 0u);

    // Plain http to another machine sends nothing.
    game_data::_instance().m_KeyCodeUrl = "http://gifts.example/libao";
    (void)shop.start_task(shop.input_key());
    EXPECT_FALSE(shop.gift_code_busy());
    // The log is not cleared in between, so the count stays at the 1 left by the earlier request.
    EXPECT_EQ(log().count("asking the gift-code server"), 1u);
}

}  // namespace
