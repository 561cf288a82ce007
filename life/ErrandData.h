#pragma once
// ErrandData: one errand, a row of the table "errand": the affection level it opens at, what it asks
// (own an item, hand over items, gather diamonds or affection from her) and its reward, with the story
// scene that may follow the claim. The reward's items and their counts are read as pairs; an id
// without a count is left out with a line.

#include <string>
#include <utility>
#include <vector>

class table_row;

struct ErrandData {
    enum kind : int { own_item = 1, hand_over = 2, gather_dia = 3, gather_feel = 4 };

    int id = 0;
    int level = 0;
    int type = 0;
    int content = 0;       // own and hand over: the item; gather: the amount
    int contentCount = 0;  // own and hand over: how many
    int rewardDia = 0;
    int rewardHonor = 0;
    std::vector<std::pair<int, int>> rewardItems;  // (item, count), from "rewardItem" and "rewardItemCount"
    std::string overAnimation;                     // "file,label", or empty for none

    [[nodiscard]] static ErrandData read(const table_row& row);
    [[nodiscard]] bool asks_for_item() const { return type == own_item || type == hand_over; }
};
