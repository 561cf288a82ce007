#pragma once
// ButtonExhibit: the makeup shop, a strip of item cards along the bottom of the screen under a row of
// booth tabs, one per makeup type (lip gloss, eyebrows, eye shadow, pupils). The shop controller opens
// it in its makeup mode with its makeup booths; every item of the shown type gets a card, owned or
// not, and the card decides whether it is worn, used or bought. "close" hands back to the controller,
// which shows the makeup page again.

#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "shop/sBoothTypes.h"

namespace engine {
class SceneObject;
class UISprite;
}  // namespace engine

class ButtonExhibit : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "ButtonExhibit";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_boothRes, m_boothRoot;  // tab template, tab row (a clipping panel)
    engine::Ref<engine::SceneObject> m_pack_res;               // card template
    engine::Ref<engine::SceneObject> m_root;                   // strip root, with a clipping panel
    engine::Ref<engine::SceneObject> m_drag_view;              // drag area behind the cards
    engine::Ref<engine::UISprite> m_frame;                     // the strip's visible window
    std::vector<engine::Vec3> m_pos;
    int m_type = -1;
    engine::Color m_gray{168 / 255.0f, 169 / 255.0f, 171 / 255.0f, 1.0f};
    engine::Ref<engine::SceneObject> m_selectedType;
    int boothResW = 0;  // the tab pitch

    void open_shop(const booth_list& booths, int startType);
    void show_type(int type);
    // A tab's click: marks it selected and lists its type.
    void select(engine::SceneObject* tab);
    void normal(engine::SceneObject* tab);
    // "close": the controller closes the makeup shop.
    void click(engine::SceneObject* button);
    void showRecharge();
    void close_shop();

  private:
    void initBoothType(const booth_list& booths, int startType);
};
