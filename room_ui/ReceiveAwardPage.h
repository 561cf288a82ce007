#pragma once
// ReceiveAwardPage: grants a set of rewards and lists them on the receipt page, one cell per reward
// with its icon and "x" and the amount, in the order given. Reward 6000001 is diamonds, 6000002
// affection, any other id an item; an id with no item row, or without a count, is skipped with a
// warning and the rest are granted. A scene singleton (the first stays). Main thread only.

#include <utility>
#include <vector>

#include "core/game_player.h"
#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

class ReceiveAwardPage : public engine::Behaviour,
                         public scene_singleton<ReceiveAwardPage, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "ReceiveAwardPage";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    static constexpr int kDiamonds = game_player::kDiamondsReward, kAffection = game_player::kAffectionReward;

    engine::Ref<engine::SceneObject> givePage;  // the receipt page
    engine::Ref<engine::SceneObject> giveRoot;  // the cells' grid
    engine::Ref<engine::SceneObject> giveItem;  // the cell template: "item" (icon) with its amount label

    using rewards = std::vector<std::pair<int, int>>;  // (id, count) in order
    void ReceiveAward(const rewards& award);
    // Ids and counts as two lists, as stored rows give them.
    void ReceiveAward(const std::vector<int>& ids, const std::vector<int>& counts);
    void ReceiveAward(const rewards& items, int affection, int diamonds);
    // Lists rewards already paid elsewhere (an idle-collection claim) without granting them.
    void ShowReceipt(const rewards& paid);
    void OnClick(engine::SceneObject* button);

    void awake() override { (void)claim_instance(); }
    void on_destroy() override { (void)release_instance(); }

  private:
    void add_cell(int id, int count);
    void show();
};
