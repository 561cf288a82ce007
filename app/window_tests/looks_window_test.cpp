// The look editors in the window, as a player sees them: the makeup page over the heroine, the face
// editor whose slider reshapes her face at once, the photo button whose PNG shows what the screen
// shows, and the shops the page opens: the makeup strip along the bottom under her, its pupils bought
// and worn from a card, and the wardrobe. Runs on a virtual display of its own and skips where Xvfb
// cannot start.

#include <chrono>
#include <filesystem>

#include "app/window_tests/game_window_test.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "editors/PhotoManager.h"
#include "engine/device/device.h"
#include "engine/files/file_io.h"
#include "engine/image/image.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"

namespace {

class LooksWindowTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        open_scene("App_Main3");
        frames(60);
        game_data::_instance().m_photo_folder = (writable() / "photos").string();
    }
    static bool shown(const char* path) {
        const engine::SceneObject* object = engine::find_object(path);
        return object && object->active_in_hierarchy();
    }
    // Pixels unlike between two shots inside the middle of the screen, where her face is.
    static int face_pixels_changed(const engine::Image& a, const engine::Image& b) {
        int changed = 0;
        for (int y = a.height() / 3; y < a.height() * 5 / 6; ++y)
            for (int x = a.width() / 3; x < a.width() * 2 / 3; ++x)
                changed += !engine::testing::near(a.get_pixel(x, y), b.get_pixel(x, y), 24);
        return changed;
    }
};

TEST_F(LooksWindowTest, TheFaceEditorsSliderReshapesHerFaceAtOnce) {
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/looks_makeup_reference.png");
    play("click ui_root/makeup/gui/right/bt_cosmetic\nwait 0.3\nclick ui_root/edit_roles/select/yj\n", 40);
    const engine::Image before = engine::capture_screen();
    engine::testing::expect_close_to_reference(before, "app/window_tests/looks_face_editor_reference.png");

    // Eye size and eye height to their tops, through the sliders as a player drags them.
    for (const char* id : {"8", "10"}) {
        engine::SceneObject* slider = find(std::string("ui_root/edit_roles/row/") + id + "/slider");
        ASSERT_NE(slider, nullptr);
        const auto* bar = slider->get_component<engine::UISlider>();
        const engine::UIBounds box = slider->get_component<engine::UISprite>()->ui_bounds();
        click_at_ui({(box.min.x + box.max.x) / 2, box.max.y - 4});
        EXPECT_GT(bar->value(), 0.9f) << id;
    }
    frames(3);
    const engine::Image after = engine::capture_screen();
    EXPECT_GT(face_pixels_changed(before, after), 300);
    engine::testing::expect_close_to_reference(after, "app/window_tests/looks_face_reshaped_reference.png");
}

TEST_F(LooksWindowTest, ThePhotoButtonSavesAPngOfWhatTheScreenShows) {
    play("click ui_root/makeup/corner/bt_hideAndShow\n", 60);
    const engine::Image screen = engine::capture_screen();
    engine::testing::expect_close_to_reference(screen, "app/window_tests/looks_photo_mode_reference.png");
    play("click ui_root/photo/bar/bt_cam\n", 10);
    ASSERT_NE(find("ui_root/photo/preview"), nullptr);
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/looks_photo_preview_reference.png");
    play("click ui_root/photo/preview/bt_seve\n", 1);
    // The PNG is encoded and written beside the game, slowly on a busy machine; the photo mode says
    // where once it is whole, so the wait is for that and not for a count of frames.
    PhotoManager* photo_mode = PhotoManager::_instance.get();
    ASSERT_NE(photo_mode, nullptr);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while ((photo_mode->saving() || photo_mode->path_save.empty()) &&
           std::chrono::steady_clock::now() < give_up)
        frames(1);
    ASSERT_FALSE(photo_mode->path_save.empty());
    const std::filesystem::path photo = photo_mode->path_save;
    EXPECT_EQ(photo.parent_path(), writable() / "photos");
    EXPECT_EQ(photo.filename().string().rfind("Girl_2026-", 0), 0u) << photo;
    const auto bytes = engine::read_file_bytes(photo);
    ASSERT_TRUE(bytes);
    const auto picture = engine::decode_png(*bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->height(), 2048);
    EXPECT_EQ(picture->width(),
              int(2048.0 * engine::device().screen_width() / engine::device().screen_height()));

    // The photo is the screen without its buttons: sampled over the room and the heroine above the
    // photo bar, its colours are the screen's.
    int alike = 0, samples = 0, unlike_corner = 0;
    const engine::Rgba8 corner = picture->get_pixel(0, 0);
    for (int gy = 1; gy < 12; ++gy) {
        for (int gx = 2; gx < 14; ++gx) {
            const float u = float(gx) / 16, v = float(gy) / 16;
            const auto on_screen =
                screen.get_pixel(int(u * float(screen.width())), int(v * float(screen.height())));
            const auto in_photo =
                picture->get_pixel(int(u * float(picture->width())), int(v * float(picture->height())));
            alike += engine::testing::near(on_screen, in_photo, 40);
            unlike_corner += !engine::testing::near(corner, in_photo, 24);
            ++samples;
        }
    }
    EXPECT_GT(alike, samples * 8 / 10);
    EXPECT_GT(unlike_corner, samples / 4);  // not one flat colour
    frames(15);                             // the photo buttons come back 0.2 s after the preview closes
    EXPECT_NE(find("ui_root/photo/bar"), nullptr);
}

// Her look as a code to share: one long word, wrapped inside the field made for it.
TEST_F(LooksWindowTest, TheShareCodeShowsWrappedInsideItsField) {
    play("wait 1\nclick ui_root/makeup/gui/right/bt_share\nwait 0.5\n", 80);
    engine::SceneObject* code = find("ui_root/share/output/code/Label");
    ASSERT_NE(code, nullptr);
    ASSERT_TRUE(code->active_in_hierarchy());
    const auto& label = *code->get_component<engine::UILabel>();
    ASSERT_GT(label.text().size(), 40u);
    EXPECT_GT(label.layout().lines.size(), 1u);
    EXPECT_LE(label.layout().printed_width, float(label.width()));
    EXPECT_LE(label.layout().printed_height, float(label.height()));
    const engine::Image shot = engine::capture_screen();
    expect_text(shot, "ui_root/share/output/code/Label");
    engine::testing::expect_close_to_reference(shot, "app/window_tests/looks_share_code_reference.png");
}

TEST_F(LooksWindowTest, TheMakeupStripAndTheWardrobeOpenOverHer) {
    play("click ui_root/makeup/gui/right/bt_makeup\nwait 0.5\nclick ui_root/shop/makeup_strip/tabs/18\n", 40);
    ASSERT_TRUE(shown("ui_root/shop/makeup_strip/strip/180002"));
    EXPECT_FALSE(shown("ui_root/makeup/gui"));
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/dress_shop_makeup_reference.png");

    // Blue pupils for coins, then worn from their card.
    const int coins = game_player::_instance().get_gold();
    play(
        "click ui_root/shop/makeup_strip/strip/180002/buy\nwait 0.5\nclick ui_root/shop/buy_dialog/ok\nwait "
        "1\n"
        "click ui_root/shop/makeup_strip/strip/180002/use\nwait 0.5\n",
        100);
    EXPECT_EQ(game_player::_instance().get_gold(), coins - 300);
    EXPECT_EQ(engine::prefs().get_int("sz_18", 0), 180002);

    play(
        "click ui_root/shop/makeup_strip/close\nwait 0.5\nclick ui_root/makeup/gui/right/bt_shop\nwait 1.5\n",
        120);
    EXPECT_FALSE(shown("ui_root/shop/makeup_strip"));
    ASSERT_TRUE(shown("ui_root/shop/shop_page"));
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/dress_shop_wardrobe_reference.png");
}

}  // namespace
