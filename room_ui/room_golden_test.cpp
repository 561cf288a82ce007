// The room's golden run: a scripted room run on a fake clock with a seeded generator, whose bus
// transcript (every message delivered, with its arguments, by frame) and save document are hashed
// and compared with the hash recorded in testdata/room_golden.hash. Two runs agreeing (the
// determinism test) cannot see a behaviour that changed the same way twice; this can. After a change
// that means to alter the run, ROOMLIFE_UPDATE_GOLDEN=1 writes the new hash; the transcript of a
// differing run is kept in the temporary folder to see what moved.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "core/game_player.h"
#include "engine/math/random.h"
#include "engine/runner/input_script.h"
#include "engine/runner/runner_commands.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_commands.h"
#include "room_ui/room_scene_test.h"

namespace room_ui::testing {
namespace {

const std::filesystem::path kFolder = std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "room_ui" / "testdata";

std::string describe(const message_object& o);

std::string describe(const s_message& m) {
    std::string line = m.m_type;
    for (const std::string& s : m.m_string) line += fmt::format(" s:{:?}", s);
    for (const int i : m.m_ints) line += fmt::format(" i:{}", i);
    for (const float f : m.m_floats) line += fmt::format(" f:{}", f);
    for (const std::int64_t l : m.m_long) line += fmt::format(" l:{}", l);
    for (const bool b : m.m_bools) line += b ? " b:true" : " b:false";
    for (const message_object& o : m.m_object) line += " o:" + describe(o);
    return line;
}

std::string describe(const message_object& o) {
    if (const auto m = o.message()) return "(" + describe(*m) + ")";
    if (const auto* c = o.component<engine::Component>()) return c->type().name + "@" + c->object().path();
    if (const engine::SceneObject* object = o.object()) return object->path();
    return o.is_empty() ? "none" : "record";
}

std::string sha256_hex(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

// Every message the bus delivers, with the frame it came in.
struct Transcript : engine::Behaviour, IMessage {
    std::string text;
    void start() override { cmessage_center::join(this); }
    void message(const std::shared_ptr<s_message>& m) override {
        text += fmt::format("{} {}\n", engine::time().frame_count(), describe(*m));
    }
};

class RoomGolden : public RoomSceneTest {
  protected:
    RoomGolden() {
        clock().set_local(engine::DateTime::make(2026, 3, 14, 21, 30, 0));
        engine::set_random_seed(20260314);
    }
};

TEST_F(RoomGolden, TheScriptedRoomRunKeepsItsTranscriptAndSaveDocument) {
    engine::register_runner_commands();
    engine::register_ui_script_commands();
    register_core_components();  // the script's "post"
    auto& transcript = make_object("transcript").add_component<Transcript>();
    step();
    auto script = engine::InputScript::load(kFolder / "room_golden.script");
    ASSERT_TRUE(script);
    for (int frame = 0; frame < 5000 && !script->finished(); ++frame) {
        step(1, 1.0f / 30.0f);
        script->advance(1.0f / 30.0f);
    }
    ASSERT_TRUE(script->finished());
    EXPECT_EQ(script->failures(), 0);

    const std::string run =
        transcript.text + "-- save document\n" + game_player::_instance().Collecting_Data();
    const std::string hash = sha256_hex(run);
    const std::filesystem::path golden = kFolder / "room_golden.hash";
    if (std::getenv("ROOMLIFE_UPDATE_GOLDEN")) {
        std::ofstream(golden) << hash << "\n";
        GTEST_SKIP() << "wrote the new golden hash " << hash;
    }
    std::string recorded;
    std::ifstream(golden) >> recorded;
    if (recorded != hash) {
        const std::filesystem::path kept =
            std::filesystem::temp_directory_path() / "roomlife_room_golden.transcript";
        std::ofstream(kept) << run;
        ADD_FAILURE() << "the room's golden run changed: hash " << hash << " against " << recorded
                      << "; its transcript is in " << kept.string()
                      << " (ROOMLIFE_UPDATE_GOLDEN=1 records it when the change is meant)";
    }
    // The run did reach the bus.
    EXPECT_GE(std::count(transcript.text.begin(), transcript.text.end(), '\n'), 12);
}

}  // namespace
}  // namespace room_ui::testing
