/*
 * Runs two panels: one gives out the code of the current design, the other takes a code in.
 * Opening either one stores the design kind in m_type, and click later passes that kind to
 * design_owners, which picks the editor. Closing sets the kind back to eFileType_NULL, so a panel
 * has to be opened before a "load" or "share" press can reach an editor.
 */
#include "editors/ShareManager.h"

#include "core/sys.h"
#include "editors/design_owners.h"
#include "engine/device/device.h"
#include "engine/host/host.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_input.h"

void ShareManager::describe(engine::Fields& f) {
    f.add("m_output", &ShareManager::m_output);
    f.add("m_import", &ShareManager::m_import);
    f.add("m_importText", &ShareManager::m_importText);
    f.add("m_shareText", &ShareManager::m_shareText);
}

void ShareManager::describe_methods(engine::Methods& m) {
    m.add("click", &ShareManager::click);
    m.add("receiveClipboardText", &ShareManager::receiveClipboardText);
}

void ShareManager::awake() {
    (void)claim_instance();
}

void ShareManager::start() {
    // Looked up once; without the host class m_activity stays empty, which is what sends
    // copyTextToClipboard to the device.
    engine::Host& host = engine::host();
    if (host.has_class(engine::kHostActivityClass))
        m_activity = host.get_static(engine::kHostActivityClass, "currentActivity").as_object();
}

void ShareManager::on_destroy() {
    (void)release_instance();
}

void ShareManager::openSharePanel(int type, engine::SceneObject* target) {
    m_targetCall.hide_and_remember(target);
    m_type = type;
    editors_ui::set_shown(m_output.get(), true);
    if (const auto code = design_owners::current_code(type); code && m_shareText)
        m_shareText->set_value(*code);
}

void ShareManager::openImportPanel(int type, engine::SceneObject* target) {
    m_targetCall.hide_and_remember(target);
    m_type = type;
    editors_ui::set_shown(m_import.get(), true);
    if (auto* field = m_importText.get()) field->clear();
}

// Hides both panels because nothing records which of the two was open.
void ShareManager::closePanel() {
    m_targetCall.show_and_forget();
    editors_ui::set_shown(m_output.get(), false);
    editors_ui::set_shown(m_import.get(), false);
    m_type = eFileType_NULL;
}

void ShareManager::click(engine::SceneObject* button) {
    const std::string pressed = button ? button->name() : std::string();
    if (pressed == "load") {
        // A code the reader refused has shown its prompt; the panel stays for another try.
        if (design_owners::load(m_type, m_importText ? m_importText->value() : std::string())) closePanel();
    } else if (pressed == "share") {
        // Makes a new code instead of copying the field, so text typed there is never copied. The
        // field then gets the same string, since two codes of one design can differ in their
        // packed form.
        const auto code = design_owners::current_code(m_type);
        if (!code) return;
        copyTextToClipboard(*code);
        if (m_shareText) m_shareText->set_value(*code);
        editors_ui::prompt(m_type == eFileType_POSE ? "button_confirm1014" : "button_confirm1048");
    } else if (pressed == "close") {
        closePanel();
    }
}

void ShareManager::copyTextToClipboard(const std::string& text) {
    if (m_activity) {
        engine::host().call_static(engine::kHostActivityClass, "copyTextToClipboard", {m_activity, text});
        return;
    }
    engine::device().set_clipboard(text);
}

// Only fills the import field; nothing is applied until "load" is pressed.
void ShareManager::receiveClipboardText(const std::string& text) {
    if (m_importText) m_importText->set_value(text);
    editors_ui::prompt("button_confirm1008");
}
