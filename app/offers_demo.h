#pragma once
// The offers scene ("--scene offers"): the room's rewarded-ad offers and its top-up list on a board of
// their own, played through the real ad controller, payment path and order book, every offer one
// button away (in the room they wait on their own screens and bubbles). Each offer's button posts its
// bus key ("FacebookAds", "PlayerCollectAds", "PlaySuperReward", "PlayPhotoReward"); the board shows
// the balances and the daily ad's cool-down, and stands in for the room's idle collection:
// "PlayerCollectAdsEnd" pays its pile three times over.

#include <memory>

#include "core/IMessage.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/ref.h"

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

namespace demo {

class OffersBoard : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "DemoOffersBoard";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::UILabel> m_diamonds;
    engine::Ref<engine::UILabel> m_affection;
    engine::Ref<engine::UILabel> m_daily;  // what the daily ad gives, or its cool-down
    engine::Ref<engine::UIButton> m_daily_button;
    engine::Ref<engine::UISprite> m_daily_face;
    engine::Ref<engine::UILabel> m_pile;  // the idle collection waiting
    int m_pile_diamonds = 12;
    // The scene opens without the loader, so the board gives the version manifest's Alipay switch.
    int m_alipay = 1;

    // An offer's button: posts its name as the bus key.
    void offer(engine::SceneObject* button);

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;
};

}  // namespace demo
