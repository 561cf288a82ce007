#pragma once
// The room's collection popups that list items (HoldingPageManager shows one at a time): the
// showroom, every composition the player has made, and the gift collection, every room object
// (type 30), owned first and the missing ones as locked cards. Each lists itself whenever it is
// shown, with a bar and a percentage of the share collected; the showroom's note says when nothing
// is made yet. Their cards open the popups' detail box (HoldingPageManager.click).

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace engine

// What both pages share: the grid, the card template and the progress bar.
class holding_grid_page : public engine::Behaviour {
  public:
    static void describe(engine::Fields& f);

    static constexpr const char* kCardPool = "ui/shop_card";
    static constexpr float kPanelWidth = 960;

    engine::Ref<engine::SceneObject> m_pack_res, m_root, m_drag_view;
    engine::Ref<engine::UISprite> m_schedule;  // the bar's fill; its parent's sprite is the full width
    engine::Ref<engine::UILabel> m_scheduleNum;

  protected:
    void show_share(int part, int whole);
};

class Showroom_gui : public holding_grid_page {
  public:
    static constexpr const char* component_type_name = "Showroom_gui";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> m_nullObj;  // "nothing made yet"

    void on_enable() override;
    void show_type(int type);
};

class Gift_gui : public holding_grid_page {
  public:
    static constexpr const char* component_type_name = "Gift_gui";
    static void describe(engine::Fields& f);

    static constexpr int kCollectionType = 30;

    void on_enable() override;
    void show_type(int type);
};
