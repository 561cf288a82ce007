// The kit's shipped files: the configuration and every level of every map read without a fault and
// always give a playable board; a missing or broken file is said and refused.

#include <fstream>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "engine/files/folders.h"
#include "engine/testing/engine_test.h"
#include "extras/match3/board/game.h"
#include "extras/match3/kit_resources.h"

namespace match3 {
namespace {

using KitResources = engine::testing::EngineTest;

TEST_F(KitResources, EveryLevelOfEveryMapInTheTableReadsAndPlays) {
    const GameConfiguration config = load_game_configuration();
    // Both fallback paths of load_game_configuration log an error, so a count of zero shows that
    // the shipped settings were the ones read.
    EXPECT_EQ(log().count(engine::LogKind::Error), 0u);
    for (int level = 1; level <= 10; ++level) {
        const auto row = game_data::_instance().Get_t_Block(level);
        ASSERT_NE(row, nullptr) << level;
        // The end of the range is exclusive: a row with start 1 and end 4 covers maps 1, 2 and 3.
        for (int map = row->m_start_num; map < row->m_end_end; ++map) {
            SCOPED_TRACE(level_path(level, map));
            const auto file = load_level(level, map);
            ASSERT_TRUE(file);
            // The id inside the file has to agree with the level number in its path.
            EXPECT_EQ(file->id, level);
            // The seed decides the board, so one good board proves little; each map is tried with
            // 40 of them.
            for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                Game game(*file, seed, config.scoring);
                ASSERT_TRUE(game.ready()) << seed;
                ASSERT_FALSE(game.moves().empty()) << seed;
            }
        }
    }
}

TEST_F(KitResources, AMissingOrBrokenFileIsSaidAndRefused) {
    EXPECT_FALSE(load_level(3, 9));
    EXPECT_TRUE(log().contains("Levels/level3/3-9"));

    const std::filesystem::path folder = writable() / "resources";
    std::filesystem::create_directories(folder / "Levels/level1");
    // The unnamed stream is destroyed at the end of the statement, which closes the file and puts
    // its text on disk before load_level reads it.
    std::ofstream(folder / "Levels/level1/1-1.json") << R"({"id": 1})";
    std::ofstream(folder / "game_configuration.json") << "not json";
    // Starts from a copy of the current folders so that only the resources folder changes; the
    // loads below then find the broken files written above.
    engine::Folders f = engine::folders();
    f.resources = folder;
    engine::set_folders(f);
    EXPECT_FALSE(load_level(1, 1));
    EXPECT_TRUE(log().contains("match3: level file Levels/level1/1-1 is refused: \"colours\" is missing"));
    const GameConfiguration fallback = load_game_configuration();
    EXPECT_TRUE(log().contains("game_configuration is refused, the built-in settings are used: is not JSON"));
    EXPECT_FALSE(fallback.coinPacks.empty());
}

// 999 and 1000 sit on either side of the first separator, and -45000 checks that the sign is not
// counted as a digit. The text cases cover a placeholder used twice and one that is absent.
TEST(KitTexts, NumbersWithThousandsSeparatorsAndPlaceholders) {
    EXPECT_EQ(format_n0(0), "0");
    EXPECT_EQ(format_n0(999), "999");
    EXPECT_EQ(format_n0(1000), "1,000");
    EXPECT_EQ(format_n0(1234567), "1,234,567");
    EXPECT_EQ(format_n0(-45000), "-45,000");
    EXPECT_EQ(format_text("再给你{0}步，{0}!", "5"), "再给你5步，5!");
    EXPECT_EQ(format_text("none", "5"), "none");
}

}  // namespace
}  // namespace match3
