/*
 * Writes the state of a running game into the bar's labels, star bar and goal row. start_level
 * sets the texts that stay fixed for the level and then calls show, which GameScene repeats
 * whenever the score or limit may have changed. The bar keeps no copy of the game, so it is as
 * fresh as the last call.
 */
#include "extras/match3/GameUi.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "extras/match3/BoosterButton.h"
#include "extras/match3/GoalList.h"
#include "extras/match3/board/game.h"
#include "extras/match3/kit_resources.h"

using match3::set_label;

void GameUi::describe(engine::Fields& f) {
    f.add("LevelRewardFeel", &GameUi::LevelRewardFeel);
    f.add("LevelRewardDia", &GameUi::LevelRewardDia);
    f.add("NowLevelNum", &GameUi::NowLevelNum);
    f.add("scoreText", &GameUi::scoreText);
    f.add("limitText", &GameUi::limitText);
    f.add("limitName", &GameUi::limitName);
    f.add("starBar", &GameUi::starBar);
    f.add("goals", &GameUi::goals);
    f.add("boosters", &GameUi::boosters);
}

// The reward labels are zeroed here because show leaves them alone; show_reward fills them later.
// The level number is passed in, as the caller may take it from the manager and not from the game.
void GameUi::start_level(const match3::Game& game, int level) {
    set_label(LevelRewardDia, "0");
    set_label(LevelRewardFeel, "0");
    set_label(NowLevelNum, fmt::format("Level {0}", level));
    set_label(limitName, language_text(game.level().limitType == match3::LimitType::moves ? "match3_moves"
                                                                                          : "match3_time"));
    show(game);
    show_boosters();
}

void GameUi::show(const match3::Game& game) {
    set_label(scoreText, match3::format_n0(game.score()));
    set_label(limitText, std::to_string(game.limit_left()));
    // The fill is a share of the three-star score: 1500 points of 3000 give 0.5, and 4500 are held
    // at 1.0.
    if (starBar)
        starBar->set_fill_amount(std::clamp(float(game.score()) / float(game.level().stars[2]), 0.0f, 1.0f));
    if (goals) goals->show(game.goals(), true);
}

void GameUi::show_reward(int diamonds, int affection) {
    set_label(LevelRewardDia, match3::format_n0(diamonds));
    set_label(LevelRewardFeel, match3::format_n0(affection));
}

void GameUi::show_boosters() {
    for (const auto& b : boosters) {
        if (b) b->show_count();
    }
}
