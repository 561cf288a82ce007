/*
 * Fills a popup with a level's terms and then closes it by a timer. SetLevel supplies the goals
 * and the limit from the level itself, while on_open takes the rewards from the manager, so the
 * two parts don't depend on each other's data.
 */
#include "extras/match3/LevelGoalsPopup.h"

#include <fmt/format.h>

#include "core/game_data.h"
#include "engine/ui/label.h"
#include "extras/match3/GoalList.h"
#include "extras/match3/PuzzleMatchManager.h"
#include "extras/match3/kit_resources.h"

void LevelGoalsPopup::describe(engine::Fields& f) {
    Popup::describe(f);
    f.add("feelRewardText", &LevelGoalsPopup::feelRewardText);
    f.add("diaRewardText", &LevelGoalsPopup::diaRewardText);
    f.add("rewardDouble", &LevelGoalsPopup::rewardDouble);
    f.add("limitText", &LevelGoalsPopup::limitText);
    f.add("goals", &LevelGoalsPopup::goals);
    f.add("m_show_seconds", &LevelGoalsPopup::m_show_seconds);
}

// Uses the GoalList overload without progress, so full amounts are shown. The limit goes into a
// translated sentence chosen by its kind, for instance with "20" for twenty moves.
void LevelGoalsPopup::SetLevel(const match3::Level& level) {
    if (goals) goals->show(level.goals);
    const bool moves = level.limitType == match3::LimitType::moves;
    match3::set_label(limitText,
                      match3::format_text(language_text(moves ? "match3_limit_moves" : "match3_limit_time"),
                                          std::to_string(level.limit)));
}

void LevelGoalsPopup::on_open() {
    if (const PuzzleMatchManager* manager = PuzzleMatchManager::_instance.get()) {
        const auto reward = manager->GetLevelReward();
        match3::set_label(diaRewardText, match3::format_n0(reward[0]));
        match3::set_label(feelRewardText, match3::format_n0(reward[1]));
        match3::set_label(rewardDouble, fmt::format(" x{}", manager->GetRewardDouble()));
    }
    // GameScene holds the clock while a popup is open, so a longer m_show_seconds also delays the
    // start of a time level's countdown.
    invoke("Close", m_show_seconds);
}
