#pragma once
// FileFolder: the design folder page. It lists the saved designs of one kind (makeup, sing or pose)
// as rows with load, delete and share buttons, asks before loading or deleting, and has an import box
// of its own that hands a pasted code to the editor of the kind shown. The rows are made from the
// index each time the page opens and destroyed when it closes. Room-scene singleton.

#include <string>
#include <vector>

#include "core/scene_singleton.h"
#include "editors/editors_ui.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UIInput;
}  // namespace engine
class design_names;

class FileFolder : public engine::Behaviour, public scene_singleton<FileFolder, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "FileFolder";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // Row spacing, and the height the rows may take before the list needs its drag area.
    static constexpr float kRowStep = 70;
    static constexpr float kListHeight = 893;

    engine::Ref<engine::SceneObject>
        m_sing_res;                           // row template: label "name", buttons "load", "delete", "share"
    engine::Ref<engine::SceneObject> m_root;  // holds the rows; a clipping panel
    engine::Ref<engine::SceneObject> m_drag_view;
    std::vector<engine::Vec3> m_pos;
    int m_type = 0;  // eFileType shown
    engine::Ref<engine::SceneObject> m_gui;
    remembered_page m_callTartget;
    engine::Ref<engine::SceneObject> m_import_gui;
    engine::Ref<engine::UIInput> m_importText;

    void openFileFolder(int type, engine::SceneObject* target);
    void closeFileFolder();
    void setFolderTheme();
    // The index of the kind shown; null for NULL.
    [[nodiscard]] design_names* getFileList() const;
    void init();
    void show_type();
    // The row buttons and "close".
    void click(engine::SceneObject* button);
    void deleteFile(const std::string& name);
    void loadFile(const std::string& name);
    // The code a design file holds; empty when it is missing, empty or unreadable.
    [[nodiscard]] std::string readMakeupData(const std::string& name);
    [[nodiscard]] std::string readPoseData(const std::string& name);
    // The import box: "bt_import", "ok", "close".
    void import(engine::SceneObject* button);

    void awake() override;
    void on_destroy() override;

  private:
    [[nodiscard]] std::string read_design(int type, const std::string& name);
    // The yes/no question about one design; no brings the folder back.
    void confirm(const std::string& text_key, const std::string& name, const std::string& yes_key,
                 void (FileFolder::*yes)(const std::string&));
    void remove_rows();
};
