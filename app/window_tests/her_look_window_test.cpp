// Her look in the window, the same wherever she is: each heroine comes to the room as her card on the
// heroine choice shows her, in a window of 1280 x 720 and of 1920 x 1080 (the interface laid out as on
// a phone, drawn at the window's pixels), and the hair she wears in the room is the hair of the
// dress-up scene and of its face editor. Runs on a virtual display of its own and skips where Xvfb
// cannot start.

#include <string>

#include "app/window_tests/game_window_test.h"
#include "core/game_player.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/unit.h"

namespace {

struct Heroine {
    const char* card;      // her card's object on the heroine choice
    const char* role;      // the role name the choice stores
    const char* hair;      // the hair object she shows
    engine::Rgba8 colour;  // the colour her hair is made in
};

const Heroine kMirel{"Mirel", "Mirel", "hair13", {0x22, 0x1f, 0x2b, 255}};
const Heroine kVarra{"varra", "Varra", "varra_hair", {0xa8, 0x60, 0x3c, 255}};

class HerLookWindowTest : public GameWindowTest {
  protected:
    static unit& heroine() {
        unit* girl = unit::heroine();
        EXPECT_NE(girl, nullptr);
        return *girl;
    }
    // The hair objects she shows, by name, and the colour of the first one's material.
    static std::string shown_hair(engine::Rgba8* colour = nullptr) {
        std::string names;
        for (const auto& hair : heroine().m_hairs) {
            if (!hair || !hair->active_in_hierarchy()) continue;
            names += (names.empty() ? "" : " ") + hair->name();
            const auto* r = hair->get_component<engine::Renderer>();
            if (colour && r && r->shared_material())
                *colour = engine::to_rgba8(r->shared_material()->color());
        }
        return names;
    }
    // The capture's mean colour over a little square on her crown, as the scene's main camera sees it.
    static engine::Rgba8 crown(const engine::Image& shot) {
        engine::SceneObject* top = heroine().get_bone("Bip01 HeadNub");
        EXPECT_NE(top, nullptr);
        const engine::Camera* camera = engine::Camera::main();
        EXPECT_NE(camera, nullptr);
        if (!top || !camera) return {};
        const engine::Vec3 at = top->transform().position() + engine::Vec3(0, -0.03f, 0);
        const engine::Vec2 px =
            engine::testing::screen_to_capture(shot, engine::Vec2(camera->world_to_screen_point(at)));
        const int half = std::max(2, shot.height() / 240);
        int r = 0, g = 0, b = 0, n = 0;
        for (int y = -half; y <= half; ++y)
            for (int x = -half; x <= half; ++x) {
                const engine::Rgba8 c = shot.get_pixel(int(px.x) + x, shot.height() - 1 - int(px.y) + y);
                r += c.r, g += c.g, b += c.b, ++n;
            }
        return {std::uint8_t(r / n), std::uint8_t(g / n), std::uint8_t(b / n), 255};
    }
    // Lit hair keeps the hue it is made in: black stays dark and grey, chestnut stays red-brown.
    static void expect_hair_drawn(const engine::Image& shot, const Heroine& who) {
        const engine::Rgba8 c = crown(shot);
        SCOPED_TRACE(testing::Message()
                     << who.role << " crown " << int(c.r) << "," << int(c.g) << "," << int(c.b));
        if (who.colour.r < 0x40) {
            EXPECT_LT(std::max({c.r, c.g, c.b}), 110);
            EXPECT_LT(std::abs(int(c.b) - int(c.r)), 40);
        } else {
            EXPECT_GT(int(c.r), int(c.b) + 30);
            EXPECT_GT(int(c.r), int(c.g) + 10);
        }
    }
    void comes_to_the_room(const Heroine& who, int width, int height, const std::string& reference) {
        resize_window(width, height);
        open_scene("roomyj");
        frames(40);
        engine::SceneObject* card = find(std::string("ui_root/role_select(Clone)/") + who.card);
        ASSERT_NE(card, nullptr);
        click_at_ui(engine::to_ui_space(*card, engine::Vec3(0.0f)));
        frames(60);
        EXPECT_EQ(game_player::_instance().role_name, who.role);
        EXPECT_EQ(engine::device().drawn_width(), width);
        EXPECT_EQ(engine::device().screen_width(), 640);  // laid out as on a phone
        engine::Rgba8 colour{};
        EXPECT_EQ(shown_hair(&colour), who.hair);
        EXPECT_EQ(colour, who.colour);
        const engine::Image shot = engine::capture_screen();
        ASSERT_EQ(shot.width(), width);
        expect_hair_drawn(shot, who);
        engine::testing::expect_close_to_reference(shot, reference);
    }
    // A returning player of this heroine: the room, then the dress-up scene and its face editor.
    void keeps_her_hair(const Heroine& who, const std::string& dress_reference,
                        const std::string& editor_reference) {
        returning_player();
        game_player::_instance().role_name = who.role;
        open_scene("roomyj");
        frames(150);
        engine::Rgba8 in_room{};
        EXPECT_EQ(shown_hair(&in_room), who.hair);
        expect_hair_drawn(engine::capture_screen(), who);

        play("click ui_root/room_screen/gui/BottomRight/bt_Dress\n", 60);
        ASSERT_NE(find("ui_root/makeup/gui"), nullptr);
        engine::Rgba8 dressing{};
        EXPECT_EQ(shown_hair(&dressing), who.hair);
        EXPECT_EQ(dressing, in_room);
        const engine::Image dress = engine::capture_screen();
        expect_hair_drawn(dress, who);
        engine::testing::expect_close_to_reference(dress, dress_reference);

        play("click ui_root/makeup/gui/right/bt_cosmetic\nwait 0.3\nclick ui_root/edit_roles/select/yj\n",
             40);
        engine::Rgba8 editing{};
        EXPECT_EQ(shown_hair(&editing), who.hair);
        EXPECT_EQ(editing, in_room);
        // The editor's slider panel lies over her crown here, so her hair is judged by its material.
        const engine::Image editor = engine::capture_screen();
        engine::testing::expect_close_to_reference(editor, editor_reference);
    }
};

TEST_F(HerLookWindowTest, MirelComesToTheRoomAsHerCardShowsAt1280By720) {
    comes_to_the_room(kMirel, 1280, 720, "app/window_tests/look_mirel_720_reference.png");
}

TEST_F(HerLookWindowTest, MirelComesToTheRoomAsHerCardShowsAt1920By1080) {
    comes_to_the_room(kMirel, 1920, 1080, "app/window_tests/look_mirel_1080_reference.png");
}

TEST_F(HerLookWindowTest, VarraComesToTheRoomAsHerCardShowsAt1280By720) {
    comes_to_the_room(kVarra, 1280, 720, "app/window_tests/look_varra_720_reference.png");
}

TEST_F(HerLookWindowTest, VarraComesToTheRoomAsHerCardShowsAt1920By1080) {
    comes_to_the_room(kVarra, 1920, 1080, "app/window_tests/look_varra_1080_reference.png");
}

TEST_F(HerLookWindowTest, MirelsHairIsTheSameInTheRoomTheDressUpSceneAndTheFaceEditor) {
    keeps_her_hair(kMirel, "app/window_tests/look_mirel_dress_up_reference.png",
                   "app/window_tests/look_mirel_face_editor_reference.png");
}

TEST_F(HerLookWindowTest, VarrasHairIsTheSameInTheRoomTheDressUpSceneAndTheFaceEditor) {
    keeps_her_hair(kVarra, "app/window_tests/look_varra_dress_up_reference.png",
                   "app/window_tests/look_varra_face_editor_reference.png");
}

}  // namespace
