#pragma once
// recharge_list: the page of diamond packs (the table's type-8 items of sub-type 1, in the shop's
// order), each a card with its diamonds and price; choosing one tops up (top_up.h). The page shows
// the diamond balance while it is open and its "close" button hides it again, bringing back the page
// it was opened over. Its template is "ui/recharge_page".

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UIGrid;
class UILabel;
}  // namespace engine

class recharge_list : public engine::Behaviour,
                      public scene_singleton<recharge_list, singleton_rule::last_wins> {
  public:
    static constexpr const char* component_type_name = "recharge_list";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    static constexpr const char* kTemplate = "ui/recharge_page";

    engine::Ref<engine::SceneObject> m_gui;  // the page, shown while open
    engine::Ref<engine::UIGrid> m_grid;      // the cards
    engine::Ref<engine::UILabel> m_balance;

    void open();
    // Opens the page over `caller`, which hides until the page closes.
    void open_over(engine::SceneObject* caller);
    // The scene's page opened over `caller`; without one, a page from the template is placed first
    // under the root of `caller`'s hierarchy. Null when there is neither.
    static engine::SceneObject* open_page(engine::SceneObject* caller);
    // The page's buttons by name ("close"), and the cards by their item id.
    void click(engine::SceneObject* button);

    void awake() override;
    void update() override;
    void on_destroy() override;

  private:
    void list_packs();

    engine::Ref<engine::SceneObject> m_caller;
};
