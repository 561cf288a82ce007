#include "services/Login_Validate.h"

#include <gtest/gtest.h>

#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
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
