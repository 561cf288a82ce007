/*
 * Pays rewards out and shows them as cells on a page. The ReceiveAward forms with more arguments
 * build one list and pass it to the simplest form, which grants it and shows the result.
 * ShowReceipt by itself grants nothing, so it suits rewards that are already paid.
 */
#include "room_ui/ReceiveAwardPage.h"

#include <string>

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/grid.h"
#include "life/reward_cell.h"

void ReceiveAwardPage::describe(engine::Fields& f) {
    f.add("givePage", &ReceiveAwardPage::givePage);
    f.add("giveRoot", &ReceiveAwardPage::giveRoot);
    f.add("giveItem", &ReceiveAwardPage::giveItem);
}

void ReceiveAwardPage::describe_methods(engine::Methods& m) {
    m.add("OnClick", &ReceiveAwardPage::OnClick);
}

void ReceiveAwardPage::ReceiveAward(const rewards& award) {
    // The cells show what GrantRewards returns, not the list that was asked for.
    ShowReceipt(game_player::_instance().GrantRewards(award));
}

void ReceiveAwardPage::ReceiveAward(const std::vector<int>& ids, const std::vector<int>& counts) {
    if (counts.size() < ids.size()) {
        engine::log_warningf("ReceiveAwardPage: {} rewards but {} counts; those without a count are skipped",
                             ids.size(), counts.size());
    }
    rewards award;
    // Stops at the shorter list: three ids with two counts grant the first two. Surplus counts are
    // ignored without a warning.
    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) award.emplace_back(ids[i], counts[i]);
    ReceiveAward(award);
}

void ReceiveAwardPage::ReceiveAward(const rewards& items, int affection, int diamonds) {
    rewards award;
    // Affection and diamonds come before the items, and an amount of zero or less adds no entry: 5
    // and 0 give one affection entry, then the items.
    if (affection > 0) award.emplace_back(kAffection, affection);
    if (diamonds > 0) award.emplace_back(kDiamonds, diamonds);
    award.insert(award.end(), items.begin(), items.end());
    ReceiveAward(award);
}

void ReceiveAwardPage::ShowReceipt(const rewards& paid) {
    // New cells join those already in the root, so two receipts shown before a close appear
    // together.
    for (const auto& [id, count] : paid) add_cell(id, count);
    show();
}

void ReceiveAwardPage::add_cell(int id, int count) {
    if (giveItem && giveRoot) (void)reward_cell::add(*giveItem, *giveRoot, id, count);
}

void ReceiveAwardPage::show() {
    if (giveRoot) {
        // The grid is laid out after the cells are added, so that the new ones get their places
        // too.
        if (auto* grid = giveRoot->get_component<engine::UIGrid>()) grid->reposition();
    }
    if (givePage) givePage->set_active(true);
}

void ReceiveAwardPage::OnClick(engine::SceneObject* button) {
    if (!button || button->name() != "hide_give") return;
    if (givePage) givePage->set_active(false);
    if (giveRoot) {
        // The cells go when the page is closed, so the next receipt starts empty.
        for (const auto& child : giveRoot->children()) engine::destroy(child.get());
    }
}
