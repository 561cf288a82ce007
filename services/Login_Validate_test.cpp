#include "services/Login_Validate.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "devserver/dev_server.h"
#include "engine/device/credentials.h"
#include "engine/net/http.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "services/payment_test.h"
#include "services/services_components.h"
#include "services/services_test.h"

namespace {

using arrival = Login_Validate::arrival;

TEST(LoginRules, ASignInKeepsTheSameAccountsGameAndAsksBeforeReplacingAnyOther) {
    struct row {
        const char* stored;
        const char* account;
        bool progress;
        arrival expected;
    };
    const row rows[] = {
        {"ab123456", "ab123456", true, arrival::keep_local},
        {"ab123456", "ab123456", false, arrival::keep_local},
        {"", "ab123456", false, arrival::take_server_copy},  // a fresh device: nothing to lose
        {"", "ab123456", true, arrival::ask_then_replace},   // a guest's game
        {"ab123456", "cd654321", true, arrival::ask_then_replace},
        {"ab123456", "cd654321", false, arrival::ask_then_replace},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.stored) + " -> " + r.account);
        EXPECT_EQ(Login_Validate::arrival_for(r.stored, r.account, r.progress), r.expected);
    }
}

TEST(LoginRules, NamesAndPasswordsHaveSixToFourteenCharactersAsTheHintSays) {
    EXPECT_FALSE(Login_Validate::length_problem("abcdef", "123456"));
    EXPECT_FALSE(Login_Validate::length_problem("abcdefghijklmn", "12345678901234"));
    EXPECT_FALSE(Login_Validate::length_problem("小明的账号名字", "123456")) << "characters, not bytes";
    EXPECT_TRUE(Login_Validate::length_problem("abcde", "123456"));
    EXPECT_TRUE(Login_Validate::length_problem("abcdefghijklmno", "123456"));
    EXPECT_TRUE(Login_Validate::length_problem("abcdef", "12345"));
    EXPECT_TRUE(Login_Validate::length_problem("abcdef", "123456789012345"));
}

}  // namespace

namespace {

class ChannelLogin : public services_test::ServicesTest {
  protected:
    ChannelLogin() {
        register_services_components();
        engine::SceneObject& object = make_object("login");
        engine::SceneObject& screen = make_object("screen", &object);
        engine::SceneObject& sign_up = make_object("login_gui_ex", &screen);
        screen.set_active(false);
        sign_up.set_active(false);
        login = &object.add_component<Login_Validate>();
        login->m_screen = engine::Ref<engine::SceneObject>(&screen);
        login->m_login_gui_ex = engine::Ref<engine::SceneObject>(&sign_up);
        panel = &sign_up;
    }
    Login_Validate* login = nullptr;
    engine::SceneObject* panel = nullptr;
};

TEST_F(ChannelLogin, TheChannelPanelShowsASecondLaterUnlessAChannelSignInCameFirst) {
    login->show_channel_login();
    advance_seconds(0.9);
    EXPECT_FALSE(panel->active_in_hierarchy());
    advance_seconds(0.2);
    EXPECT_TRUE(panel->active_in_hierarchy());

    panel->set_active(false);
    login->show_channel_login();
    login->Channel_Sign("ab123456", "pw654321");
    advance_seconds(1.5);
    EXPECT_FALSE(panel->active_in_hierarchy());
    EXPECT_FALSE(log().contains("pw654321"));
}

TEST_F(ChannelLogin, TheCloudSavesAnswerNeverWipesTheDevicesGame) {
    engine::prefs().set_int("count", 1);
    login->call("gamecenter_callback", engine::Value(std::string("data_unExist")));
    EXPECT_TRUE(engine::prefs().has_key("count"));
    EXPECT_FALSE(login->m_bIsLogin);
    login->call("gamecenter_callback", engine::Value(std::string("somewhere")));
    EXPECT_FALSE(login->m_bIsLogin) << "no save times kept";
    login->call("gamecenter_callback", engine::Value(std::string("validation_failed")));
    EXPECT_TRUE(login->m_bIsLogin);
    EXPECT_TRUE(log().contains("登录失败载入本地存档"));
}

}  // namespace

namespace {

// The screen against the dev server's account endpoints on a free port, with the key the settings
// trust: a sign-up panel and a returning-player panel, each with its "bt_login".
class LoginExchanges : public services_test::ServicesTest {
  protected:
    LoginExchanges() {
        setenv("no_proxy", "127.0.0.1", 1);
        server.set_signing_key(payment_test::server_key());
        EXPECT_TRUE(server.bind(0));
        server.start();
        game_data& data = game_data::_instance();
        data.m_server_load_url = base() + "/load";
        data.m_server_new_url = base() + "/regsiter";
        data.m_server_save_url = base() + "/save";
        data.m_sign_public_key = payment_test::server_key().public_key();
        // The record first: its first start makes a new game over the store.
        (void)game_player::_instance();

        register_services_components();
        engine::SceneObject& object = make_object("login");
        engine::SceneObject& screen = make_object("screen", &object);
        engine::SceneObject& returning = make_object("login_gui", &screen);
        engine::SceneObject& sign_up = make_object("login_gui_ex", &screen);
        returning_button = &make_object("bt_login", &returning);
        sign_up_button = &make_object("bt_login", &sign_up);
        login = &object.add_component<Login_Validate>();
        login->m_screen = engine::Ref<engine::SceneObject>(&screen);
        login->m_login_gui = engine::Ref<engine::SceneObject>(&returning);
        login->m_login_gui_ex = engine::Ref<engine::SceneObject>(&sign_up);
        login->m_name =
            engine::Ref<engine::UIInput>(&make_object("name", &sign_up).add_component<engine::UIInput>());
        login->m_pass =
            engine::Ref<engine::UIInput>(&make_object("pass", &sign_up).add_component<engine::UIInput>());
        login->m_log =
            engine::Ref<engine::UILabel>(&make_object("log", &screen).add_component<engine::UILabel>());
        step();
    }
    [[nodiscard]] std::string base() const { return "http://127.0.0.1:" + std::to_string(server.port()); }

    // Frames of next to no game time, with real time for the server and the network, until `done`
    // holds (at most about 5 s, or `frames` frames of 2 ms).
    template <class Done>
    bool settle_until(Done done, int frames = 2500) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            step(1, 0.0001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // A first start with a kept local save ("count") of 4321 diamonds and `gold` coins proposes an
    // account, and the press registers it.
    void register_over_kept_save(int gold) {
        game_player::_instance().set_gold(gold);
        game_player::_instance().set_dia(4321);
        engine::prefs().set_int(Login_Validate::kLocalSaveKey, 1);
        engine::prefs().delete_key(Login_Validate::kAccountKey);
        login->InitLogin();
        account = login->m_name->value();
        login->click(sign_up_button);
    }
    // Long enough for a request to this machine that should not have been sent to fail or be answered.
    static constexpr int kBriefly = 100;
    [[nodiscard]] std::size_t failed_uploads() { return log().count("/save failed"); }

    devserver::DevServer server;
    Login_Validate* login = nullptr;
    engine::SceneObject* returning_button = nullptr;
    engine::SceneObject* sign_up_button = nullptr;
    std::string account;
};

TEST_F(LoginExchanges, ARegistrationUploadsTheKeptSaveUnlessItsGoldIsImpossibleAndNeverWipesIt) {
    struct row {
        int gold;
        bool uploaded;
    };
    const row rows[] = {{100000000, true}, {100000001, false}, {2147483647, false}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.gold);
        log().clear();
        register_over_kept_save(r.gold);
        ASSERT_TRUE(settle_until([&] { return game_data::_instance().g_sAccount == account; }));
        if (r.uploaded) {
            ASSERT_TRUE(
                settle_until([&] { return !engine::prefs().has_key(Login_Validate::kLocalSaveKey); }));
        } else {
            settle_until([&] { return server.saved_data(account).has_value(); }, kBriefly);
        }

        const std::optional<std::string> on_server = server.saved_data(account);
        EXPECT_EQ(on_server.has_value(), r.uploaded);
        if (on_server) {
            EXPECT_EQ(nlohmann::json::parse(*on_server)["m_dia"], 4321);
        }
        EXPECT_EQ(engine::prefs().has_key(Login_Validate::kLocalSaveKey), !r.uploaded);
        EXPECT_EQ(log().count(engine::LogKind::Error, "impossible coin count"), r.uploaded ? 0u : 1u);
        // The device's game is kept either way.
        EXPECT_EQ(game_player::_instance().get_dia(), 4321);
        EXPECT_EQ(nlohmann::json::parse(engine::prefs().get_string(game_player::kSaveKey))["m_dia"], 4321);
        EXPECT_EQ(engine::prefs().get_int(game_player::kGoldKey), r.gold);
    }
}

TEST_F(LoginExchanges, AFailedUploadIsRetriedAfterTwoFourEightAndSixteenSecondsThenGivenUpOneAtATime) {
    game_data::_instance().m_server_save_url = "http://127.0.0.1:1/save";  // nobody listens there
    register_over_kept_save(500);
    ASSERT_TRUE(settle_until([&] { return failed_uploads() == 1; }));

    for (const double retry : {2.0, 4.0, 8.0, 16.0}) {
        SCOPED_TRACE(retry);
        const std::size_t failed = failed_uploads();
        if (retry == 4.0) {
            // A sign-in of the same account would upload too: it waits for the one under way.
            login->m_bIsLogin = false;
            login->click(returning_button);
            ASSERT_TRUE(settle_until([&] { return login->m_bIsLogin; }));
        }
        advance_seconds(retry - 0.3);
        settle_until([&] { return failed_uploads() > failed; }, kBriefly);
        EXPECT_EQ(failed_uploads(), failed) << "an attempt before its time, or a second upload beside it";
        advance_seconds(0.3);
        ASSERT_TRUE(settle_until([&] { return failed_uploads() > failed; }));
        EXPECT_EQ(failed_uploads(), failed + 1);
    }
    EXPECT_EQ(log().count(engine::LogKind::Error, "no answer after 5 attempts"), 1u);
    advance_seconds(60);
    settle_until([&] { return failed_uploads() > 5; }, kBriefly);
    EXPECT_EQ(failed_uploads(), 5u);
    EXPECT_TRUE(engine::prefs().has_key(Login_Validate::kLocalSaveKey)) << "the save is kept";
}

}  // namespace
