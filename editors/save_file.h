#pragma once
// save_file: the save-as dialog of the design pages. It asks for a name and writes the current
// makeup look or pose as a design file ("makeup/<name>", "pose/<name>": one length-prefixed design
// code), asking first when the name is taken; a sing design is saved as a copy of the opened one.
// Room-scene singleton.

#include <functional>
#include <string>

#include "core/scene_singleton.h"
#include "editors/editors_ui.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UIInput;
}  // namespace engine

class save_file : public engine::Behaviour, public scene_singleton<save_file, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "save_file";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // Names longer than this many UTF-16 units are refused.
    static constexpr int kMaxNameUnits = 12;

    engine::Ref<engine::UIInput> m_fileName;
    engine::Ref<engine::SceneObject> m_gui;
    remembered_page m_calltarget;
    int m_type = 0;  // eFileType; NULL while closed

    void openMakeupDialog(engine::SceneObject* target);
    void openPoseDialog(engine::SceneObject* target);
    void openSingDialog(engine::SceneObject* target);
    // "close" closes the dialog, "ok" checks the name and saves.
    void click(engine::SceneObject* button);
    void closeDialog();
    void closeGUI() { closeDialog(); }

    // Write the current design of that kind to the path (relative to the writable folder), then list
    // `name` and make it the opened design; false, with a prompt, when nothing could be written.
    bool writeMakeupData(const std::string& path, const std::string& name);
    bool writePoseData(const std::string& path, const std::string& name);
    bool writeSingData(const std::string& path, const std::string& name);

    // The prompt key that refuses a name, or empty when it may be saved.
    [[nodiscard]] static std::string refusal(const std::string& name);

    void awake() override;
    void on_destroy() override;

  private:
    void open(int type, engine::SceneObject* target);
    void save(const std::string& name);
    // Asks before replacing an existing design; yes runs `write`.
    void ask_overwrite(const std::string& name, std::function<void()> write);
    bool write_design(int type, const std::string& path, const std::string& name);
    // A makeup or pose design file: one length-prefixed code of the current design.
    bool write_code_file(int type, const std::string& path, const std::string& name);
    void written(int type, const std::string& name);
};
