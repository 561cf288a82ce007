// Saving a photo: the PNG is written under a name of its own and "saved" is said only once it is
// there; a folder that cannot be written says so instead.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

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
                if (m->m_type == "prompt_dialog_box" && !m->m_string.empty())
                    prompts.push_back(m->m_string[0]);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return prompts;
    }
    static std::string text(const char* key) { return language_text(key); }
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
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
}

TEST_F(PhotoSaving, AFolderThatCannotBeWrittenSaysSoAndNothingIsSaidSaved) {
    const auto blocked = writable() / "not_a_folder";
    std::ofstream(blocked) << "a file where the folder should be";
    PhotoManager& photo = make_photo_mode();
    game_data::_instance().m_photo_folder = (blocked / "photos").string();
    EXPECT_EQ(save_and_hear(photo), std::vector<std::string>{text("photo_failed")});
    EXPECT_TRUE(photo.path_save.empty());
}

// An album or a sharing app may open a photo the moment its name shows up: the folder's own change
// events show that the name arrives only by a rename of a finished file, never by writing into it.
TEST(PhotoFile, APhotoShowsUpUnderItsNameOnlyWhole) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "photo_whole";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(
        ::inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO), 0);

    engine::Image picture(320, 200, {90, 140, 200, 255});
    const auto path = photo_file::save(picture, engine::DateTime::make(2024, 3, 5, 9, 7, 2), folder);
    ASSERT_TRUE(path);

    std::vector<std::pair<std::string, std::uint32_t>> events;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(at);
            events.emplace_back(e->len ? e->name : "", e->mask);
            at += sizeof(inotify_event) + e->len;
        }
    }
    ::close(watch);
    const std::string name = path->filename().string();
    int arrivals = 0;
    for (const auto& [file, mask] : events) {
        if (file == name) {
            EXPECT_EQ(mask, std::uint32_t(IN_MOVED_TO)) << "the photo's own name was written into";
            ++arrivals;
        } else {
            EXPECT_NE(std::filesystem::path(file).extension(), ".png")
                << file << " looks like a photo while written";
        }
    }
    EXPECT_EQ(arrivals, 1);
    const auto bytes = engine::read_file_bytes(*path);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(engine::decode_png(*bytes));
    // Nothing else is left beside it: the temporary went with the rename.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(folder);
}

TEST(PhotoFile, NamesAndSizesFollowTheClockAndTheScreen) {
    EXPECT_EQ(photo_file::file_name(engine::DateTime::make(2024, 3, 5, 9, 7, 2)), "Girl_2024-3-5_9_7_2.png");
    EXPECT_EQ(photo_file::photo_size(1920, 1080), engine::Vec2(3640, 2048));
    EXPECT_EQ(photo_file::photo_size(1080, 1920), engine::Vec2(1152, 2048));
}

}  // namespace

// View mode: its page opens over the makeup page with her script's "start", and its back button
// plays "ViewAction_close" and brings back the page it opened over (or nothing, opened over nothing).
class ViewMode : public test_hub::HubTest {
  protected:
    std::vector<std::vector<std::string>> plays() {
        std::vector<std::vector<std::string>> heard;
        for (const auto& m : delivered())
            if (m->m_type == "play_director") heard.push_back(m->m_string);
        return heard;
    }
};

TEST_F(ViewMode, OpensOverItsCallerAndLeavesBackToIt) {
    engine::SceneObject& makeup = make_object("makeup");
    engine::SceneObject& view = make_object("view");
    engine::SceneObject& gui = make_object("gui");
    gui.set_active(false);
    engine::SceneObject& back = make_object("bt_main");
    photo_page& page = view.add_component<photo_page>();
    page.m_gui = &gui;
    step();

    for (engine::SceneObject* caller : {&makeup, static_cast<engine::SceneObject*>(nullptr)}) {
        SCOPED_TRACE(caller ? "over the makeup page" : "over nothing");
        makeup.set_active(true);
        page.open(caller);
        EXPECT_TRUE(gui.active_self());
        EXPECT_EQ(makeup.active_self(), caller == nullptr);
        EXPECT_EQ(plays(), (std::vector<std::vector<std::string>>{{"Start_ViewMode", "start"}}));

        page.click(&back);
        EXPECT_FALSE(gui.active_self());
        EXPECT_TRUE(makeup.active_self());
        EXPECT_EQ(plays(), (std::vector<std::vector<std::string>>{{"Start_ViewMode", "ViewAction_close"}}));
    }
    // A second press of the back button has nothing left to bring back.
    makeup.set_active(false);
    page.click(&back);
    EXPECT_FALSE(makeup.active_self());
}
