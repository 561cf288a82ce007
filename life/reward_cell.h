#pragma once
// One reward on a receipt or a preview: a copy of a cell template (a child "item" with the picture,
// whose first child is the amount) with the reward's icon and "x" and its count. The diamonds
// (6000001) and the affection (6000002) have icons of their own; any other id is an item.

#include "core/game_player.h"

namespace engine {
class SceneObject;
}

namespace reward_cell {

inline constexpr int kDiamonds = game_player::kDiamondsReward, kAffection = game_player::kAffectionReward;

// The cell, active, as the last child of `root`.
engine::SceneObject& add(const engine::SceneObject& cell_template, engine::SceneObject& root, int id,
                         int count);

}  // namespace reward_cell
