/*
 * Runs the errand chain as a small state machine. RadeErrand sets an errand up, Refresh tests
 * again what can change outside this class, PayItem and gather count progress towards complete,
 * and Claim pays and calls UpGrade to step on. The private setters change a member and its stored
 * value together, and load_txt takes that stored state up again.
 */
#include "life/ErrandSysteManager.h"

#include <algorithm>

#include "core/dbc.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/table_cells.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/run_local.h"

namespace {

// Progress is stored under these keys, so changing one strands what is already saved.
constexpr const char* kStatus = "E_status";
constexpr const char* kContent = "E_content";
constexpr const char* kItemsLeft = "E_contentC";

game_player& player() {
    return game_player::_instance();
}

}  // namespace

ErrandSysteManager& ErrandSysteManager::_instance() {
    static engine::RunLocal<ErrandSysteManager> manager;
    if (ErrandSysteManager* m = manager.get_if()) return *m;
    ErrandSysteManager& m = manager.get();
    m.load_txt();
    return m;
}

void ErrandSysteManager::load_txt() {
    dbc table;
    table.load_txt("errand", 0);
    m_errands.clear();
    for (int y = 0; y < table.get_y(); ++y) {
        m_errands.push_back(ErrandData::read(table_row::at(table, y)));
        // The chain goes by place; an id out of step is a table fault the place overrides.
        if (m_errands.back().id != y + 1) {
            engine::log_warningf("errand table: row {} has id {}; it is errand {} of the chain", y + 1,
                                 m_errands.back().id, y + 1);
        }
    }
    const int stored = player().GetErrandIndex();
    if (stored < 1) {
        RadeErrand(1);
        return;
    }
    errand_index = stored;
    // The end of the chain is tested before m_errands is indexed: with five errands a stored 6
    // would read one past the last element.
    if (finished()) {
        errand_status = receive;
        return;
    }
    currentErrand = m_errands[static_cast<std::size_t>(errand_index - 1)];
    errand_status = static_cast<ErrandStatus>(player().get_value_int(kStatus));
    errand_content = player().get_value_int(kContent);
    if (errand_status != complete && errand_status != conduct && errand_status != receive) {
        RadeErrand(errand_index);  // a state that was never stored whole starts the errand afresh
        return;
    }
    // Affection or the item asked for may already suffice for the state just loaded.
    Refresh();
}

int ErrandSysteManager::experience_for(const ErrandData& errand) {
    const auto& levels = game_data::_instance().get_level_list();
    const auto level = std::ranges::find(levels, errand.level, &s_t_level::level);
    if (level != levels.end()) return level->experience;
    engine::log_errorf("errand {}: level {} is not in the level table; it opens at once", errand.id,
                       errand.level);
    return 0;
}

// This overwrites stored progress, so calling it on an errand under way starts its count again.
// Refresh and UpGrade call it only for a waiting errand or the next one.
void ErrandSysteManager::RadeErrand(int place) {
    if (place < 1 || place > static_cast<int>(m_errands.size())) {
        // An empty table: there is nothing to do.
        errand_index = place;
        errand_status = receive;
        return;
    }
    currentErrand = m_errands[static_cast<std::size_t>(place - 1)];
    store_index(place);
    // While the errand waits, the stored content and items left are not yet its own; they are
    // written when Refresh comes back here with enough affection.
    if (player().GetGoodFeelingValue() < experience_for(currentErrand)) {
        set_status(receive);
        return;
    }
    switch (currentErrand.type) {
        case ErrandData::own_item:
            if (FindItem(currentErrand.content)) {
                set_status(complete);
                break;
            }
            [[fallthrough]];  // not owned yet: it may be handed over instead
        case ErrandData::hand_over:
            set_status(conduct);
            player().set_value_int(kItemsLeft, currentErrand.contentCount, true);
            break;
        case ErrandData::gather_dia:
        case ErrandData::gather_feel:
            set_status(conduct);
            break;
        default:
            engine::log_errorf("errand {}: type {} is not an errand", currentErrand.id, currentErrand.type);
            return;
    }
    // For gather errands this is the starting amount that gather counts down; for item errands it
    // is just the item's id.
    set_content(currentErrand.content);
}

void ErrandSysteManager::Refresh() {
    if (finished()) return;
    // RadeErrand also looks for the item, so an own-an-item errand can go from receive straight to
    // complete.
    if (errand_status == receive && player().GetGoodFeelingValue() >= experience_for(currentErrand)) {
        RadeErrand(errand_index);
    } else if (errand_status == conduct && currentErrand.type == ErrandData::own_item &&
               FindItem(currentErrand.content)) {
        set_status(complete);
    }
}

void ErrandSysteManager::UpGrade() {
    if (errand_status == complete) {
        // Only the member moves here; RadeErrand or store_index saves it below. With status
        // receive the index stays and the same errand is tried again.
        ++errand_index;
    } else if (errand_status != receive) {
        return;
    }
    if (!finished()) {
        RadeErrand(errand_index);
        return;
    }
    store_index(errand_index);  // one past the last: the chain is over for good
    set_status(receive);
}

void ErrandSysteManager::PayItem(int item_id) {
    if (errand_status != conduct || !currentErrand.asks_for_item() || item_id != currentErrand.content)
        return;
    errand_content = currentErrand.content;
    const int left = items_left();
    // With three items asked, the stored count goes 3, 2, 1, and the third call takes the other
    // branch, stores 0 and completes the errand.
    if (left >= 2) {
        player().set_value_int(kItemsLeft, left - 1, true);
    } else {
        player().set_value_int(kItemsLeft, 0, true);
        set_status(complete);
    }
}

void ErrandSysteManager::CollectDia(int amount) {
    gather(amount, ErrandData::gather_dia);
}

void ErrandSysteManager::CollectFeel(int amount) {
    gather(amount, ErrandData::gather_feel);
}

void ErrandSysteManager::gather(int amount, int type) {
    if (errand_status != conduct || currentErrand.type != type || amount <= 0) return;
    // Nothing stored yet counts as all of it still to gather.
    const int left =
        errand_content < 0 ? currentErrand.content : std::min(errand_content, currentErrand.content);
    // With 100 left and 150 collected this gives -50, which is stored as 0 and completes the
    // errand; the surplus 50 is not carried over.
    errand_content = left - amount;
    if (errand_content <= 0) {
        errand_content = 0;
        set_status(complete);
    }
    player().set_value_int(kContent, errand_content, true);
}

bool ErrandSysteManager::FindItem(int item_id) {
    return player().get_item_num_json(std::to_string(item_id)) > 0;
}

int ErrandSysteManager::items_left() {
    return std::max(0, player().get_value_int(kItemsLeft));
}

bool ErrandSysteManager::Claim() {
    // An item gained since the last check can complete the errand here.
    Refresh();
    if (errand_status != complete || finished()) return false;
    // A copy is needed because UpGrade replaces currentErrand before the log line reads the id.
    const ErrandData claimed = currentErrand;
    std::vector<std::pair<int, int>> reward;
    if (claimed.rewardDia > 0) reward.emplace_back(game_player::kDiamondsReward, claimed.rewardDia);
    if (claimed.rewardHonor > 0) reward.emplace_back(game_player::kAffectionReward, claimed.rewardHonor);
    reward.insert(reward.end(), claimed.rewardItems.begin(), claimed.rewardItems.end());
    // Paid and moved on in one save point: a restart finds either neither or both.
    engine::PrefBatch save_point(engine::prefs());
    (void)player().GrantRewards(reward);
    // This runs after the rewards so that affection just paid counts towards the next errand: 60
    // plus a reward of 50 opens one that needs 100.
    UpGrade();
    engine::logf("ErrandSysteManager: errand {} claimed", claimed.id);
    return true;
}

int ErrandSysteManager::HandOver() {
    if (errand_status != conduct || currentErrand.type != ErrandData::hand_over) return 0;
    const int item = currentErrand.content;
    int handed = 0;
    engine::PrefBatch save_point(engine::prefs());
    // An item counts only after cost_item has taken it. PayItem sets complete on the last one
    // asked, which ends the loop: with 2 left and 5 owned, 3 stay with the player.
    while (errand_status == conduct && FindItem(item) && player().cost_item(item, 1)) {
        PayItem(item);
        ++handed;
    }
    return handed;
}

void ErrandSysteManager::set_status(ErrandStatus status) {
    errand_status = status;
    player().set_value_int(kStatus, status, true);
}

void ErrandSysteManager::set_content(int content) {
    errand_content = content;
    player().set_value_int(kContent, content, true);
}

void ErrandSysteManager::store_index(int index) {
    errand_index = index;
    player().SetErrandIndex(index);
}
