// Saving a photo: the PNG is written under a name of its own and "saved" is said only once it is
// there; a folder that cannot be written says so instead.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/test_hub.h"
#include "editors/PhotoManager.h"
#include "editors/photo_file.h"
#include "engine/files/file_io.h"
#include "engine/files/texture.h"
#include "engine/image/image.h"

namespace {

class PhotoSaving : public test_hub::HubTest {
protected:
    PhotoManager& make_photo_mode() {
        (void)make_hub();
        PhotoManager& photo = make_object("photo").add_component<PhotoManager>();
        step();
        return photo;
    }
    static std::shared_ptr<engine::Texture> picture() {
        engine::Image image(8, 4, {200, 120, 140, 255});
        image.set_pixel(1, 1, {10, 20, 30, 255});
        return std::make_shared<engine::Texture>("photo", std::move(image));
    }
    // The prompts the bus delivered while the photo was written.
    std::vector<std::string> save_and_hear(PhotoManager& photo) {
        photo.SaveAccountDataToPhoto(picture());
        // The file is written on a worker thread, which a busy machine may start late.
        std::vector<std::string> prompts;
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while ((photo.saving() || prompts.empty()) && std::chrono::steady_clock::now() < give_up) {
            for (const auto& m : delivered())
                if (m->m_type == "prompt_dialog_box" && !m->m_string.empty()) prompts.push_back(m->m_string[0]);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return prompts;
    }
    static std::string text(const char* key) { return game_data::_instance().get_t_language(key).value_or(key); }
};

TEST_F(PhotoSaving, APhotoIsWrittenBeforeItIsSaidToBeSavedAndTwoInOneSecondBothStay) {
    const auto folder = writable() / "pictures";
    PhotoManager& photo = make_photo_mode();
    game_data::_instance().m_photo_folder = folder.string();
    EXPECT_EQ(save_and_hear(photo), std::vector<std::string>{text("button_confirm1011")});
    ASSERT_FALSE(photo.path_save.empty());
    const auto bytes = engine::read_file_bytes(photo.path_save);
    ASSERT_TRUE(bytes);
    const auto back = engine::decode_png(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 8);
    EXPECT_EQ(back->get_pixel(1, 1), (engine::Rgba8{10, 20, 30, 255}));

    const std::string first = photo.path_save;
    (void)save_and_hear(photo);
    EXPECT_NE(photo.path_save, first);
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
}

TEST_F(PhotoSaving, AFolderThatCannotBeWrittenSaysSoAndNothingIsSaidSaved) {
    const auto blocked = writable() / "not_a_folder";
    std::ofstream(blocked) << "a file where the folder should be";
    PhotoManager& photo = make_photo_mode();
    game_data::_instance().m_photo_folder = (blocked / "photos").string();
    EXPECT_EQ(save_and_hear(photo), std::vector<std::string>{text("photo_failed")});
    EXPECT_TRUE(photo.path_save.empty());
}

TEST(PhotoFile, NamesAndSizesFollowTheClockAndTheScreen) {
    EXPECT_EQ(photo_file::file_name(engine::DateTime::make(2024, 3, 5, 9, 7, 2)), "Girl_2024-3-5_9_7_2.png");
    EXPECT_EQ(photo_file::photo_size(1920, 1080), engine::Vec2(3640, 2048));
    EXPECT_EQ(photo_file::photo_size(1080, 1920), engine::Vec2(1152, 2048));
}

}  // namespace
