#pragma once
// editRoles_gui: the face-shape editor page. Five tabs (face outline "lx", eyebrows "mm", eyes "yj",
// nose "bz", mouth "zx") each show one row of sliders, one per face of the heroine's face shape;
// moving a slider reshapes her face at once and keeps the value. The page opens over the makeup page
// with the room camera close to her face and puts the camera back when it closes. It also opens on the
// bus message "show_editRoles_gui" (the settings panel's face button).

#include <map>
#include <string>
#include <vector>

#include "core/IMessage.h"
#include "editors/editors_ui.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UISprite;
}  // namespace engine

class editRoles_gui : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "editRoles_gui";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // Horizontal spacing of the sliders.
    static constexpr float kSliderStep = 90;

    engine::Ref<engine::SceneObject> m_root;            // the row of sliders; a clipping panel
    engine::Ref<engine::SceneObject> m_silder_res;      // slider template: "slider" (0..1) and label "name"
    engine::Ref<engine::UISprite> m_frame;              // its width is what the row shows
    std::map<std::string, std::vector<int>> m_dicRoot;  // the tabs' face ids for the shown heroine
    std::string m_type = "lx";
    remembered_page m_callTarget;

    // The face ids of each tab, first heroine ("Mirel") then second.
    static const std::map<std::string, std::vector<int>>& first_heroine_tabs();
    static const std::map<std::string, std::vector<int>>& second_heroine_tabs();

    void openEditRoles(engine::SceneObject* target);
    // A tab button ("lx", "mm", "yj", "bz", "zx").
    void select(engine::SceneObject* tab);
    // Draws the tab at `path` as one that can be chosen.
    void normal(const std::string& path);
    void show_type(const std::string& tab);
    void init();
    // "close" closes the page.
    void click(engine::SceneObject* button);

    void message(const std::shared_ptr<s_message>& message) override;
    void start() override;
    void on_destroy() override;

  private:
    void chosen(const std::string& path);
    [[nodiscard]] engine::SceneObject* page() { return &object(); }
};
