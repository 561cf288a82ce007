#pragma once
// folder_popList: the design folder menu on the makeup page's and the pose page's folder button. The
// button unfolds the entries "new", "save", "list", "import" and "share" (each named after the command
// its page understands) and folds them away; a chosen entry goes to the page of the menu's kind.
// Touching anything else while the menu is unfolded folds it.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

class folder_popList : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "folder_popList";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    bool m_bIsShow = false;
    engine::Ref<engine::SceneObject> m_new;
    engine::Ref<engine::SceneObject> m_save;
    engine::Ref<engine::SceneObject> m_edit;
    engine::Ref<engine::SceneObject> m_import;  // may be absent
    engine::Ref<engine::SceneObject> m_share;   // may be absent
    int m_type = 0;                             // eFileType: MAKEUP on the makeup page, POSE on the pose page

    // The folder button: unfolds or folds the entries.
    void click(engine::SceneObject* button);
    void showFolder();
    void hideFolder();
    // An entry was chosen.
    void selectMode(engine::SceneObject* entry);
    // The folder button lost the selection.
    void OnSelect(bool selected);

    void start() override;

  private:
    template <class Each>
    void each_entry(Each&& each) const;
    [[nodiscard]] bool is_entry(const engine::SceneObject* object) const;
};
