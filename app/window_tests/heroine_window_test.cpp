// The heroine in her room in the window, as a player sees her: standing on the rug in her own outfit,
// then in the summer dress the shop's item use sends her. Runs on a virtual display of its own and
// skips where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "core/game_player.h"
#include "engine/anim/animation.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/unit.h"

namespace {

class HeroineWindowTest : public GameWindowTest {
  protected:
    // The screen rectangle (pixels, top row first) of a renderer's box as the main camera sees it.
    struct Box {
        int x0, y0, x1, y1;
    };
    Box on_screen(const engine::Renderer& r, const engine::Image& shot) {
        const auto* camera = find("camera_root/Main Camera/Camera")->get_component<engine::Camera>();
        const engine::Bounds b = r.bounds();
        Box box{shot.width(), shot.height(), 0, 0};
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vec3 p{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                                 corner & 4 ? b.max.z : b.min.z};
            const engine::Vec2 s =
                engine::testing::screen_to_capture(shot, engine::Vec2(camera->world_to_screen_point(p)));
            box.x0 = std::min(box.x0, int(s.x));
            box.x1 = std::max(box.x1, int(s.x));
            box.y0 = std::min(box.y0, shot.height() - 1 - int(s.y));
            box.y1 = std::max(box.y1, shot.height() - 1 - int(s.y));
        }
        box.x0 = std::max(box.x0, 0);
        box.y0 = std::max(box.y0, 0);
        box.x1 = std::min(box.x1, shot.width() - 1);
        box.y1 = std::min(box.y1, shot.height() - 1);
        return box;
    }
    static int pixels_changed(const engine::Image& a, const engine::Image& b, const Box& box) {
        int changed = 0;
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1; ++x)
                changed += !engine::testing::near(a.get_pixel(x, y), b.get_pixel(x, y), 24);
        return changed;
    }
    unit* heroine() {
        unit* girl = unit::heroine();
        EXPECT_NE(girl, nullptr);
        return girl;
    }
};

TEST_F(HeroineWindowTest, SheStandsInHerRoomInHerOwnOutfitAndChangesIntoTheSummerDress) {
    open_scene("roomyj");
    set_aside_heroine_choice();
    frames(60);
    unit* girl = heroine();
    ASSERT_NE(girl, nullptr);
    ASSERT_EQ(girl->m_parts.size(), 2u);
    EXPECT_EQ(girl->m_play_anim, "girl01_stand01");
    const engine::Image everyday = engine::capture_screen();
    const auto* dress = girl->m_parts[0].obj->get_component<engine::SkinnedMeshRenderer>();
    const Box body = on_screen(*dress, everyday);
    // She is in the middle of the picture and a good part of its height.
    EXPECT_LT(body.x0, everyday.width() / 2);
    EXPECT_GT(body.x1, everyday.width() / 2);
    EXPECT_GT(body.y1 - body.y0, everyday.height() / 4);
    engine::testing::expect_close_to_reference(everyday, "app/window_tests/heroine_reference.png");

    play("post item_part r:1000011\n", 30);
    ASSERT_EQ(girl->m_parts.back().type, "body");
    const engine::Image summer = engine::capture_screen();
    // The new dress is drawn where the old one was, and down to her ankles.
    const auto* long_dress = girl->m_parts.back().obj->get_component<engine::SkinnedMeshRenderer>();
    const Box skirt = on_screen(*long_dress, summer);
    EXPECT_GT(skirt.y1, body.y1 + 10);
    const int area = (body.x1 - body.x0 + 1) * (body.y1 - body.y0 + 1);
    EXPECT_GT(pixels_changed(everyday, summer, body), area / 5);
    engine::testing::expect_close_to_reference(summer, "app/window_tests/heroine_summer_reference.png");
}

// The player chose the chestnut bob; her day dresses her in her own everyday outfit for studying and
// keeps that hair, where it used to put her long black hair back on.
TEST_F(HeroineWindowTest, HerChosenChestnutHairStaysInHerDailyOutfit) {
    clock().set_local(engine::DateTime::make(2026, 3, 14, 10, 0, 0));
    returning_player();
    game_player& player = game_player::_instance();
    player.set_item_num(30021, 1);
    player.set_value_int("sz_3", 30021, true);
    open_scene("roomyj");
    // The day starts half a second in; her activity dresses her a second and then 0.8 s later.
    advance_seconds(4, 0.1f);
    frames(30);
    unit* girl = heroine();
    ASSERT_NE(girl, nullptr);
    std::vector<std::string> shown;
    for (const auto& hair : girl->m_hairs)
        if (hair && hair->active_self()) shown.push_back(hair->name());
    EXPECT_EQ(shown, std::vector<std::string>{"hair21"});
    EXPECT_EQ(player.get_value_int("sz_3"), 30021);
    EXPECT_EQ(player.get_value_int("sz_1"), 1000009) << "her everyday dress";
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/heroine_chestnut_reference.png");
}

}  // namespace

// Her long hair hangs on spring-bone chains: when she turns, the locks in front of her shoulders and the
// strands down her back swing behind the turn, then settle where they hung.
TEST_F(HeroineWindowTest, HerLongHairSwingsWhenSheTurnsAndSettlesAgain) {
    open_scene("roomyj");
    set_aside_heroine_choice();
    frames(60);
    unit* girl = heroine();
    ASSERT_NE(girl, nullptr);
    engine::SceneObject& her = girl->object();
    engine::SceneObject* head = her.find_descendant("Bip01 Head");
    ASSERT_NE(head, nullptr);
    const std::vector<const char*> tips = {"hair13_L_4", "hair13_R_4", "hair13_B_4"};
    auto offsets = [&] {
        std::vector<engine::Vec3> out;
        for (const char* tip : tips) {
            engine::SceneObject* t = her.find_descendant(tip);
            EXPECT_NE(t, nullptr) << tip;
            out.push_back(t ? head->transform().inverse_transform_point(t->transform().position())
                            : engine::Vec3(0));
        }
        return out;
    };
    const std::vector<engine::Vec3> hanging = offsets();
    // A quick quarter turn, as when she turns round to the player.
    const engine::Quat facing = her.transform().rotation();
    for (int i = 1; i <= 8; ++i) {
        her.transform().set_rotation(facing * engine::angle_axis(-60.0f * float(i) / 8, engine::vec3_up));
        frames(1);
    }
    const engine::Image turning = engine::capture_screen();
    float swing = 0;
    const std::vector<engine::Vec3> swung = offsets();
    for (std::size_t i = 0; i < tips.size(); ++i)
        swing = std::max(swing, engine::distance(swung[i], hanging[i]));
    EXPECT_GT(swing, 0.02f) << "the hair swings behind the turn";
    engine::testing::expect_close_to_reference(turning, "app/window_tests/heroine_hair_swing_reference.png");
    frames(120);
    const std::vector<engine::Vec3> settled = offsets();
    // Her idle sways her head a little, so the hair settles near where it hung, well within the swing.
    for (std::size_t i = 0; i < tips.size(); ++i)
        EXPECT_LT(engine::distance(settled[i], hanging[i]), std::min(0.03f, swing / 2))
            << tips[i] << " settles";
}
