#pragma once
// ShareManager: the share and import panels of the design pages. The share panel shows a fresh code
// of the current design and copies it to the clipboard; the import panel takes a pasted code and hands
// it to the editor of the panel's kind, closing only when the code was applied. On a phone the
// clipboard is the host's (its activity's static "copyTextToClipboard", and the host calling back
// "receiveClipboardText"); where no host activity is registered it is the device's own clipboard.
// Room-scene singleton.

#include <string>

#include "core/scene_singleton.h"
#include "editors/editors_ui.h"
#include "engine/host/host_value.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UIInput;
}  // namespace engine

class ShareManager : public engine::Behaviour,
                     public scene_singleton<ShareManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "ShareManager";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_output;  // the share panel
    engine::Ref<engine::SceneObject> m_import;  // the import panel
    remembered_page m_targetCall;
    engine::Ref<engine::UIInput> m_importText;
    engine::Ref<engine::UIInput> m_shareText;
    int m_type = 0;  // eFileType of the open panel; NULL while closed

    void openSharePanel(int type, engine::SceneObject* target);
    void openImportPanel(int type, engine::SceneObject* target);
    // "load" (import panel), "share" (share panel), "close".
    void click(engine::SceneObject* button);
    void closePanel();
    void copyTextToClipboard(const std::string& text);
    // Called by the host with the clipboard's text.
    void receiveClipboardText(const std::string& text);

    void awake() override;
    void start() override;
    void on_destroy() override;

  private:
    engine::HostObjectPtr m_activity;  // the host's running activity, when there is a host
};
