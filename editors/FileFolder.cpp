/*
 * Runs the design folder page: it lists one kind of saved design, asks before a row's design is
 * loaded or deleted, and takes pasted codes through the import box. openFileFolder sets m_type
 * first, and the title, the rows and the later actions all go by it. The names come from
 * FileManager's lists, and each row object carries its design's name, which is how click knows
 * what was pressed. Codes read from disk or pasted in go to design_owners, and closing the page
 * brings back the one it was opened from.
 */
#include "editors/FileFolder.h"

#include <cmath>

#include "core/game_data.h"
#include "core/sys.h"
#include "editors/FileManager.h"
#include "editors/design_owners.h"
#include "editors/length_prefixed.h"
#include "engine/files/file_io.h"
#include "engine/files/writable_folder.h"
#include "engine/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/text_input.h"
#include "engine/ui/widget.h"
#include "room_ui/select_dialog_box.h"

namespace {

// Zero when there is no hub, which leaves the page with a clip region of no width.
float view_width() {
    sys* hub = sys::_instance.get();
    return hub ? hub->m_phoneViewWid : 0.0f;
}

}  // namespace

void FileFolder::describe(engine::Fields& f) {
    f.add("m_sing_res", &FileFolder::m_sing_res);
    f.add("m_root", &FileFolder::m_root);
    f.add("m_drag_view", &FileFolder::m_drag_view);
    f.add("m_gui", &FileFolder::m_gui);
    f.add("m_import_gui", &FileFolder::m_import_gui);
    f.add("m_importText", &FileFolder::m_importText);
}

void FileFolder::describe_methods(engine::Methods& m) {
    m.add("click", &FileFolder::click);
    m.add("import", &FileFolder::import);
}

// A second instance stops here and leaves its panel alone. The clip centre lies half the height
// below the root (446.4 of 892.8), so the visible area starts at the root's own y and runs down.
void FileFolder::awake() {
    if (!claim_instance()) return;
    const float w = view_width();
    if (auto* panel = m_root ? m_root->get_component<engine::UIPanel>() : nullptr)
        panel->set_clip_region({0.0f, -446.4f, w, 892.8f});
}

void FileFolder::on_destroy() {
    (void)release_instance();
}

// The kind has to be stored before the last two calls, because both the title and the list are
// chosen by m_type.
void FileFolder::openFileFolder(int type, engine::SceneObject* target) {
    m_callTartget.hide_and_remember(target);
    editors_ui::set_shown(m_gui.get(), true);
    m_type = type;
    setFolderTheme();
    show_type();
}

void FileFolder::closeFileFolder() {
    m_callTartget.show_and_forget();
    editors_ui::set_shown(m_gui.get(), false);
    remove_rows();
}

void FileFolder::setFolderTheme() {
    const char* key = m_type == eFileType_MAKEUP ? "data_name1"
                      : m_type == eFileType_SING ? "data_name2"
                      : m_type == eFileType_POSE ? "data_name3"
                                                 : nullptr;
    // A kind without a title key gets an empty label, so the title of the kind shown before does
    // not stay.
    editors_ui::set_label(m_gui.get(), "theme/Label", key ? language_text(key) : std::string());
}

// Points at FileManager's own list, not a copy, so it changes as designs are added or deleted.
design_names* FileFolder::getFileList() const {
    FileManager* files = FileManager::_instance.get();
    return files ? files->getDictionary(m_type) : nullptr;
}

void FileFolder::init() {
    const design_names* names = getFileList();
    const std::size_t n = names ? names->size() : 0;
    m_pos.clear();
    // Row i sits at -70 * i, starting one step down. One place more than there are designs is
    // made, so show_type can index m_pos by row without running past the end.
    for (std::size_t i = 1; i <= n + 1; ++i) m_pos.emplace_back(0.0f, -kRowStep * float(i), 0.0f);
    const float w = view_width();
    engine::SceneObject* root = m_root.get();
    if (root) {
        // The root moves left by half the width and the clip moves right by the same amount, so
        // the rows start at the left edge while the visible area stays centred: for a width of
        // 1280, -640 and +640.
        root->transform().set_local_position({-w / 2, 0.0f, 0.0f});
        if (auto* panel = root->get_component<engine::UIPanel>()) panel->set_clip_offset({w / 2, 0.0f});
    }
    engine::SceneObject* drag = m_drag_view.get();
    if (!drag) return;
    // Counts the spare place too: 11 designs take 12 * 70 = 840 and need no dragging, 12 take 910
    // and do.
    if (float(n + 1) * kRowStep < kListHeight) {
        drag->set_active(false);
        return;
    }
    drag->set_active(true);
    const int whole = int(std::trunc(w));
    const float root_y = root ? root->transform().local_position().y : 0.0f;
    drag->transform().set_local_position({122 - w / 2, root_y, 0.0f});
    if (auto* widget = drag->get_component<engine::UIWidget>()) widget->set_size(whole, 720);
    if (auto* box = drag->get_component<engine::UIBoxCollider>()) {
        box->set_size({float(whole), 720.0f, 0.0f});
        // The box hangs down from the drag object's origin: 720 high with its centre at -360, its
        // top edge is at 0.
        box->set_centre({float(whole / 2), -360.0f, 0.0f});
    }
}

void FileFolder::remove_rows() {
    sys::remove_child(m_root.get());
}

// init comes first because the rows take their places from m_pos, which it sizes from the same
// list.
void FileFolder::show_type() {
    init();
    const design_names* names = getFileList();
    if (!names) return;
    remove_rows();
    engine::SceneObject* root = m_root.get();
    engine::SceneObject* row_template = m_sing_res.get();
    if (!root || !row_template) return;
    std::size_t i = 0;
    for (const std::string& name : names->names()) {
        engine::SceneObject& row = engine::instantiate(*row_template, root);
        row.set_name(name);
        row.transform().set_local_position(m_pos[i++]);
        row.transform().set_local_rotation(engine::Quat(1, 0, 0, 0));
        row.transform().set_local_scale(engine::Vec3(1.0f));
        row.set_active(true);
        editors_ui::set_label(&row, "name", name);
    }
}

void FileFolder::click(engine::SceneObject* button) {
    const std::string pressed = button ? button->name() : std::string();
    // The buttons must be direct children of their row, since the parent's name is taken as the
    // design's name. It is copied because the rows may be destroyed before the answer comes.
    engine::SceneObject* row = button ? button->parent() : nullptr;
    const std::string name = row ? row->name() : std::string();
    if (pressed == "close")
        closeFileFolder();
    else if (pressed == "delete")
        confirm("label_random_tips102", name, "button_confirm1004", &FileFolder::deleteFile);
    else if (pressed == "load")
        confirm("button_confirm1022", name, "button_confirm1002", &FileFolder::loadFile);
    editors_ui::click_any_button();
}

void FileFolder::confirm(const std::string& text_key, const std::string& name, const std::string& yes_key,
                         void (FileFolder::*yes)(const std::string&)) {
    select_dialog_box* dialog = select_dialog_box::_instance.get();
    if (!dialog) {
        engine::log_warning("FileFolder: no dialog to ask with");
        return;
    }
    // The answer may come after the folder is gone, so both callbacks hold a Ref and check it. The
    // kind is copied so that "no" reopens the list the question was asked from, and passing
    // m_callTartget back keeps the page to return to.
    engine::Ref<FileFolder> self(this);
    const int type = m_type;
    editors_ui::set_shown(m_gui.get(), false);
    dialog->openSelectDialogBox(
        language_text("button_know04"), language_text(text_key) + "  " + name, language_text(yes_key),
        language_text("button_confirm09"),
        [self, yes, name] {
            if (FileFolder* folder = self.get()) (folder->*yes)(name);
        },
        [self, type] {
            if (FileFolder* folder = self.get()) folder->openFileFolder(type, folder->m_callTartget.get());
        });
}

void FileFolder::deleteFile(const std::string& name) {
    if (FileManager* files = FileManager::_instance.get()) {
        // saveSingFile writes to the opened name without asking, so a name left here could bring a
        // deleted design back.
        if (files->m_fileOpened == name) files->m_fileOpened.clear();
        files->deleteFileList(m_type, name);
    }
    // Shows the page confirm hid and rebuilds the rows without the deleted one.
    openFileFolder(m_type, nullptr);
}

void FileFolder::loadFile(const std::string& name) {
    const int type = m_type;
    if (type != eFileType_MAKEUP && type != eFileType_POSE) return;
    // Closes before reading, because read_design opens the folder again when the file has no
    // bytes; closing afterwards would hide it. The editor is handed an empty code in that case.
    closeFileFolder();
    (void)design_owners::load(type, read_design(type, name));
}

std::string FileFolder::readMakeupData(const std::string& name) {
    return read_design(eFileType_MAKEUP, name);
}

std::string FileFolder::readPoseData(const std::string& name) {
    return read_design(eFileType_POSE, name);
}

// The kind must be one that folder_of knows, as the path is built from it. Reading can also change
// the screen: a file that is empty or cannot be read opens the folder page.
std::string FileFolder::read_design(int type, const std::string& name) {
    if (!FileManager::is_design_name(name)) {
        engine::log_errorf("FileFolder: \"{}\" is not a design name; nothing is read", name);
        return {};
    }
    const std::string path = std::string(FileManager::folder_of(type)) + "/" + name;
    const auto at = engine::writable_path(path);
    if (!at) return {};
    std::error_code ec;
    // A listed design whose file went missing is left behind empty, as an empty design.
    if (!std::filesystem::exists(*at, ec)) (void)engine::write_writable_file(path, {});
    // Checked again because creating the empty file may have failed.
    const auto bytes = std::filesystem::exists(*at, ec)
                           ? engine::read_file_bytes(*at, FileManager::kMaxDesignFileBytes)
                           : std::nullopt;
    if (!bytes || bytes->empty()) {
        openFileFolder(type, nullptr);
        return {};
    }
    std::size_t pos = 0;
    // Bytes that do not form a record give an empty code too, but without opening the folder.
    return length_prefixed::read(*bytes, pos).value_or("");
}

void FileFolder::import(engine::SceneObject* button) {
    const std::string pressed = button ? button->name() : std::string();
    if (pressed == "bt_import") {
        editors_ui::set_shown(m_gui.get(), false);
        editors_ui::set_shown(m_import_gui.get(), true);
        // Cleared on each opening, so an earlier code cannot be imported again by accident.
        if (auto* field = m_importText.get()) field->clear();
    } else if (pressed == "ok") {
        // The code goes to the editor of the kind this folder shows.
        (void)design_owners::load(m_type, m_importText ? m_importText->value() : std::string());
        editors_ui::set_shown(m_import_gui.get(), false);
        closeFileFolder();
    } else if (pressed == "close") {
        // Goes back to the list, whose rows were only hidden, so nothing is rebuilt.
        editors_ui::set_shown(m_import_gui.get(), false);
        editors_ui::set_shown(m_gui.get(), true);
    }
}
