#pragma once
// PuzzleMatchManager: the mini-game's progression and rewards. A run is the ten levels in order,
// each on a map drawn at random from its row of the table "t_blockrewards"; winning a level goes on
// to the next, winning the tenth or repeating after a loss starts a new run at level 1 with new maps.
// Rewards are paid in diamonds and affection from the row of the level (block): a level reward and a
// score reward for a win, a reduced score reward for a loss.
//
// A scene singleton that survives scene loads, with the kit's LivesSystem and CoinsSystem on its
// object. The level and map being played and the ad continue of the run are kept in the kit's
// preferences ("lastSelectedLevel", "lastSelectedMap", "unlockedAds"); the map list is drawn anew
// whenever the manager starts, so the stored map of the current level stays and later ones change.
//
// A level without its table row is not offered (one warning), so the map list always matches the
// level list.

#include <array>
#include <memory>
#include <vector>

#include "core/scene_singleton.h"
#include "core/table_rows.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "extras/match3/board/game_configuration.h"

class LivesSystem;
class CoinsSystem;

class PuzzleMatchManager
    : public engine::Behaviour,
      public scene_singleton<PuzzleMatchManager, singleton_rule::second_destroys_itself> {
  public:
    static constexpr const char* component_type_name = "PuzzleMatchManager";
    static constexpr int kLevelCount = 10;

    match3::GameConfiguration gameConfig;
    engine::Ref<LivesSystem> livesSystem;
    engine::Ref<CoinsSystem> coinsSystem;
    int lastSelectedLevel = 1;
    std::vector<int> lastSelectedLevelList;
    int lastSelectedMap = 1;
    std::vector<int> lastSelectedMapList;
    bool unlockedNextLevel = false;    // the kit's end-of-level bookkeeping; nothing here reads it
    bool unlockedAds = true;           // an ad may still buy one continue in this run
    std::shared_ptr<s_t_Block> block;  // the row whose rewards apply (the level just played)

    void awake() override;
    void start() override;
    void on_destroy() override;

    void UpdateBlock();
    // Appends each level that has a row, and a map drawn for it.
    void GetLevelNumList();
    // After a won level: the next level and its map (block stays, so the win popup pays this level).
    void GameGoalsComplete();
    // A new run: new maps, level 1, the ad continue unlocked again.
    void GameFinishedEnd();
    void OnReplayButtonPressed();
    // The ad continue was used (stored at once).
    void UseAdContinue();

    // [diamonds, affection].
    [[nodiscard]] std::array<int, 2> GetLevelReward() const;
    std::array<int, 2> GetAndAddLevelReward();
    [[nodiscard]] float GetRewardDouble() const;
    [[nodiscard]] std::array<int, 2> GetNowPointReward(int score) const;
    std::array<int, 2> GetPointReward(int score);
    std::array<int, 2> GetLosePointReward(int score);

    // The formulas, in single precision: diamonds |S / 100 * d + 1| and affection |(d * S + 1) / 2|
    // cut to whole numbers, a lost level's both times 0.6 before the absolute value.
    [[nodiscard]] static std::array<int, 2> point_reward(int score, float d);
    [[nodiscard]] static std::array<int, 2> lose_point_reward(int score, float d);

  private:
    void store_level_and_map();
    static void pay(const std::array<int, 2>& reward);

    bool m_told_missing_rows = false;  // the warning about levels without a row is given once
    engine::Random m_maps;             // draws the maps; seeded from the device clock, so runs differ
};
