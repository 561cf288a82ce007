// The backpack's automatic use for a need: the stored food wish first, else the first owned item of
// the type; and what the backpack lists.

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "core/table_rows.h"
#include "core/test_hub.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_object.h"
#include "shop/BackpackManager.h"
#include "shop/shop_components.h"
#include "shop/shop_neighbours.h"

namespace {

using test_hub::HubTest;

class Backpack : public HubTest {
  protected:
    Backpack() {
        register_shop_components();
        (void)player();
        used.clear();
    }
    static game_player& player() { return game_player::_instance(); }
    static inline std::vector<int> used;
    // The behaviour that uses an item for a need, writing down each one.
    struct user final : shop_item_user {
        void SetUseItemData(const std::shared_ptr<s_t_item>& item) override { used.push_back(item->id); }
        static shop_item_user* get() {
            static user the_user;
            return &the_user;
        }
    };
    neighbour_link<shop_item_user>::test_plug m_user{shop_neighbours::item_user, &user::get};
};

TEST_F(Backpack, AHungerServesTheStoredWishFirstThenTheFirstOwned) {
    BackpackManager& backpack = make_object("backpack").add_component<BackpackManager>();
    player().set_item_num(2000001, 2);
    player().set_item_num(210001, 1);
    engine::prefs().set_int(BackpackManager::kWishKey,
                            210001);  // a drink wished as a meal is served all the same

    EXPECT_TRUE(backpack.SearchMaxType(20));
    EXPECT_EQ(used, std::vector<int>{210001});
    EXPECT_FALSE(engine::prefs().has_key(BackpackManager::kWishKey));
    EXPECT_LT(player().get_item_num_json("210001"), 1);

    EXPECT_TRUE(backpack.SearchMaxType(20));  // no wish: the first owned meal
    EXPECT_EQ(used.back(), 2000001);
    EXPECT_EQ(player().get_item_num_json("2000001"), 1);

    engine::prefs().set_int(BackpackManager::kWishKey, 200001);  // wished but not owned: kept
    player().set_item_num(240001, 0);
    EXPECT_FALSE(backpack.SearchMaxType(24));
    EXPECT_TRUE(engine::prefs().has_key(BackpackManager::kWishKey));
    EXPECT_FALSE(BackpackManager::FindhMaxType(24));
}

TEST_F(Backpack, WithoutABehaviourToUseItANeedUsesNothingUp) {
    BackpackManager& backpack = make_object("backpack").add_component<BackpackManager>();
    player().set_item_num(2000001, 2);
    engine::prefs().set_int(BackpackManager::kWishKey, 2000001);
    const neighbour_link<shop_item_user>::test_plug nobody(shop_neighbours::item_user, nullptr);
    EXPECT_FALSE(backpack.SearchMaxType(20));
    EXPECT_EQ(player().get_item_num_json("2000001"), 2);
    EXPECT_TRUE(engine::prefs().has_key(BackpackManager::kWishKey)) << "the wish still waits";
}

TEST_F(Backpack, ClosingWithoutACallerCloses) {
    BackpackManager& backpack = make_object("backpack").add_component<BackpackManager>();
    Backpack_gui& page = make_object("page").add_component<Backpack_gui>();
    backpack.m_shop = engine::Ref<Backpack_gui>(&page);
    EXPECT_EQ(backpack.openShopGUI(nullptr), &page.object());
    EXPECT_TRUE(page.object().active_self());
    backpack.closeShopGUI();
    EXPECT_FALSE(page.object().active_self());
    EXPECT_EQ(backpack.m_openType, eShopType::NULL_);
}

TEST_F(Backpack, ItListsOwnedItemsWithASourceAndNeverTheShopsOwnStock) {
    player().set_item_num(200001, 1);
    player().set_item_num(2000001, 50);
    EXPECT_EQ(Backpack_gui::listed_items(20), std::vector<int>{200001});
    player().set_item_num(200001, 0);
    EXPECT_TRUE(Backpack_gui::listed_items(20).empty());
}

}  // namespace
