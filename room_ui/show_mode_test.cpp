// The display modes on the settings panel: AR refused on Android with its notice and on a device
// without AR with the language text, DEF marked again either way; leaving AR shows again what it hid,
// also when she was never placed; the settings counter shows the mode panel only while exactly one
// panel wants it; the settings panel closes back to the room screen.

#include <gtest/gtest.h>

#include "core/core_neighbours.h"
#include "engine/device/device.h"
#include "room_ui/Settings_Manager.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/room_scene_test.h"
#include "room_ui/show_mode.h"

namespace room_ui::testing {
namespace {

class DisplayModes : public RoomSceneTest {
  protected:
    void SetUp() override {
        RoomSceneTest::SetUp();
        Settings_Manager::_instance->OpenSettings(TrainMainPage::_instance->m_gui.get());
        step();
    }
    void TearDown() override {
        engine::device().set_platform(engine::Platform::Android);
        RoomSceneTest::TearDown();
    }
    static constexpr const char* kMode = "ui_root/settings/display/mode/";
    // The button's own mark, whether the panel shows now or not (VR closes the settings to the room).
    static bool marked(const char* button) {
        const engine::SceneObject* select = find_any(std::string(kMode) + button + "/select");
        return select && select->active_self();
    }
    void press_mode(const char* button) { press(std::string(kMode) + button); }
    std::string prompt() { return text("ui_root/prompt/speak_text/Label"); }
};

TEST_F(DisplayModes, ARIsRefusedWithItsNoticeAndDEFIsMarkedAgain) {
    struct refusal {
        engine::Platform platform;
        const char* notice;
    };
    for (const refusal& r : {refusal{engine::Platform::Android, show_mode::kAndroidNotice},
                             refusal{engine::Platform::IPhonePlayer, "这台设备不支持AR模式"}}) {
        SCOPED_TRACE(r.notice);
        engine::device().set_platform(r.platform);
        press_mode("VR");
        EXPECT_TRUE(marked("VR"));
        EXPECT_FALSE(marked("DEF"));
        press_mode("AR");
        step();
        EXPECT_EQ(prompt(), r.notice);
        EXPECT_TRUE(marked("DEF"));
        EXPECT_FALSE(marked("AR"));
        EXPECT_FALSE(show_mode::_instance->m_bIsArMode());
        EXPECT_TRUE(shown("heroine_stage"));
    }
}

TEST_F(DisplayModes, DEFBeforeSheIsPlacedShowsEverythingTheARViewHid) {
    show_mode* mode = show_mode::_instance.get();
    press_mode("DEF");
    // The AR view entered as its own restart button does, then left before any placing.
    engine::SceneObject& ar = make_object("ar");
    mode->click(&ar);
    EXPECT_TRUE(mode->m_bIsArMode());
    EXPECT_FALSE(shown("heroine_stage"));
    EXPECT_FALSE(shown("ui_root/settings/display/mode"));
    EXPECT_FALSE(shown("skybox_root"));
    step(12);
    EXPECT_FALSE(shown("camera_root")) << "the normal camera goes 0.1 s later";
    press_mode("DEF");
    EXPECT_FALSE(mode->m_bIsArMode());
    for (const char* back : {"heroine_stage", "skybox_root", "camera_root", "ui_root/settings/display/mode"})
        EXPECT_TRUE(shown(back)) << back;
}

TEST_F(DisplayModes, TheModePanelShowsWhileExactlyOnePanelWantsIt) {
    ArManager* counter = ArManager::_instance.get();
    ASSERT_NE(counter, nullptr);
    engine::SceneObject* panel = counter->m_mode.get();
    EXPECT_EQ(counter->m_arSettingIsShow, 1) << "the settings panel wants it";
    counter->hideArSetting();
    counter->hideArSetting();
    step();
    EXPECT_EQ(counter->m_arSettingIsShow, -1) << "no bound below";
    EXPECT_FALSE(panel->active_self());
    counter->showArSetting();
    EXPECT_TRUE(panel->active_self()) << "shown at once";
    step();
    counter->hideArSetting();  // the check at the frame's end finds -1, not 1
    step();
    EXPECT_FALSE(panel->active_self());
}

TEST_F(DisplayModes, TheSettingsCloseBackToTheRoomScreenAndTheLoginSaysItIsNotOpenYet) {
    EXPECT_FALSE(TrainMainPage::_instance->m_gui->active_self());
    press("ui_root/settings/panel/load_data");
    step();
    EXPECT_TRUE(shown("ui_root/settings/panel")) << "no login panel in this room yet";
    press("ui_root/settings/panel/close_seting");
    EXPECT_FALSE(shown("ui_root/settings/panel"));
    EXPECT_TRUE(TrainMainPage::_instance->m_gui->active_self());
}

// The loader's login screen as the room reaches it: opened with what to do once the player goes on.
struct LoginScreenStandIn : core_login_screen {
    int opened = 0;
    std::function<void()> then;
    void open_login(std::function<void()> next) override {
        ++opened;
        then = std::move(next);
    }
};

TEST_F(DisplayModes, TheAccountButtonOpensTheLoginScreenAndLeavingItBringsTheSettingsBack) {
    static LoginScreenStandIn login;
    login = {};
    const neighbour_link<core_login_screen>::test_plug plugged(core_neighbours::login_screen,
                                                               []() -> core_login_screen* { return &login; });
    press("ui_root/settings/panel/load_data");
    EXPECT_EQ(login.opened, 1);
    EXPECT_FALSE(shown("ui_root/settings/panel")) << "the login screen shows alone";
    EXPECT_FALSE(TrainMainPage::_instance->m_gui->active_self());
    step();
    ASSERT_TRUE(login.then);
    login.then();  // played on as a guest, or signed in
    step();
    EXPECT_TRUE(shown("ui_root/settings/panel"));
    EXPECT_TRUE(shown("ui_root/settings/display/mode")) << "the display modes come back with it";
    EXPECT_EQ(ArManager::_instance->m_arSettingIsShow, 1);
    press("ui_root/settings/panel/close_seting");
    EXPECT_TRUE(TrainMainPage::_instance->m_gui->active_self()) << "and close back to the room screen";
}

}  // namespace
}  // namespace room_ui::testing
