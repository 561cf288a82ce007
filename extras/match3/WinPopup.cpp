/*
 * Fills the popup of a won level and pays for it. The setters are independent of each other, and
 * all but SetScore() only change what is shown: that one also has the PuzzleMatchManager add both
 * rewards to the player.
 */
#include "extras/match3/WinPopup.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "extras/match3/PuzzleMatchManager.h"
#include "extras/match3/kit_resources.h"

void WinPopup::describe(engine::Fields& f) {
    Popup::describe(f);
    f.add("rewardCoins", &WinPopup::rewardCoins);
    f.add("star1", &WinPopup::star1);
    f.add("star2", &WinPopup::star2);
    f.add("star3", &WinPopup::star3);
    f.add("starParticles", &WinPopup::starParticles);
    f.add("disabledStarSprite", &WinPopup::disabledStarSprite);
    f.add("RepeatButton", &WinPopup::RepeatButton);
    f.add("NextButton", &WinPopup::NextButton);
    f.add("LevelRewardFeel", &WinPopup::LevelRewardFeel);
    f.add("LevelRewardDia", &WinPopup::LevelRewardDia);
    f.add("PointRewardFeel", &WinPopup::PointRewardFeel);
    f.add("PointRewardDia", &WinPopup::PointRewardDia);
    f.add("levelText", &WinPopup::levelText);
    f.add("scoreText", &WinPopup::scoreText);
}

void WinPopup::describe_methods(engine::Methods& m) {
    Popup::describe_methods(m);
}

void WinPopup::SetLevel(int level) {
    match3::set_label(levelText, fmt::format("Level {0}", level));
}

void WinPopup::ShowButton(int level) {
    // Levels 1 to 9 show the next button, level 10 and above the repeat button; the two are never
    // both active.
    const bool last = level >= PuzzleMatchManager::kLevelCount;
    if (NextButton) NextButton->set_active(!last);
    if (RepeatButton) RepeatButton->set_active(last);
}

void WinPopup::SetStars(int stars) {
    const std::array<engine::UISprite*, 3> sprites{star1.get(), star2.get(), star3.get()};
    // Only switches off what was not earned: 2 stars grey the third sprite and stop effects 4 and
    // 5. A negative count is treated as 0, and 3 or more leaves everything lit. Nothing is lit
    // again, so a later call with more stars has no effect.
    for (int i = std::max(stars, 0); i < 3; ++i) {
        if (sprites[std::size_t(i)]) sprites[std::size_t(i)]->set_sprite_name(disabledStarSprite);
        for (std::size_t k = std::size_t(i) * 2; k < std::size_t(i) * 2 + 2 && k < starParticles.size();
             ++k) {
            if (starParticles[k]) starParticles[k]->set_active(false);
        }
    }
}

// Each call pays again, so it must run once per win. Without a manager the score is still shown,
// but nothing is paid.
void WinPopup::SetScore(int score) {
    match3::set_label(scoreText, match3::format_n0(score));
    PuzzleMatchManager* manager = PuzzleMatchManager::_instance.get();
    if (!manager) return;
    // Both rewards use the manager's block, which has to be the won level's row still.
    const auto points = manager->GetPointReward(score);
    match3::set_label(PointRewardDia, match3::format_n0(points[0]));
    match3::set_label(PointRewardFeel, match3::format_n0(points[1]));
    const auto level = manager->GetAndAddLevelReward();
    match3::set_label(LevelRewardDia, match3::format_n0(level[0]));
    match3::set_label(LevelRewardFeel, match3::format_n0(level[1]));
}
