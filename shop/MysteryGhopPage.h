#pragma once
// MysteryGhopPage: the mystery shop, opened from the room screen's mystery button through the shop
// controller. It shows the diamond balance and its cells, each an item drawn by the last paid
// refresh ("renew", mystery_shop.h) that can be bought there like any card of the shop; before the
// first refresh its note asks for one. Bus: the controller passes it "UpdateMystrcalGUI" (the
// refresh question's yes); the question's no is "OpenMystrcalGUI", which shows the page again.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

class MysteryGhopPage : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "MysteryGhopPage";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    static constexpr const char* kCardPool = "ui/shop_card";

    engine::Ref<engine::SceneObject> m_pack_res;  // the card template
    engine::Ref<engine::SceneObject> m_root, m_drag_view;
    engine::Ref<engine::SceneObject> m_nulltex;  // the note shown while no cell is drawn
    engine::Ref<engine::UILabel> m_gold, m_dia, m_Updatedia;
    int m_cells = 6;               // cells a refresh fills
    int m_updateMysteryDia = 100;  // diamonds a refresh costs

    void open_shop();
    void close_shop();
    // The paid refresh.
    void UpdateMystrcalGUI();
    // "close" closes the shop, "renew" asks whether to refresh.
    void click(engine::SceneObject* button);
    void UpdateDia();

  private:
    void list_cells();
};
