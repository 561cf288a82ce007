// The game's own story scripts: every label of every shipped script plays to its end without an error
// or an unknown command, the player reading each line; every script a choice or a table names exists,
// every text a script shows is in the story's language table in all three languages, and every line
// the heroine speaks has its voice.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/game_player.h"
#include "director/director_ref.h"
#include "director/s_command.h"
#include "director/s_director.h"
#include "director/test_director.h"
#include "engine/files/resources.h"
#include "engine/scene/prefab.h"
#include "heroine/heroine_components.h"

namespace director_testing {
namespace {

const std::filesystem::path kSource = ROOMLIFE_SOURCE_DIR;
const std::filesystem::path kScripts = kSource / "data" / "streaming" / "config";

std::vector<std::string> split(const std::string& line, char by) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string part; std::getline(in, part, by);) out.push_back(part);
    return out;
}

// key -> its three texts, from a language table of the game.
std::map<std::string, std::vector<std::string>> language_table(const std::string& name) {
    std::ifstream in(kSource / "data" / "resources" / "config" / (name + ".txt"));
    std::map<std::string, std::vector<std::string>> out;
    std::string line;
    for (int row = 0; std::getline(in, line); ++row) {
        const auto cells = split(line, '\t');
        if (row >= 2 && cells.size() >= 5) out[cells[1]] = {cells[2], cells[3], cells[4]};
    }
    return out;
}

// The script references a table's column holds (quoted "file,label" cells).
std::vector<std::string> table_refs(const std::string& name, std::size_t column) {
    std::ifstream in(kSource / "data" / "resources" / "config" / (name + ".txt"));
    std::vector<std::string> out;
    std::string line;
    for (int row = 0; std::getline(in, line); ++row) {
        const auto cells = split(line, '\t');
        if (row < 2 || cells.size() <= column) continue;
        std::string cell = cells[column];
        if (cell.size() > 2 && cell.front() == '"') cell = cell.substr(1, cell.size() - 2);
        if (cell.find(',') != std::string::npos) out.push_back(cell);
    }
    return out;
}

struct Label {
    std::string file, label;
};

std::vector<Label> shipped_labels() {
    std::vector<Label> out;
    for (const auto& entry : std::filesystem::directory_iterator(kScripts)) {
        if (entry.path().extension() != ".xml" || entry.path().stem().string().starts_with("face_data"))
            continue;
        pugi::xml_document document;
        EXPECT_TRUE(document.load_file(entry.path().c_str())) << entry.path();
        for (const auto& label : document.child("root").children())
            if (label.type() == pugi::node_element)
                out.push_back({entry.path().stem().string(), label.name()});
    }
    return out;
}

class StoryScripts : public DirectorTest {
  protected:
    // The heroine the scripts bring in is the game's own, with everything she is made of.
    StoryScripts() { register_heroine_and_what_she_is_made_of(); }
    void SetUp() override {
        for (const auto& entry : std::filesystem::directory_iterator(kScripts))
            std::filesystem::copy_file(entry.path(), writable() / "config" / entry.path().filename());
        // The tutorial overlay is made of the room's widgets; its own tests play its steps.
        overlay = std::make_shared<engine::Prefab>("NewbieGuide",
                                                   engine::SceneObject::create_detached("NewbieGuide"));
        engine::Resources::add<engine::Prefab>("ui/UIPrefab/NewbieGuide", overlay);
        d = &make_director();
    }
    std::shared_ptr<engine::Prefab> overlay;
    director* d = nullptr;
};

TEST_F(StoryScripts, EveryLabelPlaysToItsEndAsThePlayerReadsEachLine) {
    const std::vector<Label> labels = shipped_labels();
    ASSERT_GT(labels.size(), 30u);
    std::set<std::string> chosen;  // references the choices and the tutorial's taps offer
    for (const Label& script : labels) {
        SCOPED_TRACE(script.file + "," + script.label);
        log().clear();
        ASSERT_TRUE(d->play_director(script.file, script.label, true, true));
        int frames = 0;
        for (; frames < 20000 && (!d->m_directors.empty() || d->m_learn_pause); ++frames) {
            for (const auto& heard : delivered()) {
                if (heard->m_type == "Click_UI_Action" && heard->m_string.size() > 2)
                    chosen.insert(heard->m_string[2]);
                if (!heard->m_type.starts_with("select_text_")) continue;
                for (std::size_t i = 1; i < heard->m_string.size(); i += 4) chosen.insert(heard->m_string[i]);
            }
            if (d->m_learn_pause) cmessage_center::post("learn_next");
            step(1, 0.1f);
        }
        EXPECT_LT(frames, 20000) << "never ends";
        EXPECT_EQ(errors(), "");
        EXPECT_FALSE(log().contains("no command")) << "a command the director does not know";
        // Stories return the room to the day as they found it.
        d->m_learn_pause = false;
        engine::Engine::current().time().set_time_scale(1);
    }
    EXPECT_GE(chosen.size(), 16u);
    std::vector<std::string> named(chosen.begin(), chosen.end());
    for (const auto& [table, column] : std::vector<std::pair<std::string, std::size_t>>{
             {"memory", 7}, {"memory_append", 6}, {"favor", 2}, {"director", 3}, {"task", 2}}) {
        const auto refs = table_refs(table, column);
        named.insert(named.end(), refs.begin(), refs.end());
    }
    named.insert(named.end(), {"NewBieGuide,New_BieGuide", "game,kaichang", "game,kaichang2"});
    // A dance item's value names its dance, which ends giving the room back; the shop offers a choice.
    std::ifstream items(kSource / "data" / "resources" / "config" / "t_item.txt");
    std::set<std::string> dances;
    for (std::string line; std::getline(items, line);) {
        const auto cells = split(line, '\t');
        if (cells.size() <= 12 || cells[3] != "7") continue;
        std::string ref = cells[12];
        if (ref.size() > 2 && ref.front() == '"') ref = ref.substr(1, ref.size() - 2);
        named.push_back(ref);
        dances.insert(ref);
        const director_ref split = split_director_ref(ref);
        const auto dance = d->read_script(split.file, split.label);
        ASSERT_NE(dance, nullptr) << ref;
        ASSERT_FALSE(dance->lists.empty()) << ref;
        EXPECT_EQ(dance->lists.back()->m_type, "dance_end") << ref;
    }
    EXPECT_GE(dances.size(), 6u);
    for (const std::string& ref : named) {
        const director_ref split = split_director_ref(ref);
        EXPECT_NE(d->read_script(split.file, split.label), nullptr) << ref;
    }
}

TEST_F(StoryScripts, EveryTextAScriptShowsIsInTheStoryTableInEveryLanguage) {
    const auto table = language_table("t_main");
    std::size_t checked = 0;
    for (const Label& script : shipped_labels()) {
        pugi::xml_document document;
        document.load_file((kScripts / (script.file + ".xml")).c_str());
        for (const auto& command : document.child("root").child(script.label.c_str()).children("director")) {
            const std::string type = command.attribute("type").value();
            std::vector<std::string> keys;
            auto arg = [&](int i) {
                return std::string(command.attribute(("v" + std::to_string(i)).c_str()).value());
            };
            if (type == "show_memory_text") {
                keys.push_back(arg(1));
                if (arg(3) != "Name") keys.push_back(arg(3));
            } else if (type.starts_with("select_text_") && type != "select_text_y_n") {  // y/n holds scripts
                for (int i = 0; i < (type.back() - '0'); ++i) keys.push_back(arg(4 * i));
            } else if (type == "New_BieGuide" && arg(0) == "Update_Speak_text") {
                keys.push_back(arg(1));
            } else if (type == "set_center_label" || type == "set_film_label") {
                keys.push_back(arg(0));
            } else if (type == "show_learn_text") {
                keys.push_back(arg(1));
            }
            for (const std::string& key : keys) {
                SCOPED_TRACE(script.file + "," + script.label + " " + key);
                const auto found = table.find(key);
                ASSERT_NE(found, table.end());
                for (const std::string& text : found->second) EXPECT_FALSE(text.empty() || text == "0");
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100u);
    for (const char* slogan : {"memory_slogan_4", "memory_slogan_5", "memory_slogan_103"})
        EXPECT_TRUE(table.contains(slogan)) << slogan;
}

// Her lines speak with a voice made from the line's own text, so each names the clip of its text key;
// the player's own lines have no voice (the box would move her lips for them).
TEST_F(StoryScripts, EveryLineSheSpeaksNamesTheVoiceOfItsOwnText) {
    std::size_t voiced = 0;
    for (const Label& script : shipped_labels()) {
        pugi::xml_document document;
        document.load_file((kScripts / (script.file + ".xml")).c_str());
        for (const auto& command : document.child("root").child(script.label.c_str()).children("director")) {
            const std::string type = command.attribute("type").value();
            auto arg = [&](int i) {
                return std::string(command.attribute(("v" + std::to_string(i)).c_str()).value());
            };
            std::string key, voice, wanted;
            if (type == "show_memory_text") {
                key = arg(1), voice = arg(2);
                wanted = arg(3) == "Name" ? "sound/voice/" + key : "voice";
            } else if (type == "New_BieGuide" && arg(0) == "Update_Speak_text") {
                key = arg(1), voice = arg(2), wanted = "sound/voice/" + key;
            } else if (type == "show_learn_text") {
                key = arg(1), voice = arg(2), wanted = "sound/voice/" + key;
            } else {
                continue;
            }
            EXPECT_EQ(voice, wanted) << script.file << "," << script.label << " " << key;
            voiced += wanted != "voice";
        }
    }
    EXPECT_GT(voiced, 70u);
}

}  // namespace
}  // namespace director_testing
