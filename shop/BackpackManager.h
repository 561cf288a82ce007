#pragma once
// The backpack: what the player owns of the food, cleaning and collection types, one tab per type,
// and the service through which the heroine's needs use up an owned item by themselves.
//
// BackpackManager is a scene singleton (the first stays; _instance clears when any goes). Backpack_gui
// is its page, a single column of cards (pack_res::initBackpack). The food wish the itinerary's
// wish page stores ("WishFoodItemID") is served first when she is hungry.

#include <memory>

#include "core/scene_singleton.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "shop/sBoothTypes.h"

namespace engine {
class SceneObject;
}
struct s_t_item;

class Backpack_gui : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "Backpack_gui";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // The card template's resource path, which names its object pool.
    static constexpr const char* kCardPool = "ui/shop_card_wide";

    engine::Ref<engine::SceneObject> m_boothRes, m_boothRoot, m_pack_res, m_root, m_drag_view;
    engine::Ref<engine::SceneObject> m_nulltex;  // shown when the type holds nothing
    engine::Ref<engine::SceneObject> m_selectedType;
    std::vector<engine::Vec3> m_pos;
    int m_HmaxCount = 1;
    engine::Vec3 itemScale{1.0f};

    void open_shop(const booth_list& booths, int startType);
    void show_type(int type);
    void select(engine::SceneObject* tab);
    // "close" closes the backpack.
    void click(engine::SceneObject* button);
    void close_shop();

    // The ids a type's listing gives cards to.
    [[nodiscard]] static std::vector<int> listed_items(int type);
};

class BackpackManager : public engine::Behaviour,
                        public scene_singleton<BackpackManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "BackpackManager";
    static void describe(engine::Fields& f);

    // The stored food wish.
    static constexpr const char* kWishKey = "WishFoodItemID";

    engine::Ref<Backpack_gui> m_shop;
    engine::Ref<engine::SceneObject> m_callTarget;
    booth_list m_shopTypes;
    eShopType m_openType = eShopType::NULL_;
    int m_shopType = 20;
    std::shared_ptr<s_t_item> _s_Maxitem;

    void awake() override;
    void on_destroy() override;

    engine::SceneObject* openShopGUI(engine::SceneObject* callTarget);
    void closeShopGUI();
    // True when the player owns an item of the type.
    [[nodiscard]] static bool FindhMaxType(int type);
    // Uses up one owned item for a need: the wished food first, else the first owned of the type.
    bool SearchMaxType(int type);
    void setStartType(int type);

  private:
    // Hands the item to the behaviour that uses it (shop/shop_neighbours.h) and takes one away; false,
    // with nothing taken, while no behaviour is there to use it.
    bool use_for_need(const std::shared_ptr<s_t_item>& item);
};
