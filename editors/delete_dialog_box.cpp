/*
 * Shows one confirmation at a time and keeps the opener's action in m_yes until a button is
 * pressed. Every press closes the dialog and uses up the action, so a later press cannot run it
 * again.
 */
#include "editors/delete_dialog_box.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/texture.h"

void delete_dialog_box::describe(engine::Fields& f) {
    f.add("m_des", &delete_dialog_box::m_des);
    f.add("m_icon", &delete_dialog_box::m_icon);
    f.add("m_doubleYes", &delete_dialog_box::m_doubleYes);
    f.add("m_gui", &delete_dialog_box::m_gui);
}

void delete_dialog_box::describe_methods(engine::Methods& m) {
    m.add("click", &delete_dialog_box::click);
}

void delete_dialog_box::awake() {
    (void)claim_instance();
}

void delete_dialog_box::on_destroy() {
    (void)release_instance();
}

void delete_dialog_box::openPoseDeleteDialog(engine::SceneObject* target, const std::string& content,
                                             std::function<void()> yesEvent, const std::string& texName) {
    m_yes = std::move(yesEvent);
    m_callTarget.hide_and_remember(target);
    if (m_des) m_des->set_text(content);
    // An empty name gives an empty path, not the bare folder "ui/icon/".
    if (m_icon) m_icon->set_texture_path(texName.empty() ? std::string() : "ui/icon/" + texName);
    editors_ui::set_shown(m_gui.get(), true);
}

void delete_dialog_box::click(engine::SceneObject* button) {
    m_callTarget.show_and_forget();
    editors_ui::set_shown(m_gui.get(), false);
    // The action is moved out and run last, so it may open this dialog again without its new m_yes
    // being cleared here.
    auto yes = std::move(m_yes);
    m_yes = nullptr;
    if (yes && button && button == m_doubleYes.get()) yes();
}
