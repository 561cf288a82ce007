// The real game in the window: the login screen of the loader as a first start (in Chinese) and a
// returning player (in English) see it, and the picture a new account leaves in the writable folder,
// its password masked, made against a local server of the test's own.

#include <filesystem>
#include <string>

#include "app/window_tests/game_window_test.h"
#include "core/game_data.h"
#include "devserver/dev_server.h"
#include "engine/device/device.h"
#include "engine/files/file_io.h"
#include "engine/image/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_root.h"
#include "services/order_signature.h"

namespace {

using LoginWindowTest = GameWindowTest;

// Both panels sit under the same login screen. These tests reach the first with no stored account
// and the second with user_account set in the preferences.
constexpr const char* kSignUp = "GameLoad/login/screen/login_gui_ex";
constexpr const char* kReturning = "GameLoad/login/screen/login_gui";

// Returns a new string, so a c_str() taken from it lasts only to the end of the full expression,
// long enough for the expect_text calls below.
std::string at(const char* panel, const char* part) {
    return std::string(panel) + "/" + part;
}

// The capture's pixels inside UI bounds painted white.
void blank(engine::Image& image, const engine::UIBounds& bounds) {
    // UI bounds become screen pixels, whose rows count up from the bottom, while the image stores
    // its top row first; hence the flip when a pixel is set.
    const engine::Vec2 lo = engine::UIRoot::ui_to_screen(bounds.min),
                       hi = engine::UIRoot::ui_to_screen(bounds.max);
    // Fractions are dropped and the upper edges left out: y from 10.6 to 20.2 covers screen rows
    // 10 to 19, which in an image 720 high are rows 709 down to 700.
    for (int y = int(lo.y); y < int(hi.y); ++y)
        for (int x = int(lo.x); x < int(hi.x); ++x)
            image.set_pixel(x, image.height() - 1 - y, {255, 255, 255, 255});
}

TEST_F(LoginWindowTest, AFirstStartProposesAnAccountOnTheSignUpPanel) {
    // The language is chosen before the scene opens, so the loader starts up with it.
    engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
    open_scene("AndroidStart");
    play("wait 1\nclick GameLoad/advert_panel/close_advert\nwait 0.5\n", 60);
    const engine::Image shot = engine::capture_screen();

    engine::SceneObject* panel = find(kSignUp);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->active_in_hierarchy());
    for (const char* part : {"title", "name_bar/name", "pass_bar/name", "name_bar/input/Label",
                             "pass_bar/input/Label", "bt_login/Label", "guest/Label"})
        expect_text(shot, at(kSignUp, part).c_str());
    expect_text(shot, "GameLoad/login/screen/log");
    // The label is compared, not the input's value, so this checks the masked form the player
    // sees.
    EXPECT_EQ(find(at(kSignUp, "pass_bar/input/Label"))->get_component<engine::UILabel>()->text(), "******");
    // Only the length can be checked, since the proposed name differs from run to run.
    EXPECT_EQ(find(at(kSignUp, "name_bar/input"))->get_component<engine::UIInput>()->value().size(), 8u);

    // The proposal is random: its two fields are left out of the comparison by blanking them alike.
    engine::Image stable = shot;
    // The text checks above used the untouched capture; only the copy is painted, over the whole
    // box of each field's sprite.
    for (const char* field : {"name_bar/input", "pass_bar/input"}) {
        blank(stable, find(at(kSignUp, field))->get_component<engine::UISprite>()->ui_bounds());
    }
    engine::testing::expect_close_to_reference(stable, "app/window_tests/login_sign_up_reference.png");
}

TEST_F(LoginWindowTest, AReturningPlayerSeesTheStoredAccount) {
    engine::device().set_language(engine::SystemLanguage::English);
    (void)game_player::_instance();
    // Stored only after the player record exists, because making a new record wipes the store and
    // would take this account with it.
    engine::prefs().set_string("user_account", "tester01");
    open_scene("AndroidStart");
    play("wait 1\nclick GameLoad/advert_panel/close_advert\nwait 0.5\n", 60);
    const engine::Image shot = engine::capture_screen();

    for (const char* part : {"title", "account", "bt_login/Label", "change/Label", "guest/Label"})
        expect_text(shot, at(kReturning, part).c_str());
    EXPECT_EQ(find(at(kReturning, "account"))->get_component<engine::UILabel>()->text(), "tester01");
    engine::testing::expect_close_to_reference(shot, "app/window_tests/login_returning_reference.png");
}

// Runs the whole sign-up: replace the proposed name and password, answer the question about the
// unknown name, then read back the picture saved on disk.
TEST_F(LoginWindowTest, ANewAccountLeavesAPictureOfItsPanelWithThePasswordMasked) {
    // Keeps requests to the loopback address from going through a proxy set in the environment;
    // the final 1 overwrites an existing value.
    setenv("no_proxy", "127.0.0.1", 1);
    devserver::DevServer server;
    const order_signer key = *order_signer::generate();
    // The server signs with this key and the game is given its public half below, so the two must
    // come from the same pair.
    server.set_signing_key(key);
    // Port 0 lets the system pick a free port, so the number can be read only after binding.
    ASSERT_TRUE(server.bind(0));
    server.start();
    engine::device().set_language(engine::SystemLanguage::English);
    game_data& data = game_data::_instance();
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
    // The addresses and the key are set before the scene opens, so the loader's requests go to the
    // test's server.
    data.m_server_load_url = base + "/load";
    data.m_server_new_url = base + "/regsiter";
    data.m_server_save_url = base + "/save";
    data.m_sign_public_key = key.public_key();

    open_scene("AndroidStart");
    // A name of her own, which the server does not know: asked before it becomes an account.
    play(std::string("wait 1\nclick GameLoad/advert_panel/close_advert\nwait 0.5\n") + "clear " +
             at(kSignUp, "name_bar/input") + "\ntype " + at(kSignUp, "name_bar/input") + " tester01\nclear " +
             at(kSignUp, "pass_bar/input") + "\ntype " + at(kSignUp, "pass_bar/input") + " secret77\nclick " +
             at(kSignUp, "bt_login") + "\nwait for GameLoad/login/screen/confirm 20\nwait 0.3\n",
         150);
    const engine::Image question = engine::capture_screen();
    for (const char* part : {"text", "yes/Label", "no/Label"})
        expect_text(question, (std::string("GameLoad/login/screen/confirm/") + part).c_str());
    engine::testing::expect_close_to_reference(question, "app/window_tests/login_confirm_reference.png");

    // The script waits for the login screen to go before the server is stopped, so the sign-up can
    // still get its replies.
    play("click GameLoad/login/screen/confirm/yes\nwait while GameLoad/login/screen 20\nwait 0.2\n", 150);
    server.stop();

    // Stays empty when no file name begins with the prefix, which the assertion below reports.
    std::optional<std::filesystem::path> picture;
    for (const auto& entry : std::filesystem::directory_iterator(writable()))
        if (entry.path().filename().string().starts_with("accountInfo")) picture = entry.path();
    ASSERT_TRUE(picture) << "no account picture in the writable folder";
    const auto bytes = engine::read_file_bytes(*picture);
    ASSERT_TRUE(bytes);
    const auto image = engine::decode_png(*bytes);
    ASSERT_TRUE(image);
    // Looks for the password as plain bytes in the file, such as in uncompressed metadata. Drawn
    // letters would not be found this way, so the picture comparison covers those.
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()).find("secret77"), std::string::npos);
    engine::testing::expect_close_to_reference(*image,
                                               "app/window_tests/login_account_picture_reference.png");
}

}  // namespace
