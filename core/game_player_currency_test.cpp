// Spending items, diamonds and coins, and the prompts and dialogs a shortage posts on the bus.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cmessage_center.h"
#include "core/game_player.h"
#include "core/table_rows.h"
#include "core/test_player.h"

namespace {

// Keeps every message the bus delivers.
struct Heard : engine::Behaviour, IMessage {
    // Shared pointers, so a message can still be examined after the step that delivered it.
    std::vector<std::shared_ptr<s_message>> messages;
    void start() override { cmessage_center::join(this); }
    void on_destroy() override { cmessage_center::leave(this); }
    void message(const std::shared_ptr<s_message>& m) override { messages.push_back(m); }
};

class PlayerOffers : public test_player::PlayerTest {
  protected:
    // Heard joins the bus in start(), not when the component is added, so the bus is made first
    // and a step is run before a test spends anything.
    PlayerOffers() {
        make_object("bus").add_component<cmessage_center>();
        m_heard = &make_object("heard").add_component<Heard>();
        step();
        (void)player();
    }

    // What the bus delivered since the last call.
    std::vector<std::shared_ptr<s_message>> delivered() {
        // The step lets messages posted by the test reach Heard. The exchange then hands over the
        // list and leaves an empty one, so each call reports new messages and a test can check
        // several purchases in turn.
        step();
        return std::exchange(m_heard->messages, {});
    }
    // The channel lives in the shared game_data instance, not in the record, so a test can switch
    // it between two purchases by the same player.
    static void set_channel(e_distribution_channel channel) {
        game_data::_instance().m_distribution_channel = channel;
    }
    static std::vector<std::string> object_keys(const s_message& m) {
        std::vector<std::string> keys;
        for (const message_object& o : m.m_object)
            keys.push_back(o.message() ? o.message()->m_type : "<none>");
        return keys;
    }

    Heard* m_heard = nullptr;
};

TEST_F(PlayerOffers, CostItemTakesWhatIsOwnedAndPromptsAShortage) {
    game_player& record = player();
    // Spending 5 of 5 brings the count to zero: the record then answers -1 because the item has
    // left its map, while the store keeps a 0.
    record.set_item_num(230001, 5);
    EXPECT_TRUE(record.cost_item(230001, 5));
    EXPECT_EQ(record.get_item_num_json("230001"), -1);
    EXPECT_EQ(store().get_int("item_230001_num", -1), 0);
    EXPECT_TRUE(delivered().empty());

    EXPECT_FALSE(record.cost_item(230001, 1));
    const auto heard = delivered();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->m_type, "prompt_dialog_box");
    EXPECT_EQ(heard[0]->m_string, (std::vector<std::string>{"玫瑰花不够了"}));
}

TEST_F(PlayerOffers, FilmShortageOffersFilmForCoins) {
    game_player& record = player();
    EXPECT_FALSE(record.cost_item(40002, 1));
    auto heard = delivered();
    ASSERT_EQ(heard.size(), 1u);
    // This refers into heard, so it must not be used after heard is assigned again below.
    const s_message& offer = *heard[0];
    EXPECT_EQ(offer.m_type, "show_select_dialog");
    EXPECT_EQ(offer.m_string,
              (std::vector<std::string>{"确认购买", "确定购买一卷胶卷吗？\n需要金币：100", "购买", "算了"}));
    ASSERT_EQ(offer.m_object.size(), 2u);
    const std::shared_ptr<s_message> buy = offer.m_object[0].message();
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->m_type, "buy_item");
    ASSERT_EQ(buy->m_object.size(), 1u);
    ASSERT_TRUE(buy->m_object[0].row<s_t_item>());
    // The row offered for sale has its own id, 90002, which differs from the 40002 that ran short.
    EXPECT_EQ(buy->m_object[0].row<s_t_item>()->id, 90002);
    // The second slot does hold a message, one with an empty type, so message() can be
    // dereferenced here.
    EXPECT_EQ(offer.m_object[1].message()->m_type, "");

    // Without the coins for the film, the coin exchange is offered instead.
    record.set_gold(99);
    EXPECT_FALSE(record.cost_item(40002, 1));
    heard = delivered();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->m_string,
              (std::vector<std::string>{"金币不足", "金币不够了，要用钻石兑换一些吗？", "去兑换", "取消"}));
    EXPECT_EQ(object_keys(*heard[0]), (std::vector<std::string>{"show_exchange_gui", "null"}));
}

TEST_F(PlayerOffers, CoinShortageByChannel) {
    game_player& record = player();
    // Spending exactly the balance is allowed: 10 - 10 leaves 0, which is stored, and nothing is
    // posted.
    record.set_gold(10);
    EXPECT_TRUE(record.cost_gold(10));
    EXPECT_EQ(store().get_int("m_gold"), 0);
    EXPECT_TRUE(delivered().empty());

    // On this channel a coin shortage gives a plain prompt, not the exchange dialog seen in the
    // film test.
    set_channel(channel_android_banshu);
    EXPECT_FALSE(record.cost_gold(1));
    const auto heard = delivered();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->m_type, "prompt_dialog_box");
    EXPECT_EQ(heard[0]->m_string, (std::vector<std::string>{"金币不够了"}));
    EXPECT_EQ(record.get_gold(), 0);
}

TEST_F(PlayerOffers, DiamondShortageByChannel) {
    struct Case {
        e_distribution_channel channel;
        bool dialog;
    };
    // The channels marked false get a prompt without buttons, the others a recharge dialog.
    // channel_android_banshu is among the latter, although its coin shortage above is a plain
    // prompt.
    const Case cases[] = {
        {channel_android_universal, false}, {channel_android_wandoujia, false},
        {channel_android_dangle, false},    {channel_android_google, true},
        {channel_android_banshu, true},     {channel_ios_chinese, true},
    };
    game_player& record = player();
    for (const Case& c : cases) {
        set_channel(c.channel);
        // 501 is one more than the 500 diamonds held. The refusal takes nothing, so the same
        // player starts each case with 500.
        EXPECT_FALSE(record.cost_dia(501, "giftui_show_recharge_gui", "show_giftui")) << c.channel;
        EXPECT_EQ(record.get_dia(), 500);
        const auto heard = delivered();
        if (!c.dialog) {
            ASSERT_EQ(heard.size(), 2u) << c.channel;
            // Without a dialog the last argument is itself posted as a message, ahead of the
            // prompt, and the recharge key goes unused.
            EXPECT_EQ(heard[0]->m_type, "show_giftui");
            EXPECT_EQ(heard[1]->m_type, "prompt_dialog_box");
            EXPECT_EQ(heard[1]->m_string, (std::vector<std::string>{"钻石不够了"}));
            continue;
        }
        ASSERT_EQ(heard.size(), 1u) << c.channel;
        EXPECT_EQ(heard[0]->m_type, "show_select_dialog");
        EXPECT_EQ(heard[0]->m_string,
                  (std::vector<std::string>{"充值", "钻石不够了，要去充值吗？", "去充值", "再想想"}));
        // With a dialog both keys travel inside it as messages, and the third slot stays empty
        // because no caller was passed.
        EXPECT_EQ(object_keys(*heard[0]),
                  (std::vector<std::string>{"giftui_show_recharge_gui", "show_giftui", "<none>"}));
    }
}

TEST_F(PlayerOffers, RechargeDialogWithoutKeysCarriesTheCaller) {
    set_channel(channel_android_google);
    game_player& record = player();
    engine::SceneObject& page = make_object("gift_page");
    EXPECT_FALSE(record.cost_dia(600, engine::Ref<engine::SceneObject>(&page)));
    // isDiaEnough does more than answer: on a shortage it posts the dialog too, so two messages
    // are expected.
    EXPECT_FALSE(record.isDiaEnough(600));
    const auto heard = delivered();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(object_keys(*heard[0]), (std::vector<std::string>{"show_recharge_gui", "", "<none>"}));
    EXPECT_EQ(heard[0]->m_object[2].object(), &page);
    EXPECT_TRUE(heard[1]->m_object[2].is_empty());

    // This succeeds only because the two refusals above left all 500 diamonds in place.
    EXPECT_TRUE(record.cost_dia(500));
    EXPECT_EQ(record.get_dia(), 0);
    EXPECT_EQ(stored_document()["m_dia"], 0);
    EXPECT_TRUE(delivered().empty());
}

TEST_F(PlayerOffers, ErrorDialogHasOneButton) {
    player().ShowDialog("超时");
    const auto heard = delivered();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->m_type, "show_select_dialog");
    // Three texts instead of four, and a single object, because there is no confirming button.
    EXPECT_EQ(heard[0]->m_string, (std::vector<std::string>{"出错了", "超时", "取消"}));
    EXPECT_EQ(object_keys(*heard[0]), (std::vector<std::string>{""}));
    EXPECT_EQ(heard[0]->m_ints, (std::vector<int>{3}));
}

}  // namespace
