#pragma once
// OfflineReward: the popup that welcomes the player back with an offer: watch a video and get half of
// what the heroine earned while they were away (plus one), diamonds, affection or both, each layout
// of its own. The room screen clones it from its template over its hidden main panel; either button
// closes it, shows the main panel again and lets the popup queue go on. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

class OfflineReward : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "OfflineReward";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::UILabel> dainumber;      // diamonds only
    engine::Ref<engine::UILabel> feelnumber;     // affection only
    engine::Ref<engine::UILabel> alldainumber;   // both: the diamonds
    engine::Ref<engine::UILabel> allfeelnumber;  // both: the affection
    engine::Ref<engine::UILabel> time;
    engine::Ref<engine::SceneObject> daiobj, feelobj, allobj;  // the three layouts
    int dia = 0, feel = 0;                                     // the amounts offered
    float discount = 0.5f;

    // What an earning is offered as: the whole part of discount × amount, plus 1; nothing for none.
    [[nodiscard]] int offered(int amount) const;
    // Fills and shows the popup; with nothing earned it is left as it is.
    void Init(int dia, int feel);
    // "ok" asks for the video that pays the offer, "no" declines; both close the popup.
    void OnClick(engine::SceneObject* button);

  private:
    void close();
};
