// The shop page's cards come from the room's object pool and go back to it when the page re-lists or
// closes, so a booth opened again reuses the cards instead of making new ones; and every booth of the
// shop offers a choice.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dbc.h"
#include "core/game_player.h"
#include "core/item_icon.h"
#include "core/table_rows.h"
#include "core/test_hub.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_components.h"
#include "room_ui/object_pool.h"
#include "room_ui/room_ui_components.h"
#include "room_ui/tag.h"
#include "shop/ShopManager.h"
#include "shop/pack_res.h"
#include "shop/shop_components.h"
#include "shop/shop_gui.h"

namespace {

using test_hub::HubTest;

class ShopPage : public HubTest {
  protected:
    ShopPage() {
        engine::register_ui_components();
        room_ui::register_room_ui_components();
        register_shop_components();
        (void)game_player::_instance();
        engine::SceneObject& holder = make_object("object_pool");
        parking = &make_object("pool_panel", &holder);
        pool = &holder.add_component<object_pool>();
        pool->m_object_pool_panel = parking->ref();
        pool->m_prefabs = {{shop_gui::kCardPool, 2}, {shop_gui::kApparelCardPool, 0}};
        engine::SceneObject& page_object = make_object("shop_page");
        grid = &make_object("grid", &page_object);
        page = &page_object.add_component<shop_gui>();
        page->m_root = grid->ref();
        step();  // the pool fills
    }

    std::set<engine::SceneObject*> cards() const {
        std::set<engine::SceneObject*> out;
        for (const auto& card : grid->children()) out.insert(card.get());
        return out;
    }

    object_pool* pool = nullptr;
    engine::SceneObject* parking = nullptr;
    engine::SceneObject* grid = nullptr;
    shop_gui* page = nullptr;
};

TEST_F(ShopPage, CardsComeFromThePoolAndGoBackOnRelistAndClose) {
    const booth_list food{sBoothTypes{.sName = "Meals", .iType = 20},
                          sBoothTypes{.sName = "Drinks", .iType = 21}};
    const std::size_t meal_count = 6;  // the meals on sale; the free home meal is never sold
    page->open_shop(food, 20);
    step();
    const std::set<engine::SceneObject*> meals = cards();
    ASSERT_EQ(meals.size(), meal_count);
    engine::SceneObject* sandwich = grid->find("200001");
    ASSERT_NE(sandwich, nullptr);
    EXPECT_EQ(grid->find("2000001"), nullptr);
    ASSERT_NE(sandwich->get_component<tag>(), nullptr);
    EXPECT_EQ(sandwich->get_component<tag>()->name, shop_gui::kCardPool);
    EXPECT_EQ(pool->idle_count(shop_gui::kCardPool), 0);  // the two parked ones came out, four were made

    page->show_type(21);  // another tab: the meals' cards go back to the pool and serve the drinks
    step();
    const std::set<engine::SceneObject*> drinks = cards();
    ASSERT_EQ(drinks.size(), 6u);
    EXPECT_EQ(drinks, meals);
    EXPECT_EQ(sandwich->get_component<pack_res>()->m_id / 10000, 21);  // a drink now
    EXPECT_EQ(pool->idle_count(shop_gui::kCardPool), 0);

    page->close_shop();
    step();
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(pool->idle_count(shop_gui::kCardPool), int(meal_count));

    // Opened again: the same cards serve, drawn for what they now show.
    page->open_shop(food, 21);
    page->show_type(20);
    step();
    ASSERT_EQ(cards(), meals);
    engine::SceneObject* card = grid->find("200001");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->get_component<pack_res>()->m_id, 200001);
    EXPECT_TRUE(card->active_self());
    EXPECT_EQ(pool->idle_count(shop_gui::kCardPool), 0);
}

// An empty pool makes marked cards, which stay in the pool once handed back.
TEST_F(ShopPage, AnEmptyPoolGrowsByTheCardsItMakes) {
    page->open_shopApparel({sBoothTypes{.sName = "Dresses", .iType = 1}}, 1);
    step();
    const std::set<engine::SceneObject*> dresses = cards();
    ASSERT_FALSE(dresses.empty());
    page->close_shop();
    step();
    EXPECT_EQ(pool->idle_count(shop_gui::kApparelCardPool), int(dresses.size()));
    page->open_shopApparel({sBoothTypes{.sName = "Dresses", .iType = 1}}, 1);
    step();
    EXPECT_EQ(cards(), dresses);
}

// The texts of each key of a language table, in its three languages.
std::map<std::string, std::vector<std::string>> texts_of(const std::string& table) {
    dbc rows;
    rows.load_txt(table, -1);
    std::map<std::string, std::vector<std::string>> out;
    for (int y = 0; y < rows.get_y(); ++y)
        out[rows.get(1, y)] = {rows.get(2, y), rows.get(3, y), rows.get(4, y)};
    return out;
}

// Every tab of the shop's booths gives a choice: at least six cards, each with its picture, its name
// and its explanation in every language.
TEST_F(ShopPage, EveryBoothTabOffersAChoiceOfSixWithPicturesAndTexts) {
    ShopManager& shop = make_object("shop").add_component<ShopManager>();
    step();
    for (const char* number : {"0", "1", "2"}) shop.select(&make_object(number));
    const auto names = texts_of("t_language_item"), explanations = texts_of("t_colldec");
    for (const booth_list* booths : {&shop.m_ApparelTypes, &shop.m_FoodTypes, &shop.m_SundriesTypes}) {
        ASSERT_FALSE(booths->empty());
        const bool apparel = booths == &shop.m_ApparelTypes;
        for (const sBoothTypes& booth : *booths) {
            SCOPED_TRACE(booth.iType);
            if (apparel) {
                page->open_shopApparel(*booths, booth.iType);
            } else {
                page->open_shop(*booths, booth.iType);
            }
            step();
            EXPECT_GE(cards().size(), 6u);
            for (engine::SceneObject* card : cards()) {
                const auto& row = card->get_component<pack_res>()->m_item;
                ASSERT_NE(row, nullptr);
                SCOPED_TRACE(row->id);
                EXPECT_NE(item_icon(*row), nullptr);
                for (const auto* table : {&names, &explanations}) {
                    const auto found = table->find(row->text);
                    ASSERT_NE(found, table->end());
                    for (const std::string& text : found->second) EXPECT_FALSE(text.empty() || text == "0");
                }
            }
            page->close_shop();
        }
    }
}

}  // namespace
