/*
 * Runs the save-as dialog from opening to the written design. Opening hides the calling page and
 * records the design type; "ok" checks the name, then writes at once or hands the write to a
 * yes/no question. The dialog closes without waiting for that answer, so the pending write carries
 * its own copies of type, path and name. A successful write of any type ends in the same step,
 * which tells the player, lists the design and makes it the opened one.
 */
#include "editors/save_file.h"

#include <filesystem>

#include "core/game_data.h"
#include "core/sys.h"
#include "editors/FileManager.h"
#include "editors/design_owners.h"
#include "editors/length_prefixed.h"
#include "engine/files/file_io.h"
#include "engine/files/writable_folder.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/text/utf8.h"
#include "engine/ui/text_input.h"
#include "room_ui/select_dialog_box.h"

namespace {

// Text units of the name as the game counts them: UTF-16, so a character beyond the BMP counts twice.
std::size_t utf16_units(std::string_view text) {
    // Counts neither bytes nor characters: a Chinese character of 3 UTF-8 bytes is 1 unit, an
    // emoji above U+FFFF is 2, so seven such emoji make 14 and exceed the limit of 12.
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto c = engine::decode_utf8(text, at);
        units += c.code_point > 0xFFFF ? 2 : 1;
        at += c.length;
    }
    return units;
}

}  // namespace

void save_file::describe(engine::Fields& f) {
    f.add("m_fileName", &save_file::m_fileName);
    f.add("m_gui", &save_file::m_gui);
}

void save_file::describe_methods(engine::Methods& m) {
    m.add("click", &save_file::click);
}

void save_file::awake() {
    (void)claim_instance();
}

void save_file::on_destroy() {
    (void)release_instance();
}

void save_file::openMakeupDialog(engine::SceneObject* target) {
    open(eFileType_MAKEUP, target);
}
void save_file::openPoseDialog(engine::SceneObject* target) {
    open(eFileType_POSE, target);
}
void save_file::openSingDialog(engine::SceneObject* target) {
    open(eFileType_SING, target);
}

void save_file::open(int type, engine::SceneObject* target) {
    m_calltarget.hide_and_remember(target);
    editors_ui::set_shown(m_gui.get(), true);
    // The field is emptied so that a name typed for an earlier design is not offered again.
    if (auto* field = m_fileName.get()) field->clear();
    m_type = type;
}

void save_file::closeDialog() {
    m_calltarget.show_and_forget();
    editors_ui::set_shown(m_gui.get(), false);
    // The type is lost here, so code that still needs it after closing must have copied it before.
    m_type = eFileType_NULL;
}

void save_file::click(engine::SceneObject* button) {
    // A null button gives an empty name, which matches neither branch and does nothing.
    const std::string name = button ? button->name() : std::string();
    if (name == "close")
        closeDialog();
    else if (name == "ok")
        save(m_fileName ? m_fileName->value() : std::string());
}

std::string save_file::refusal(const std::string& name) {
    // The order decides which prompt a name gets when it breaks several rules: a 13-unit name with
    // a slash is reported as too long.
    if (name.empty()) return "pay_list3";
    if (utf16_units(name) > kMaxNameUnits) return "文件名过长";
    if (!FileManager::is_design_name(name)) return "button_confirm1010";
    return {};
}

void save_file::save(const std::string& name) {
    // A refused name returns before closeDialog, so the dialog stays open with its type and the
    // player can correct the name.
    if (const std::string refused = refusal(name); !refused.empty()) {
        // The length prompt is a fixed text, the others language texts.
        sys::prompt_dialog_box(refused == "文件名过长" ? refused : language_text(refused));
        return;
    }
    const int type = m_type;
    const std::string_view folder = FileManager::folder_of(type);
    // A type without a folder writes nothing and only closes the dialog.
    if (!folder.empty()) {
        const std::string path = std::string(folder) + "/" + name;
        (void)engine::make_writable_folder(folder);
        const auto at = engine::writable_path(path);
        std::error_code ec;
        if (at && std::filesystem::exists(*at, ec))
            ask_overwrite(name, [this, type, path, name] { (void)write_design(type, path, name); });
        else
            (void)write_design(type, path, name);
    }
    // Reached while an overwrite question may still be waiting; the result of a direct write does
    // not matter either, since a failed one has already shown its prompt.
    closeDialog();
}

// Returns without waiting for the answer, so nothing has been written yet when the caller goes on.
void save_file::ask_overwrite(const std::string& name, std::function<void()> write) {
    select_dialog_box* dialog = select_dialog_box::_instance.get();
    if (!dialog) {
        engine::log_warning("save_file: no dialog to ask before replacing a design; nothing is written");
        return;
    }
    // The question outlives this dialog and acts on the design it was asked about.
    engine::Ref<save_file> self(this);
    dialog->openSelectDialogBox(language_text("button_know04"), name + language_text("button_confirm1020"),
                                language_text("button_confirm1021"), language_text("button_confirm09"),
                                std::move(write), [self] {
                                    if (save_file* dialog = self.get()) dialog->closeDialog();
                                });
}

bool save_file::write_design(int type, const std::string& path, const std::string& name) {
    switch (type) {
        case eFileType_MAKEUP:
            return writeMakeupData(path, name);
        case eFileType_POSE:
            return writePoseData(path, name);
        case eFileType_SING:
            return writeSingData(path, name);
        default:
            return false;
    }
}

bool save_file::writeMakeupData(const std::string& path, const std::string& name) {
    return write_code_file(eFileType_MAKEUP, path, name);
}

bool save_file::writePoseData(const std::string& path, const std::string& name) {
    return write_code_file(eFileType_POSE, path, name);
}

bool save_file::write_code_file(int type, const std::string& path, const std::string& name) {
    // The code is made now, so the file holds the design as it is when the player says yes.
    const auto code = design_owners::current_code(type);
    std::vector<std::uint8_t> bytes;
    if (code) length_prefixed::append(bytes, *code);
    // A missing code stops the test before the write, so an existing file is not replaced by an
    // empty one.
    if (!code || !engine::write_writable_file(path, bytes)) {
        editors_ui::prompt("design_save_failed");
        return false;
    }
    written(type, name);
    return true;
}

bool save_file::writeSingData(const std::string& path, const std::string& name) {
    // A sing design is its files: saving one under a name copies the opened design's files there.
    FileManager* files = FileManager::_instance.get();
    // With no file manager or no opened design, the copy is taken from "sing/Example".
    const std::string source =
        "sing/" + (files && !files->m_fileOpened.empty() ? files->m_fileOpened : "Example");
    bool copied = true;
    // Saving the opened design under its own name has nothing to copy, yet still counts as a
    // success and is announced and listed.
    if (source != path) {
        copied = engine::make_writable_folder(path);
        for (const char* file : FileManager::kSingFiles) {
            // The first file that cannot be read or written ends the copying; files copied before
            // it stay in the target folder.
            if (!copied) break;
            const auto from = engine::writable_path(source + "/" + file);
            const auto bytes = from ? engine::read_file_bytes(*from) : std::nullopt;
            copied = bytes && engine::write_writable_file(path + "/" + file, *bytes);
        }
    }
    if (!copied) {
        editors_ui::prompt("design_save_failed");
        return false;
    }
    written(eFileType_SING, name);
    return true;
}

void save_file::written(int type, const std::string& name) {
    editors_ui::prompt("button_confirm1011");
    if (FileManager* files = FileManager::_instance.get()) {
        files->addFileList(type, name);
        // The next sing save takes its files from this name.
        files->m_fileOpened = name;
    }
}
