// The makeup strip as the shop controller opens it over the makeup page: a tab per makeup type of the
// heroine, a card for every item of the shown type, owned or not, the tab last shown selected on the
// next opening, and "close" bringing the page back.

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/test_hub.h"
#include "engine/files/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_components.h"
#include "shop/ButtonExhibit.h"
#include "shop/ShopManager.h"
#include "shop/pack_res.h"
#include "shop/shop_components.h"

namespace {

using test_hub::HubTest;

class MakeupStrip : public HubTest {
  protected:
    MakeupStrip() {
        engine::register_ui_components();
        register_shop_components();
        game_player::_instance().role_name = "Mirel";
        const auto prefab = engine::Resources::load<engine::Prefab>("ui/UIPrefab/makeup_strip");
        EXPECT_NE(prefab, nullptr);
        strip = engine::instantiate(*prefab, &make_object("ui_root")).get_component<ButtonExhibit>();
        shop = &make_object("shop").add_component<ShopManager>();
        shop->m_bottomExhibit = engine::Ref<ButtonExhibit>(strip);
        page = &make_object("makeup_page");
        step();
    }
    std::vector<std::string> names(const engine::Ref<engine::SceneObject>& parent) {
        std::vector<std::string> out;
        for (const auto& child : parent->children()) out.push_back(child->name());
        return out;
    }
    std::string tab_sprite(const std::string& type) {
        return strip->m_boothRoot->find(type)->get_component<engine::UISprite>()->sprite_name();
    }
    ButtonExhibit* strip = nullptr;
    ShopManager* shop = nullptr;
    engine::SceneObject* page = nullptr;
};

TEST_F(MakeupStrip, ItListsEveryItemOfATypeAndReopensOnTheTypeShownLast) {
    shop->openMakeupGUI(page);
    EXPECT_FALSE(page->active_self());
    EXPECT_TRUE(strip->object().active_self());
    EXPECT_EQ(names(strip->m_boothRoot), (std::vector<std::string>{"16", "17", "15", "18"}));
    EXPECT_EQ(tab_sprite("16"), "qmv_ui_0012");
    EXPECT_EQ(tab_sprite("18"), "qmv_ui_0011");
    for (const auto& tab : strip->m_boothRoot->children())
        EXPECT_FALSE(tab->find("Label")->get_component<engine::UILabel>()->text().empty()) << tab->name();
    // The player owns none of them; each still has its card, named for its item (8000002 is the brows
    // the second heroine starts with).
    EXPECT_EQ(names(strip->m_root), (std::vector<std::string>{"160001", "160002", "160003", "8000002"}));
    for (const auto& card : strip->m_root->children())
        EXPECT_EQ(card->get_component<pack_res>()->m_item->type, 16);

    strip->select(strip->m_boothRoot->find("18"));
    step();  // the cards of the type shown before go at the end of the frame
    EXPECT_EQ(strip->m_root->children().size(), game_data::_instance().get_itemList(18)->size());
    EXPECT_EQ(tab_sprite("16"), "qmv_ui_0011");
    EXPECT_EQ(tab_sprite("18"), "qmv_ui_0012");

    strip->click(strip->object().find("close"));
    step();
    EXPECT_FALSE(strip->object().active_self());
    EXPECT_TRUE(page->active_self());
    EXPECT_TRUE(strip->m_root->children().empty());
    EXPECT_EQ(shop->m_openType, eShopType::NULL_);

    shop->openMakeupGUI(page);
    EXPECT_EQ(tab_sprite("18"), "qmv_ui_0012");
    EXPECT_EQ(strip->m_root->children().size(), game_data::_instance().get_itemList(18)->size());
}

}  // namespace
