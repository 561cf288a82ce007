#include "shop/recharge_list.h"

#include "core/Loading.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/test_hub.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_components.h"
#include "shop/shop_components.h"

namespace {

class RechargeListTest : public test_hub::HubTest {
  protected:
    RechargeListTest() {
        engine::register_ui_components();
        register_shop_components();
        ui_root = &make_object("ui_root");
        engine::SceneObject& loading = make_object("loading", ui_root);
        overlay = &make_object("gui", &loading);
        overlay->set_active(false);
        loading.add_component<Loading>().m_gui = overlay->ref();
        hud = &make_object("hud", ui_root);
        step();
    }
    ~RechargeListTest() override {
        game_data::_instance().m_distribution_channel = channel_android_universal;
        game_data::_instance().m_androidZhifu = 0;
    }

    // The page's cards by name, in the grid's order.
    static std::vector<std::string> cards(const recharge_list& page) {
        std::vector<std::string> names;
        for (const auto& card : page.m_grid->object().children()) names.push_back(card->name());
        return names;
    }

    engine::SceneObject* ui_root = nullptr;
    engine::SceneObject* hud = nullptr;
    engine::SceneObject* overlay = nullptr;
};

// The room's button opens the page from its template over the room's screen, which comes back when the
// page closes; opening again uses the same page.
TEST_F(RechargeListTest, ThePageOpensOverItsCallerWithTheDiamondPacksAndBringsItBackOnClose) {
    engine::SceneObject* gui = recharge_list::open_page(hud);
    ASSERT_NE(gui, nullptr);
    step();
    recharge_list* page = recharge_list::_instance.get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->object().parent(), ui_root);
    EXPECT_TRUE(gui->active_in_hierarchy());
    EXPECT_FALSE(hud->active_self());
    EXPECT_EQ(cards(*page), (std::vector<std::string>{"80001", "80003", "80004"}));  // not the coin exchange
    engine::SceneObject* bag = page->m_grid->object().find("80003");
    EXPECT_EQ(bag->find("diamonds")->get_component<engine::UILabel>()->text(), "300");
    EXPECT_EQ(bag->find("price")->get_component<engine::UILabel>()->text(), "¥30");
    EXPECT_EQ(page->m_balance->text(), std::to_string(game_player::_instance().get_dia()));

    page->click(gui->find("sheet/close"));
    EXPECT_FALSE(gui->active_self());
    EXPECT_TRUE(hud->active_self());

    EXPECT_EQ(recharge_list::open_page(hud), gui);
    step();
    EXPECT_EQ(cards(*page).size(), 3u);         // listed anew, not added to
    EXPECT_EQ(ui_root->children().size(), 3u);  // the screen, the overlay and the one page
}

// What choosing a pack does on each channel: only the universal channel with its Alipay switch on
// starts a purchase; the others say why not (or nothing), and none leaves the busy overlay up.
TEST_F(RechargeListTest, AChosenPackStartsAlipayOnlyWhereTheChannelSellsIt) {
    const struct {
        e_distribution_channel channel;
        int alipay;
        const char* heard;  // the key posted, or the language key of the prompt; "" for nothing
    } cases[] = {
        {channel_android_universal, 1, "recharge_androidZhifu"},
        {channel_android_universal, 0, "zfb_notice01"},
        {channel_android_baofeng, 1, "remind_16"},
        {channel_ios_international, 0, "remind_16"},
        {channel_ios_chinese, 1, ""},
        {channel_android_google, 0, ""},
        {channel_android_wuKong, 0, ""},
    };
    engine::SceneObject* gui = recharge_list::open_page(hud);
    ASSERT_NE(gui, nullptr);
    step();
    recharge_list* page = recharge_list::_instance.get();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.channel) + " / " + std::to_string(c.alipay));
        game_data& data = game_data::_instance();
        data.m_distribution_channel = c.channel;
        data.m_androidZhifu = c.alipay;
        (void)delivered();
        page->click(page->m_grid->object().find("80003"));
        std::vector<std::string> heard;
        for (const auto& m : delivered()) {
            if (m->m_type == "recharge_androidZhifu") {
                heard.push_back(m->m_type);
                EXPECT_EQ(m->m_ints, std::vector<int>{80003});
            } else if (m->m_type == "prompt_dialog_box") {
                heard.push_back(m->m_string.at(0));
            }
        }
        const std::string expected =
            c.heard == std::string("recharge_androidZhifu") ? c.heard : language_text(c.heard);
        EXPECT_EQ(heard, *c.heard ? std::vector<std::string>{expected} : std::vector<std::string>{});
        // The purchase under way keeps the overlay until it ends; nothing else leaves it up.
        EXPECT_EQ(overlay->active_self(), c.heard == std::string("recharge_androidZhifu"));
        Loading::_instance->hideGui();
    }
}

}  // namespace
