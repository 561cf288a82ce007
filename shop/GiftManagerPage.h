#pragma once
// The gift room: the room screen's gift button opens it (GiftManagerPage.OpenGiftsGUI), the day
// manager moves her into the gift scene, whose script posts "show_giftui" to bring up the gift strip
// (GiftsGui: one row of the type-23 gift cards, the diamond balance and a copy of the affection bar).
// A card's choice arrives as "gift_selected" [ints: id]; the gift is given by gift_room.h's rule,
// then her reaction script plays and a super reward waits; the reaction's own "show_giftui" finds
// today's gift given and closes the room, and the day manager leaves the gift scene.
//
// GiftManagerPage is a scene singleton (a second one destroys its object). Bus keys: "show_giftui",
// "gift_selected", "giftui_show_recharge_gui" (the shortage dialog's OK: the recharge list over the
// strip, which comes back when it closes).

#include <memory>
#include <vector>

#include "core/IMessage.h"
#include "core/scene_singleton.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace engine

class GiftsGui : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "GiftsGui";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_pack_res, m_root, m_drag_view;
    engine::Ref<engine::UILabel> m_dia_num;
    engine::Ref<engine::SceneObject> bt_feel;  // "BG/bg_schedule" (bar), "BG/experience", "BG/lever"
    engine::Ref<engine::UISprite> m_frame;     // the strip's window
    std::vector<engine::Vec3> m_pos;
    int m_type = -1;

    // Waits `time` seconds, then shows the strip listing startType.
    engine::Task open_shop(int startType, float time);
    void show_type(int type);
    // "close" closes the room.
    void click(engine::SceneObject* button);
    void on_enable() override;
};

class GiftManagerPage : public engine::Behaviour,
                        public IMessage,
                        public scene_singleton<GiftManagerPage, singleton_rule::second_destroys_itself> {
  public:
    static constexpr const char* component_type_name = "GiftManagerPage";
    static void describe(engine::Fields& f);

    engine::Ref<GiftsGui> m_GiftsGUI;
    engine::Ref<engine::SceneObject> m_callTarget;

    void awake() override;
    void start() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

    // Hides and remembers the caller and enters the gift scene; the strip's object.
    engine::SceneObject* OpenGiftsGUI(engine::SceneObject* callTarget);
    void CloseGiftGUI();
    void hide_strip();

  private:
    void give(int id);
    void show_strip();
};
