#pragma once
// shop_gui: the shop and wardrobe page: a column of booth tabs and a scrolling grid of item cards for
// the type of the selected tab. The controller opens it in plain mode (food, sundries: one type, items
// the shop sells) or apparel mode (clothes and shoes, a card template and layout of their own). The
// cards (pack_res) decide their own state; the page decides which items get a card, where each sits
// and how the first rows come into view. It also shows the player's coins and diamonds.
//
// The diamond packs are the recharge list's (recharge_list.h), which the controller opens.

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "shop/sBoothTypes.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine
struct grid_layout;

class shop_gui : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "shop_gui";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // The card templates' resource paths, which name their object pools.
    static constexpr const char* kCardPool = "ui/shop_card";
    static constexpr const char* kApparelCardPool = "ui/shop_card_wide";

    engine::Ref<engine::SceneObject> m_boothRes, m_boothRoot;        // tab template, tab column
    engine::Ref<engine::SceneObject> m_pack_res, m_packApparel_res;  // card templates
    engine::Ref<engine::SceneObject> m_root;                         // grid root, with a clipping panel
    engine::Ref<engine::SceneObject> m_drag_view;                    // drag area behind the cards
    engine::Ref<engine::UILabel> m_gold, m_dia;
    std::vector<engine::Vec3> m_pos;
    engine::Ref<engine::SceneObject> m_selectedType;
    bool m_IsApparel = false;
    int m_type = 1;
    engine::Vec3 itemScale{1.0f};
    float m_offsetX = 143;
    int m_HmaxCount = 0;

    void on_enable() override;

    void open_shop(const booth_list& booths, int startType);
    void open_shopApparel(const booth_list& booths, int startType);
    void show_type(int type);
    void show_typeApparel(int type);
    // A tab's click: marks it selected and lists its type.
    void select(engine::SceneObject* tab);
    void normal(engine::SceneObject* tab);
    // "close" and "closeDress" close the shop.
    void click(engine::SceneObject* button);
    void close_shop();
    void UpdateDia();
    void UpdateShowType();
    void initBoothType(const booth_list& booths, bool isCollider);

    // The item ids a listing gives cards to, in order.
    [[nodiscard]] static std::vector<int> plain_items(int type);
    [[nodiscard]] static std::vector<int> apparel_items(int type);

  private:
    void relist(const grid_layout& layout, int type);
    void make_cards(const std::vector<int>& ids, bool apparel);
};
