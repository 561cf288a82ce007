#pragma once
// StartGiftSharePage: the page on which the heroine hands over what one of her activities made for
// the player (the item id under "produce", which the schedule writes). The day manager opens it at the
// start of a day while she plays "game,songli". When it is shown it takes the item out of "produce"
// and adds one to the player's stock in one transaction, so the item is handed over exactly once
// whenever the game is quit; its card shows the item's picture and name. Its "ok" button closes it,
// and the day starts.
//
// Its template ("ui/UIPrefab/gift_share") also carries the synthesis component (PropSynthesisManager),
// which goes with it. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class StartGiftSharePage : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "StartGiftSharePage";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    static constexpr const char* kTemplate = "ui/UIPrefab/gift_share";

    engine::Ref<engine::SceneObject> m_pack_res;  // the card: a texture, and its name in "Sprite/Label"
    engine::Ref<engine::SceneObject> m_root;

    // Hands over the produced item, if there is one.
    void on_enable() override;
    // Shows the card of the item and adds one of it; false (nothing added) for an id that names neither
    // an item nor a recipe.
    bool show_type(int id);
    // "ok": the page goes and the day starts.
    void OnClick(engine::SceneObject* button);

    // Takes the produced item out of "produce" and adds it, in one transaction; false when there was
    // none, or it named nothing (the key is then dropped, with an error in the log). `show` fills the
    // card first; without a page it is null.
    static bool hand_over(StartGiftSharePage* show);

  private:
    void close();
};
