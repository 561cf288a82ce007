// The save-as dialog in the room: the names it refuses, and a sing design saved over an existing one,
// which copies the opened design's files there once the player says yes.

#include <filesystem>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "editors/FileManager.h"
#include "editors/editors_components.h"
#include "editors/save_file.h"
#include "engine/files/file_io.h"
#include "engine/ui/text_input.h"
#include "room_ui/room_scene_test.h"

namespace {

namespace fs = std::filesystem;

// Builds a small save dialog by hand inside the test room and drives it through its public methods
// and buttons. The base fixture supplies the scene, the file manager and the listener that hears
// the prompts.
class SaveDialog : public room_ui::testing::RoomSceneTest {
  protected:
    void SetUp() override {
        register_editors_components();  // before the room's file list is read
        RoomSceneTest::SetUp();
        // The resulting tree is save_dialog/gui with "name" and "ok" below it; the tests find
        // objects by these paths, and click decides by the button's name.
        engine::SceneObject& holder = make_object("save_dialog");
        engine::SceneObject& gui = make_object("gui", &holder);
        engine::SceneObject& field = make_object("name", &gui);
        (void)make_object("ok", &gui);
        dialog = &holder.add_component<save_file>();
        dialog->m_gui = gui.ref();
        dialog->m_fileName = engine::Ref<engine::UIInput>(&field.add_component<engine::UIInput>());
        // The dialog starts hidden, as it is before a page opens it, so a later visible gui shows
        // that opening worked.
        gui.set_active(false);
        step();
    }
    // Returns the prompts heard since the last call and empties the listener, other messages
    // included, so each check sees only what its own step caused.
    std::vector<std::string> prompts() {
        std::vector<std::string> out;
        for (const auto& m : listener->heard)
            if (m->m_type == "prompt_dialog_box") out.push_back(m->m_string.at(0));
        listener->heard.clear();
        return out;
    }
    void save_as(const std::string& name) {
        // The name is set after the dialog was opened, because opening clears the field.
        dialog->m_fileName->set_value(name);
        dialog->click(find_any("save_dialog/gui/ok"));
        step();
    }
    static std::string text(const char* key) { return language_text(key); }

    save_file* dialog = nullptr;
};

// Covers each of the three refusals; "thirteen_char" has 13 units, one more than allowed.
TEST_F(SaveDialog, NamesThatAreNotPlainFileNamesAreRefusedAndTheDialogStays) {
    const struct {
        std::string name;
        std::string prompt;
    } cases[] = {
        {"", text("pay_list3")},
        {"thirteen_char", "文件名过长"},
        {"有十三个字的名字太长了不行啊", "文件名过长"},
        {"a b", text("button_confirm1010")},
        {"a/b", text("button_confirm1010")},
        {"a\\b", text("button_confirm1010")},
        {"..", text("button_confirm1010")},
        {"file_list", text("button_confirm1010")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->openMakeupDialog(nullptr);
        save_as(c.name);
        // Comparing the whole list also proves that a refusal gives exactly one prompt.
        EXPECT_EQ(prompts(), std::vector<std::string>{c.prompt});
        EXPECT_TRUE(shown("save_dialog/gui"));
    }
    EXPECT_FALSE(fs::exists(writable() / "makeup" / "a b"));
}

TEST_F(SaveDialog, ASingDesignSavedOverAnotherCopiesTheOpenedOneThereOnYes) {
    ASSERT_TRUE(fs::exists(writable() / "sing" / "Example" / "Sound"));  // the hub's example
    // An empty folder is enough to make the name taken, which leads the save into the overwrite
    // question.
    fs::create_directories(writable() / "sing" / "mine");
    dialog->openSingDialog(nullptr);
    save_as("mine");
    EXPECT_TRUE(shown("ui_root/select_dialog/gui/double"));
    EXPECT_FALSE(fs::exists(writable() / "sing" / "mine" / "Sound"));  // nothing before the answer
    press("ui_root/select_dialog/gui/double/ok");
    for (const char* file : {"bodyX", "bodyY", "eye", "face", "head", "Param", "Pose", "Sound"})
        EXPECT_EQ(engine::read_file_bytes(writable() / "sing" / "mine" / file),
                  engine::read_file_bytes(writable() / "sing" / "Example" / file))
            << file;
    // Only the last prompt is compared, so others heard before it do not fail the test.
    EXPECT_EQ(prompts().back(), text("button_confirm1011"));
    FileManager* files = FileManager::_instance.get();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->m_fileOpened, "mine");
    EXPECT_EQ(files->m_SingFileList.names().back(), "mine");
}

}  // namespace
