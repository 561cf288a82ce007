// The room's AR view where the device can place her (here the host's AR session says yes): the
// placing spot and its hints, placing her upright facing the device camera with the light beside
// her, the light editor's sliders driving the light and its labels, the light-direction buttons lit
// one at a time; and the head-mounted view that the VR button opens and its leave button closes.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/device/device.h"
#include "engine/host/host.h"
#include "engine/physics/physics_components.h"
#include "engine/render/lighting.h"
#include "engine/render/render_components.h"
#include "engine/scene/transform.h"
#include "engine/ui/progress_bar.h"
#include "room_ui/Settings_Manager.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/room_scene_test.h"
#include "room_ui/show_mode.h"

namespace room_ui::testing {
namespace {

constexpr const char* kDisplay = "ui_root/settings/display/";
constexpr const char* kEditor = "ui_root/settings/display/light_editor/";

// Each test starts with the settings open and AR mode already chosen, but with her not yet placed.
// A test that needs her in the scene presses init_pos itself first.
class ARView : public RoomSceneTest {
  protected:
    // The platform and the host's AR class are set before the mode button is pressed, so that the
    // press finds a device able to run AR.
    void SetUp() override {
        // The AR view's lights, and the head-mounted view's button box.
        engine::register_render_components();
        engine::register_physics_components();
        RoomSceneTest::SetUp();
        engine::device().set_platform(engine::Platform::IPhonePlayer);
        engine::host().register_class(kArSessionClass).on_static("isSupported", [](const engine::HostArgs&) {
            return engine::HostValue(true);
        });
        Settings_Manager::_instance->OpenSettings(TrainMainPage::_instance->m_gui.get());
        step();
        press(std::string(kDisplay) + "mode/AR");
        step(12);  // the normal camera goes 0.1 s later
    }
    // The host class and the platform are held by process-wide objects, so they are put back here.
    // Otherwise the next fixture would start as an iPhone with AR support.
    void TearDown() override {
        engine::host().unregister_class(kArSessionClass);
        engine::device().set_platform(engine::Platform::Android);
        RoomSceneTest::TearDown();
    }
    // The name must be a child of ar_light that carries a Light, such as "key". The lookup is
    // dereferenced unchecked, so a wrong name crashes the test instead of failing an expectation.
    static engine::Light& light(const char* name) {
        return *find_any(std::string("ar_view/ar_light/") + name)->get_component<engine::Light>();
    }
    // A row is named by what it edits, such as "r" or "x", and its slider sits on the row's
    // "value" child.
    static engine::UISlider& slider(const char* row) {
        return *find_any(std::string(kEditor) + "edit/" + row + "/value")->get_component<engine::UISlider>();
    }
};

TEST_F(ARView, SheIsPlacedOnTheFoundSpotUprightFacingTheDeviceCameraWithTheLightBesideHer) {
    EXPECT_TRUE(show_mode::_instance->m_bIsArMode());
    EXPECT_TRUE(shown("ar_view/CameraParent/Main Camera"));
    EXPECT_FALSE(shown("camera_root"));
    EXPECT_FALSE(shown("heroine_stage")) << "she waits to be placed";
    EXPECT_FALSE(shown("ui_root/settings/panel"));
    EXPECT_TRUE(shown("ar_view/surface/spot"));
    // This machine's floor is found at once: the hint says so and offers the placing button.
    EXPECT_FALSE(shown(std::string(kDisplay) + "ar_restart/looking"));
    EXPECT_TRUE(shown(std::string(kDisplay) + "ar_restart/found/init_pos"));

    press(std::string(kDisplay) + "ar_restart/found/init_pos");
    engine::Transform& her = find_any("heroine_stage")->transform();
    EXPECT_TRUE(shown("heroine_stage"));
    EXPECT_FALSE(shown("ar_view/surface/spot"));
    EXPECT_TRUE(shown(std::string(kDisplay) + "ar_set"));
    EXPECT_TRUE(shown("ui_root/settings/panel")) << "the screen the AR view hid";
    const engine::Vec3 spot = find_any("ar_view/surface/spot")->transform().position();
    // Only the ground position is compared; her height over the spot is left open.
    EXPECT_NEAR(her.position().x, spot.x, 1e-4f);
    EXPECT_NEAR(her.position().z, spot.z, 1e-4f);
    const engine::Vec3 turn = her.local_euler_angles();
    // Adding a full turn before taking the remainder makes -360, 0 and 360 all read as 0, so any
    // of these spellings of upright passes.
    EXPECT_NEAR(std::fmod(turn.x + 360.0f, 360.0f), 0, 1e-3f);
    EXPECT_NEAR(std::fmod(turn.z + 360.0f, 360.0f), 0, 1e-3f);
    // The device camera stands straight ahead of her.
    const engine::Vec3 to_camera =
        find_any("ar_view/CameraParent/Main Camera")->transform().position() - her.position();
    // Yaw is measured from +z towards +x, hence atan2(x, z): a camera offset of (1, 0, 1) gives
    // 45. The factor turns radians into degrees.
    const float facing = std::atan2(to_camera.x, to_camera.z) * 57.29578f;
    // std::remainder gives the shortest difference, within -180 to 180, so yaws of 359.95 and 0
    // count as 0.05 apart and not as nearly a full turn.
    EXPECT_NEAR(std::remainder(turn.y - facing, 360.0f), 0, 0.1f);
    const float light_yaw = find_any("ar_view/ar_light")->transform().local_euler_angles().y;
    // The light group is yawed 135 degrees on from her. With her at 300 the light reads 75, and 75
    // - 300 - 135 = -360, which reduces to 0.
    EXPECT_NEAR(std::remainder(light_yaw - turn.y - 135, 360.0f), 0, 0.1f);
}

TEST_F(ARView, TheLightEditorsSlidersDriveTheLightAndItsLabelsSayTheValues) {
    press(std::string(kDisplay) + "ar_restart/found/init_pos");
    // Kept from before the editor opens, to compare with the colour after it has run for a frame.
    const engine::Color before = light("key").color;
    press(std::string(kDisplay) + "ar_set/open_ar_light");
    EXPECT_TRUE(shown(std::string(kEditor) + "edit"));
    EXPECT_FALSE(shown("ui_root/settings/panel"));
    EXPECT_FALSE(shown(std::string(kDisplay) + "ar_set"));
    // The editor gets a frame while open. Sliders that had not first taken the light's values
    // would have written their own over it by now.
    step();
    EXPECT_EQ(light("key").color, before) << "opening it takes the light's own values";
    // The x slider covers 0 to 80 degrees of pitch, so the light's initial 45 degrees stands at 45
    // / 80 = 0.5625.
    EXPECT_NEAR(slider("x").value(), 45.0f / 80, 1e-3f);

    slider("r").set_value(0.5f);
    slider("x").set_value(0.25f);
    slider("y").set_value(0.5f);
    // The new slider values are checked on the light and the labels after a frame has passed.
    step();
    // 0.5 * 255 is 127.5 and the label says 127: the fraction is cut off, not rounded. The light
    // itself keeps the exact 0.5.
    EXPECT_EQ(text(std::string(kEditor) + "edit/r/name"), "R:127");
    EXPECT_FLOAT_EQ(light("key").color.r, 0.5f);
    // The angle labels show degrees with one decimal: 0.25 of 80 is 20.0 for x, and 0.5 of a full
    // turn is 180.0 for y.
    EXPECT_EQ(text(std::string(kEditor) + "edit/x/name"), "X:20.0");
    EXPECT_EQ(text(std::string(kEditor) + "edit/y/name"), "Y:180.0");
    const engine::Vec3 turn = find_any("ar_view/ar_light/key")->transform().local_euler_angles();
    EXPECT_NEAR(turn.x, 20, 1e-3f);
    // Compared as a remainder because a half turn may be read back as 180 or as -180.
    EXPECT_NEAR(std::remainder(turn.y - 180, 360.0f), 0, 1e-3f);

    // Closing the editor has to bring back both things that opening it hid, the settings panel and
    // the ar_set buttons.
    press(std::string(kEditor) + "close_ar_light");
    EXPECT_FALSE(shown(std::string(kEditor) + "edit"));
    EXPECT_TRUE(shown("ui_root/settings/panel"));
    EXPECT_TRUE(shown(std::string(kDisplay) + "ar_set"));
}

TEST_F(ARView, OneLightDirectionIsLitAtATime) {
    press(std::string(kDisplay) + "ar_restart/found/init_pos");
    press(std::string(kDisplay) + "ar_set/open_ar_light");
    // Pairs the light's own visibility with that of the mark on its button. Comparing both at once
    // catches a button that looks lit while its light is off, or the reverse.
    const auto lit = [](const char* side) {
        return std::make_pair(shown(std::string("ar_view/ar_light/") + side),
                              shown(std::string(kEditor) + "side/" + side + "/Light"));
    };
    // The back light is on from the start, before any side button has been pressed.
    EXPECT_EQ(lit("back"), std::make_pair(true, true)) << "each button marks its light as it shows";
    EXPECT_EQ(lit("left"), std::make_pair(false, false));
    press(std::string(kEditor) + "side/left");
    step();  // the message reaches every button
    EXPECT_EQ(lit("left"), std::make_pair(true, true));
    EXPECT_EQ(lit("back"), std::make_pair(false, false));
    EXPECT_EQ(lit("right"), std::make_pair(false, false));
}

TEST_F(ARView, TheVRButtonOpensTheHeadMountedViewAndItsLeaveButtonClosesIt) {
    // The fixture leaves the room in AR mode, so the normal mode is chosen first and the VR view
    // is opened from there.
    press(std::string(kDisplay) + "mode/DEF");
    EXPECT_FALSE(show_mode::_instance->m_bIsArMode());
    press(std::string(kDisplay) + "mode/VR");
    EXPECT_TRUE(shown("vr_view/view"));
    EXPECT_TRUE(shown("ui_root/vr_screen/hint"));
    EXPECT_FALSE(shown("ui_root/settings/panel")) << "the settings close to the room";
    EXPECT_TRUE(TrainMainPage::_instance->m_gui->active_self());
    // This button belongs to the vr_view tree and not to the screens under ui_root; it is clicked
    // through its own component.
    find_any("vr_view/view/leave")->get_component<engine::UIButton>()->click();
    step();
    EXPECT_FALSE(shown("vr_view/view"));
    EXPECT_FALSE(shown("ui_root/vr_screen"));
    // The settings are closed by now, so the marks are read by their own active flag, which a
    // hidden parent does not change.
    EXPECT_TRUE(find_any(std::string(kDisplay) + "mode/DEF/select")->active_self());
    EXPECT_FALSE(find_any(std::string(kDisplay) + "mode/VR/select")->active_self());
}

}  // namespace
}  // namespace room_ui::testing
