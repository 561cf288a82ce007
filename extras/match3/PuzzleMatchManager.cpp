/*
 * Holds the state of a run through the levels and pays its rewards. Preferences keep the current
 * level, its map and the ad allowance, while two parallel lists in memory hold the offered levels
 * and a map drawn for each. Winning moves along the lists, and finishing or losing rebuilds them
 * and goes back to the first level. Rewards are computed from the cached row in block, which
 * changes only through UpdateBlock.
 */
#include "extras/match3/PuzzleMatchManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/timer.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "extras/match3/CoinsSystem.h"
#include "extras/match3/GameScene.h"
#include "extras/match3/LivesSystem.h"
#include "extras/match3/kit_resources.h"

namespace {

// Writes the default only when the key is absent, so a player's stored value survives every later
// launch.
int seeded(const char* key, int value) {
    engine::PrefStore& p = engine::prefs();
    if (!p.has_key(key)) p.set_int(key, value);
    return p.get_int(key, value);
}

// Drops the sign and the fraction: 2.7 and -2.7 both give 2.
int cut(float v) {
    return int(std::trunc(std::fabs(v)));
}

}  // namespace

// A second instance stops before touching any state. The configuration is loaded before the
// preferences are seeded, because the first lives and coins come from it.
void PuzzleMatchManager::awake() {
    if (!claim_instance()) return;
    // Only a root object is marked to outlive scene changes; a child goes with its parent.
    if (!object().parent()) engine::dont_destroy_on_load(object());
    m_maps.set_seed(timer::now());
    livesSystem = engine::Ref<LivesSystem>(object().get_component<LivesSystem>());
    coinsSystem = engine::Ref<CoinsSystem>(object().get_component<CoinsSystem>());
    gameConfig = match3::load_game_configuration();
    // The coins are the player's diamonds; a first record also clears the store, so it comes first.
    (void)game_player::_instance();

    engine::PrefStore& p = engine::prefs();
    seeded("num_lives", gameConfig.maxLives);
    seeded("num_coins", gameConfig.initialCoins);
    seeded("sound_enabled", 1);
    p.set_int("music_enabled", 0);  // the kit's own music stays off; the room's plays on
    seeded("notifications_enabled", 1);
    lastSelectedLevel = seeded("lastSelectedLevel", 1);
    lastSelectedMap = seeded("lastSelectedMap", 1);
    unlockedAds = seeded("unlockedAds", 1) > 0;
}

// The maps are drawn anew on each start, but the current level keeps its stored map, so reopening
// the game doesn't swap the map being played. The drawn ones count from the next level on.
void PuzzleMatchManager::start() {
    GetLevelNumList();
    // A stored level that is no longer offered (its row went) starts the run again.
    if (!lastSelectedLevelList.empty() &&
        std::ranges::find(lastSelectedLevelList, lastSelectedLevel) == lastSelectedLevelList.end()) {
        engine::log_warningf("PuzzleMatchManager: the stored level {} is not offered; the run starts again",
                             lastSelectedLevel);
        lastSelectedLevel = lastSelectedLevelList.front();
        lastSelectedMap = lastSelectedMapList.front();
        store_level_and_map();
    }
    UpdateBlock();
}

void PuzzleMatchManager::on_destroy() {
    (void)release_instance();
}

// Changing lastSelectedLevel doesn't refresh block, so rewards keep using the earlier level's row
// until this is called.
void PuzzleMatchManager::UpdateBlock() {
    block = game_data::_instance().Get_t_Block(lastSelectedLevel);
}

// Appends to both lists, so they must be empty beforehand. A level without a row is left out of
// both, which keeps equal indexes on the same level.
void PuzzleMatchManager::GetLevelNumList() {
    std::vector<int> missing;
    for (int level = 1; level <= kLevelCount; ++level) {
        const auto row = game_data::_instance().Get_t_Block(level);
        if (!row) {
            missing.push_back(level);
            continue;
        }
        lastSelectedLevelList.push_back(level);
        lastSelectedMapList.push_back(m_maps.range_int(row->m_start_num, row->m_end_end));
    }
    // The flag limits the warning to once per manager, though the lists are rebuilt at the end of
    // every run.
    if (!missing.empty() && !std::exchange(m_told_missing_rows, true)) {
        std::string levels;
        for (int l : missing) levels += (levels.empty() ? "" : ", ") + std::to_string(l);
        engine::log_warningf("PuzzleMatchManager: t_blockrewards has no row for level {}; not offered",
                             levels);
    }
}

// Steps by list position, not by level number: with 1, 2, 4 offered, winning 2 leads to 4. Winning
// the last one, or a level not in the list, ends the run.
void PuzzleMatchManager::GameGoalsComplete() {
    const auto at = std::ranges::find(lastSelectedLevelList, lastSelectedLevel);
    const std::size_t next = at == lastSelectedLevelList.end()
                                 ? lastSelectedLevelList.size()
                                 : std::size_t(at - lastSelectedLevelList.begin()) + 1;
    if (next >= lastSelectedLevelList.size()) {
        GameFinishedEnd();
        return;
    }
    lastSelectedLevel = lastSelectedLevelList[next];
    lastSelectedMap = lastSelectedMapList[next];
    store_level_and_map();
}

// Used for a completed run as well as a lost one: new maps are drawn, the first offered level is
// stored and the ad continue becomes available again. With no level offered, the current one
// stays.
void PuzzleMatchManager::GameFinishedEnd() {
    lastSelectedLevelList.clear();
    lastSelectedMapList.clear();
    GetLevelNumList();
    if (!lastSelectedLevelList.empty()) {
        lastSelectedLevel = lastSelectedLevelList.front();
        lastSelectedMap = lastSelectedMapList.front();
    }
    store_level_and_map();
    unlockedAds = true;
    engine::prefs().set_int("unlockedAds", 1);
}

void PuzzleMatchManager::OnReplayButtonPressed() {
    if (auto* scene = GameScene::find()) scene->RepeatGame();
}

// Stored as well as set, so closing the game doesn't bring the ad back within the same run.
void PuzzleMatchManager::UseAdContinue() {
    unlockedAds = false;
    engine::prefs().set_int("unlockedAds", 0);
}

void PuzzleMatchManager::store_level_and_map() {
    engine::prefs().set_int("lastSelectedLevel", lastSelectedLevel);
    engine::prefs().set_int("lastSelectedMap", lastSelectedMap);
}

std::array<int, 2> PuzzleMatchManager::GetLevelReward() const {
    if (!block) return {0, 0};
    return {block->m_item_num, block->m_item_num1};
}

// Credits the reward on every call; GetLevelReward reads the same numbers without paying.
std::array<int, 2> PuzzleMatchManager::GetAndAddLevelReward() {
    const auto reward = GetLevelReward();
    pay(reward);
    return reward;
}

float PuzzleMatchManager::GetRewardDouble() const {
    return block ? block->m_double : 0.0f;
}

// Slot 0 is diamonds, slot 1 good feeling value. A score of 1000 with d = 2 gives 1000 / 100 * 2 +
// 1 = 21 and (2000 + 1) * 0.5 = 1000.5, cut to 1000.
std::array<int, 2> PuzzleMatchManager::point_reward(int score, float d) {
    const float s = float(score);
    return {cut(s / 100.0f * d + 1.0f), cut((d * s + 1.0f) * 0.5f)};
}

// The win formulas times 0.6, applied before the cut: a score of 1000 with d = 2 gives 12.6 and
// 600.3, so 12 and 600.
std::array<int, 2> PuzzleMatchManager::lose_point_reward(int score, float d) {
    const float s = float(score);
    return {cut((s / 100.0f * d + 1.0f) * 0.6f), cut((d * s + 1.0f) * 0.5f * 0.6f)};
}

// Only computes, so it can be called repeatedly for display; GetPointReward is the one that pays.
std::array<int, 2> PuzzleMatchManager::GetNowPointReward(int score) const {
    if (!block) return {0, 0};
    return point_reward(score, block->m_double);
}

std::array<int, 2> PuzzleMatchManager::GetPointReward(int score) {
    const auto reward = GetNowPointReward(score);
    pay(reward);
    return reward;
}

// Pays on every call, and must come before block moves on to another level, since the factor is
// read from it.
std::array<int, 2> PuzzleMatchManager::GetLosePointReward(int score) {
    if (!block) return {0, 0};
    const auto reward = lose_point_reward(score, block->m_double);
    pay(reward);
    return reward;
}

// The one place where rewards reach the player, which fixes the slot order for all reward arrays
// here.
void PuzzleMatchManager::pay(const std::array<int, 2>& reward) {
    game_player& player = game_player::_instance();
    player.add_dia(reward[0]);
    player.AddGoodFeelingValue(reward[1]);
}
