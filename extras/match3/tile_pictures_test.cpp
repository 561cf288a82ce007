// Every picture the mini-game shows exists in the atlas "match3" the content tool makes: each tile,
// blocker and booster, and every sprite its templates name.

#include <filesystem>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/files/file_io.h"
#include "engine/testing/engine_test.h"
#include "engine/ui/sprite.h"
#include "extras/match3/tile_pictures.h"

namespace {

using TilePictures = engine::testing::EngineTest;

// Walks a JSON tree and adds the sprite names it finds to out. Objects and arrays are descended
// into, so nested children are reached at any depth, and plain values end the walk.
void sprites_of(const nlohmann::json& v, std::set<std::string>& out) {
    if (v.is_object()) {
        if (v.value("type", "") == "UISprite" && v.value("atlas", "") == kMatch3Atlas)
            out.insert(v.value("sprite", ""));
        // A "settings" object counts whatever its owner's type or atlas, and one that names no
        // sprite stands for "spark". The contains test is needed because [] on a const object must
        // not be given a missing key.
        if (v.contains("settings")) out.insert(v["settings"].value("sprite", "spark"));
        for (const auto& [key, member] : v.items()) sprites_of(member, out);
    } else if (v.is_array()) {
        for (const auto& e : v) sprites_of(e, out);
    }
}

TEST_F(TilePictures, EveryPictureTheGameShowsIsInTheAtlas) {
    std::set<std::string> names;
    for (int c = 0; c < match3::kMaxColours; ++c) {
        for (auto kind : {match3::TileKind::gem, match3::TileKind::horizontal, match3::TileKind::vertical,
                          match3::TileKind::bomb, match3::TileKind::colour_bomb}) {
            // The set drops repeats: colour_bomb comes up once per colour but is kept once, so
            // these loops give 6 x 4 + 1 = 25 names.
            names.insert(tile_sprite({kind, match3::Colour(c), 0}));
        }
    }
    for (int layers = 1; layers <= 3; ++layers) {
        names.insert(ice_sprite(layers));
        names.insert(stone_sprite(layers));
    }
    // The board view's, the shops' and the end popups' own.
    for (const char* name : {"cell_light",
                             "cell_dark",
                             "selection",
                             "spark",
                             "beam_h",
                             "beam_v",
                             "ring",
                             "shard_ice",
                             "shard_stone",
                             "goal_score",
                             "star_off",
                             "node_done",
                             "node_current",
                             "node_locked",
                             "stars_0",
                             "stars_1",
                             "stars_2",
                             "stars_3",
                             "booster_horizontal",
                             "booster_vertical",
                             "booster_dynamite",
                             "booster_colour"}) {
        names.insert(name);
    }
    const std::filesystem::path data = std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "data";
    std::vector<std::filesystem::path> files{data / "resources/ui/gemlane.prefab.json",
                                             data / "scenes/match3.json"};
    // Listing the folder means a new popup template is checked without being named here. Every
    // entry is parsed as JSON, so the folder must hold nothing else.
    for (const auto& e : std::filesystem::directory_iterator(data / "resources/Popups"))
        files.push_back(e.path());
    for (const auto& f : files) {
        const auto bytes = engine::read_file_bytes(f);
        // Stops the test before bytes is dereferenced for a file that couldn't be read.
        ASSERT_TRUE(bytes) << f;
        sprites_of(nlohmann::json::parse(bytes->begin(), bytes->end()), names);
    }
    // Guards against a scan that finds nothing: the code above supplies 25 tiles, 6 blocker layers
    // and 22 listed names, 53 in all, so at least 8 more must come from the files.
    EXPECT_GT(names.size(), 60u);
    // EXPECT lets the loop go on, so one run reports every missing picture by name.
    for (const std::string& name : names)
        EXPECT_NE(engine::UISprite::load_sprite(kMatch3Atlas, name), nullptr) << name;
}

}  // namespace
