#pragma once
// MakeupPage: the room page from which the player changes the heroine's look: the wardrobe and the
// makeup shop, the face-shape editor, saving, sharing and the design folder menu, photo mode. It owns
// the makeup design: what a makeup code holds (makeup_design.h), how a look is reset for a new design
// and how a code is put on the heroine. Room-scene singleton; its object stays active (its delayed
// steps run on it) while its page, m_gui, is shown and hidden.

#include <string>

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace engine {
class SceneObject;
}
class editRoles_gui;
struct s_t_item;
class unit;

class MakeupPage : public engine::Behaviour, public scene_singleton<MakeupPage, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "MakeupPage";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_gui;
    engine::Ref<editRoles_gui> m_editRoles;
    bool isHideOrShow = true;  // the page is shown

    void click(engine::SceneObject* button);
    // The design folder menu's entries: "new", "save", "list", "import", "share".
    void folderEvent(engine::SceneObject* entry);
    // The code of the current look; changes nothing.
    [[nodiscard]] std::string getMakeupData();
    // Puts a code's look on the heroine and keeps it (items and face shape); false, with the damaged-code
    // prompt, for a code that is not a design. Items of the wrong kind or that the player does not own
    // are skipped with a prompt. True without a heroine, changing nothing.
    bool loadMakeupData(const std::string& code);
    // A fresh look: the starting makeup and the base face.
    void initMakeup();
    void openEditRoles();
    // The face-shape editor over the page with the camera close to her face, as "bt_cosmetic" opens it.
    void openFaceShapes();
    // Set by the room's settings before it loads this scene: the page opens the face-shape editor
    // once the scene is in.
    static inline bool s_face_shapes_on_arrival = false;
    void hideAndShow(engine::SceneObject* button);
    void LoadButto();
    // The host may call this; the text is not used.
    void getClipboardText(const std::string& text);

    void awake() override;
    void start() override;
    void on_destroy() override;

  private:
    // Puts one makeup item on the heroine and keeps it in its dress slot.
    void wear(unit& girl, const s_t_item& item);
    engine::Task reload_room();
};
