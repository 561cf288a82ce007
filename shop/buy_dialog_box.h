#pragma once
// buy_dialog_box: the shop's confirmation dialog. In purchase mode it names the item, shows its
// picture, its explanation and the price in the currency the purchase takes, and its "ok" buys it
// through the shop controller; in video-offer mode (the editors' "bt_FBAD") its "ok" asks for a
// rewarded video ("FacebookAds"). "no" shows the page that asked again. Either button closes it.
//
// Template children: "title", "des", "des_2", "icon" (UITexture), "price" with "Label", "icon/coin"
// and "icon/dia", "ok" and "no" (buttons with a child "Label" and a box collider).

#include <memory>

#include "core/s_message.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UILabel;
class UITexture;
}  // namespace engine
struct s_t_item;

class buy_dialog_box : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "buy_dialog_box";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    std::string m_text_3;
    bool is_Primaryclothing = false;
    engine::Ref<engine::UILabel> m_des, m_des_2, m_hade_1;
    engine::Ref<engine::UITexture> m_icon;
    engine::Ref<engine::UILabel> m_Ok_Button, m_No_Button;
    engine::Ref<engine::UILabel> m_price;  // the charge
    engine::Ref<engine::SceneObject> m_coin, m_dia;
    std::shared_ptr<s_t_item> m_targetItem;
    engine::Ref<engine::SceneObject> m_callTarget;
    std::shared_ptr<s_message> m_ok_message;

    void openDialog(const std::shared_ptr<s_t_item>& row, engine::SceneObject* callTarget, bool isCollider);
    void Primaryclothing(engine::SceneObject* callTarget);
    void click(engine::SceneObject* button);

  private:
    void set_buttons_clickable(bool on);
    void show_price(bool on);
};
