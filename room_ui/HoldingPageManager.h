#pragma once
// HoldingPageManager: the player's collections, a scene singleton (_instance): one family of
// full-screen popups of which one shows at a time (the selection, the chapter list, the album, the
// showroom and the gift collection), switched by tabs inside them, and the detail box of one
// collected item, locked or not. It also tells whether a story chapter's unlock conditions are met.
// What each popup lists is its own page's; the manager only shows and hides them.

#include "core/scene_singleton.h"
#include "core/table_rows.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

enum class HoldingPopup : int { select = 0, memories = 1, album = 2, showroom = 3, gift = 4 };

class HoldingPageManager
    : public engine::Behaviour,
      public scene_singleton<HoldingPageManager, singleton_rule::second_destroys_itself> {
  public:
    static constexpr const char* component_type_name = "HoldingPageManager";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> select_gui;
    engine::Ref<engine::SceneObject> memories_gui;
    engine::Ref<engine::SceneObject> album_gui;
    engine::Ref<engine::SceneObject> showroom_gui;
    engine::Ref<engine::SceneObject> gift_gui;
    engine::Ref<engine::SceneObject> buy_gui;       // the item detail box
    engine::Ref<engine::SceneObject> current_gui;   // the caller the last opening hid
    engine::Ref<engine::SceneObject> now_open_gui;  // the popup open now

    // Hides and remembers the caller when given; a kind 0 to 4 becomes the one popup shown. Returns the
    // popup open now (for another number the popups stay as they are).
    engine::Ref<engine::SceneObject> OpenHoldingPopup(int popupType, engine::SceneObject* caller);
    void CloseAllGui();
    // The tabs inside the popups, by the pressed object's name.
    void select(engine::SceneObject* button);
    // "close", "closeBuyBox", or a press on an item card (the pressed object's parent, named by its id).
    void click(engine::SceneObject* button);
    void OpenDialog(const s_t_item& item, bool islock);
    // True while the chapter is still locked: the level, the items or the attributes it asks for are
    // not there yet.
    [[nodiscard]] static bool MemoryIslock(const s_t_memory& row);

    void awake() override;
    void on_destroy() override;

  private:
    [[nodiscard]] engine::SceneObject* popup(int kind) const;
};
