/*
 * Runs the hub of pose mode, the page from which the pose editor, the file dialogs, the camera,
 * sharing and the recorded motion are reached. openPoseMode() hides the calling page and starts
 * edit mode, and "bt_main" undoes both, so edit mode lasts across every panel opened in between.
 * Buttons arrive in click() and file list entries in folderEvent(); both go by the object's name.
 * The hub hides itself for the editor's own panels, while dialogs are handed the hub object.
 */
#include "editors/PosePage.h"

#include "core/game_data.h"
#include "core/sys.h"
#include "editors/FileFolder.h"
#include "editors/PhotoManager.h"
#include "editors/PoseManager.h"
#include "editors/ShareManager.h"
#include "editors/editors_neighbours.h"
#include "editors/editors_ui.h"
#include "editors/motion_link.h"
#include "editors/save_file.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "room_ui/select_dialog_box.h"

// m_callTarget is not listed, because openPoseMode() sets it while running.
void PosePage::describe(engine::Fields& f) {
    f.add("m_pose", &PosePage::m_pose);
    f.add("m_gui", &PosePage::m_gui);
}

void PosePage::describe_methods(engine::Methods& m) {
    m.add("click", &PosePage::click);
    m.add("showPoseMode", &PosePage::showPoseMode);
}

// PoseManager::click() finds the hub through _instance to show it again when the edit panel
// closes, so the instance is held from here until on_destroy().
void PosePage::awake() {
    (void)claim_instance();
}

void PosePage::on_destroy() {
    (void)release_instance();
}

// The caller is remembered so that "bt_main" can show it again; with a null caller no page is
// hidden. Edit mode starts here and not with the edit panel, so the expression panel and the
// recorded motion can rely on it.
void PosePage::openPoseMode(engine::SceneObject* caller) {
    if (caller) {
        m_callTarget = caller->ref();
        caller->set_active(false);
    }
    if (PoseManager* editor = m_pose.get()) editor->startEdit();
    showPoseMode();
}

// Also called when the edit panel closes. It does not start edit mode again, so the pose in
// progress is untouched.
void PosePage::showPoseMode() {
    editors_ui::set_shown(m_gui.get(), true);
}

void PosePage::click(engine::SceneObject* button) {
    const std::string pressed = button ? button->name() : std::string();
    engine::SceneObject* hub = m_gui.get();
    PoseManager* editor = m_pose.get();
    if (pressed == "bt_main") {
        // Pose mode ends: she moves by herself again and the page it opened over comes back.
        editors_ui::set_shown(hub, false);
        if (editor) editor->EndEdit();
        editors_ui::set_shown(m_callTarget.get(), true);
        // Forgotten once shown, or a later opening without a caller would bring this page back at
        // its end.
        m_callTarget = {};
    } else if (pressed == "bt_begin") {
        if (editor) editor->openEditPanel();
        // The hub comes back through showPoseMode(), which the editor's "exit_panel" button calls.
        editors_ui::set_shown(hub, false);
    } else if (pressed == "bt_expression") {
        if (editor) editor->openExpressionPanel();
        editors_ui::set_shown(hub, false);
    } else if (pressed == "bt_folder") {
        if (FileFolder* folder = FileFolder::_instance.get()) folder->openFileFolder(eFileType_POSE, hub);
    } else if (pressed == "bt_save") {
        if (save_file* dialog = save_file::_instance.get()) dialog->openPoseDialog(hub);
    } else if (pressed == "bt_cam") {
        if (PhotoManager* photos = PhotoManager::_instance.get()) photos->OpenPhotoCam(hub);
    } else if (pressed == "bt_share") {
        if (ShareManager* share = ShareManager::_instance.get()) share->openSharePanel(eFileType_POSE, hub);
    } else if (pressed == "bt_capture") {
        // The recorded stream moves her while pose mode is on; pressed again, she holds where it left her,
        // and that is the pose the editor saves and shares.
        if (GirlAnchor* anchor = GirlAnchor::_instance.get()) {
            // False means nothing could be played. On true, playing() tells the two presses apart:
            // still playing means it has just started, otherwise it has just stopped and the rig's
            // turns are taken into the entries.
            if (!anchor->toggle_recording())
                editors_ui::prompt("pose_capture_none");
            else if (!anchor->playing() && editor)
                editor->hold_rig_pose();
        }
    } else if (pressed == "bt_FBAD") {
        if (editors_shop* shop = editors_neighbours::shop.get()) shop->Primaryclothing(&object());
    } else if (pressed == "bt_Attention") {
        (void)engine::device().open_url(game_data::_instance().m_AttentionURL);
    }
    editors_ui::click_any_button();
}

void PosePage::folderEvent(engine::SceneObject* entry) {
    const std::string chosen = entry ? entry->name() : std::string();
    engine::SceneObject* hub = m_gui.get();
    // Starting anew discards the pose, so a dialog comes first: one answer opens the save dialog,
    // the other clears the pose through init().
    if (chosen == "new") {
        select_dialog_box* dialog = select_dialog_box::_instance.get();
        if (!dialog) return;
        // The answer may come after the page is gone, so the callbacks hold a Ref and check it
        // instead of capturing `this`.
        engine::Ref<PosePage> self(this);
        dialog->openSelectDialogBox(
            language_text("button_know04"), language_text("prompt_list3"), language_text("button_know02"),
            language_text("button_know03"),
            [self] {
                PosePage* page = self.get();
                if (save_file* save = save_file::_instance.get(); save && page)
                    save->openPoseDialog(page->m_gui.get());
            },
            [self] {
                if (PosePage* page = self.get())
                    if (PoseManager* editor = page->m_pose.get()) editor->init();
            });
    } else if (chosen == "save") {
        if (save_file* dialog = save_file::_instance.get()) dialog->openPoseDialog(hub);
    } else if (chosen == "list") {
        if (FileFolder* folder = FileFolder::_instance.get()) folder->openFileFolder(eFileType_POSE, hub);
    } else if (chosen == "import") {
        if (ShareManager* share = ShareManager::_instance.get()) share->openImportPanel(eFileType_POSE, hub);
    } else if (chosen == "share") {
        if (ShareManager* share = ShareManager::_instance.get()) share->openSharePanel(eFileType_POSE, hub);
    }
}
