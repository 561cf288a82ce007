// The chapter backdrop: a script's "load_background" lays the bundle's picture on the backdrop and
// shows it; a picture the bundle lacks leaves it bare, no bundle at all keeps it away; the heroine's
// picture shows and hides on request.

#include "director/ChapterPanelManager.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "director/test_director.h"
#include "engine/files/file_io.h"
#include "engine/files/folders.h"
#include "engine/files/texture.h"
#include "engine/image/image.h"
#include "engine/render/sprite_renderer.h"

namespace director_testing {
namespace {

// Builds the panel with its two fixed-name children and drives it through the bus, as a script
// would.
class ChapterBackdrop : public DirectorTest {
  protected:
    void SetUp() override {
        make_hub();
        engine::SceneObject& root = make_object("chapter_panel");
        backdrop = &make_object("background", &root);
        backdrop->add_component<engine::SpriteRenderer>();
        // Both children start hidden, so finding one shown is the work of a message.
        backdrop->set_active(false);
        girl = &make_object("Girl_Texture", &root);
        girl->set_active(false);
        root.add_component<ChapterPanelManager>();
        step();
    }
    void post(const char* key, std::vector<std::string> args = {}) {
        auto m = std::make_shared<s_message>(key);
        m->m_string = std::move(args);
        cmessage_center::post(std::move(m));
        // The steps give the bus time to deliver the message, so the caller can check the result
        // right away.
        step(2);
    }
    void write_bundle_picture(const char* name) {
        // The bundle is a plain folder of that name in the writable folder, holding one file per
        // picture.
        const auto folder = writable() / ChapterPanelManager::kBundle;
        std::filesystem::create_directories(folder);
        // The picture is 16 wide and 10 high; the test recognises it by that width.
        ASSERT_TRUE(engine::write_file_atomic(folder / (std::string(name) + ".png"),
                                              engine::encode_png(engine::Image(16, 10))));
    }
    engine::SpriteRenderer& renderer() { return *backdrop->get_component<engine::SpriteRenderer>(); }

    engine::SceneObject* backdrop = nullptr;
    engine::SceneObject* girl = nullptr;
};

TEST_F(ChapterBackdrop, AScriptLaysThePaintedBackdropBehindTheScene) {
    write_bundle_picture("festival_night");
    post("load_background", {"festival_night"});
    EXPECT_TRUE(backdrop->active_self());
    ASSERT_NE(renderer().picture(), nullptr);
    EXPECT_EQ(renderer().picture()->width(), 16);

    // Asked for after a good picture, so the check shows that the old one is taken off while the
    // backdrop itself stays shown.
    post("load_background", {"no_such_picture"});
    EXPECT_TRUE(backdrop->active_self());
    EXPECT_EQ(renderer().picture(), nullptr);
    EXPECT_TRUE(log().contains("no picture \"no_such_picture\""));
}

TEST_F(ChapterBackdrop, WithoutTheBundleTheBackdropStaysAway) {
    // With the content folder cleared and nothing written to the writable one, neither place can
    // supply the bundle.
    engine::Folders no_content = engine::folders();  // the build's content holds the game's own
    no_content.content.clear();
    engine::set_folders(no_content);
    post("load_background", {"festival_night"});
    EXPECT_FALSE(backdrop->active_self());
    // The backdrop was hidden from the start, so this log line is what shows that the request was
    // handled.
    EXPECT_TRUE(log().contains("no \"background\" bundle"));
}

TEST_F(ChapterBackdrop, HerPictureShowsAndHidesOnRequest) {
    // Hiding what is already hidden must leave it hidden.
    post("hide_chapter_girl");
    EXPECT_FALSE(girl->active_self());
    post("show_chapter_girl");
    EXPECT_TRUE(girl->active_self());
    // A second show must not act as a toggle.
    post("show_chapter_girl");
    EXPECT_TRUE(girl->active_self());
    post("hide_chapter_girl");
    EXPECT_FALSE(girl->active_self());
}

}  // namespace
}  // namespace director_testing
