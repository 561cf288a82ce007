/*
 * Keeps the lists of saved designs in step with their folders. On awake each folder's index is
 * read into its list, and whole designs the index lacks are added after it. From then on a change
 * goes to the list first and to the index through updateFileList, with a deleted design's file
 * removed in between. The sing methods at the end pass saving on to the save dialog and share
 * m_fileOpened, the name they write to without asking.
 */
#include "editors/FileManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "editors/FileFolder.h"
#include "editors/length_prefixed.h"
#include "editors/save_file.h"
#include "engine/files/file_io.h"
#include "engine/files/folders.h"
#include "engine/files/writable_folder.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_input.h"

namespace fs = std::filesystem;

namespace {

// is_design_name refuses this name, so a design can neither overwrite the index nor be listed from
// it.
constexpr const char* kIndexName = "file_list";
// An index of a few thousand names takes tens of kilobytes; a larger file is not read (logged).
constexpr std::size_t kMaxIndexBytes = 1u << 20;

std::string index_name(std::string_view folder) {
    return std::string(folder) + "/" + kIndexName;
}

// Deletes a design of a kind by the name the list holds. Names come from a file on disk, so one that
// is not a plain file name is refused (and logged) before the folder check of the whole path.
void delete_design(std::string_view folder, const std::string& name) {
    if (!FileManager::is_design_name(name)) {
        engine::log_errorf("FileManager: \"{}\" is not a design name; nothing is deleted", name);
        return;
    }
    (void)engine::remove_writable(std::string(folder) + "/" + name);
}

// Rewrites a folder's index whole from the list; an empty list has none.
void write_index(std::string_view folder, const design_names& set) {
    // read_index treats a missing file as no names, so removing the index loses nothing.
    if (set.size() == 0) {
        (void)engine::remove_writable(index_name(folder));
        return;
    }
    // Written whole beside the old one and renamed over it, so a crash leaves one index or the other.
    if (!engine::make_writable_folder(folder) ||
        !engine::write_writable_file(index_name(folder), length_prefixed::write_names(set.names()))) {
        engine::log_errorf("FileManager: cannot write the index of {}", folder);
    }
}

// Reads an index into the list up to its damage; true when it named something that is no design name,
// which is dropped.
bool read_index(const fs::path& index, design_names& set) {
    // Only refused names make this return true. Damage alone is logged and returns false, so the
    // damaged file stays until something else causes a rewrite.
    std::error_code ec;
    if (!fs::exists(index, ec)) return false;
    const auto bytes = engine::read_file_bytes(index, kMaxIndexBytes);
    if (!bytes) {
        engine::log_errorf("FileManager: cannot read {}", index.string());
        return false;
    }
    const auto names = length_prefixed::read_names(*bytes);
    bool dropped = false;
    for (const std::string& name : names) {
        if (FileManager::is_design_name(name)) {
            set.add(name);
        } else {
            engine::log_errorf("FileManager: {} names \"{}\", which is no design name; dropped",
                               index.string(), name);
            dropped = true;
        }
    }
    // Finds damage by encoding the names again: if they come to 40 bytes and the file has 55,
    // reading stopped 15 bytes early. It uses the names as read, not the set, which has already
    // lost repeats and refused names.
    if (length_prefixed::write_names(names).size() != bytes->size()) {
        engine::log_warningf("FileManager: {} is damaged after {} names; the rest is dropped", index.string(),
                             names.size());
    }
    return dropped;
}

// A design as a save leaves it: a makeup or pose file holding exactly one record, a sing folder holding
// all its files.
bool is_whole_design(std::string_view folder, const fs::path& path) {
    std::error_code ec;
    // Does not follow links, so a symbolic link is neither a directory nor a regular file here and
    // is not listed. A path whose status cannot be read fails the same tests.
    const auto status = fs::symlink_status(path, ec);
    if (folder == "sing") {
        if (!fs::is_directory(status)) return false;
        return std::all_of(FileManager::kSingFiles.begin(), FileManager::kSingFiles.end(),
                           [&](const char* file) {
                               std::error_code e;
                               return fs::is_regular_file(fs::symlink_status(path / file, e));
                           });
    }
    if (!fs::is_regular_file(status)) return false;
    const auto bytes = engine::read_file_bytes(path, FileManager::kMaxDesignFileBytes);
    std::size_t pos = 0;
    // Reading must end exactly at the last byte; a record cut short or followed by more bytes is
    // not whole.
    return bytes && length_prefixed::read(*bytes, pos) && pos == bytes->size();
}

// Adds the whole designs of the folder that the list lacks, oldest first; true when there were any.
bool list_unlisted_designs(std::string_view folder, const fs::path& dir, design_names& set) {
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code ec;
    // Both the opening and each step report through ec, so a folder that cannot be read ends the
    // loop instead of throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!FileManager::is_design_name(name) || set.contains(name) || !is_whole_design(folder, it->path()))
            continue;
        std::error_code e;
        // If the time cannot be read, the library returns the earliest one, which sorts that
        // design first.
        found.emplace_back(fs::last_write_time(it->path(), e), name);
    }
    // Pairs compare by time, then by name, so designs with equal times still get a fixed order.
    std::sort(found.begin(), found.end());
    for (const auto& [_, name] : found) {
        engine::log_warningf("FileManager: {}/{} was saved but its index did not name it; listed again",
                             folder, name);
        set.add(name);
    }
    return !found.empty();
}

}  // namespace

// The vector keeps the order and the set answers lookups; both must hold the same names. Inserting
// into the set first lets a repeat return before the vector is touched.
bool design_names::add(const std::string& name) {
    if (!m_index.insert(name).second) return false;
    m_names.push_back(name);
    return true;
}

bool design_names::remove(const std::string& name) {
    if (m_index.erase(name) == 0) return false;
    // Searches the whole vector, but keeps the remaining names in order, which is the order the
    // rows are shown in.
    std::erase(m_names, name);
    return true;
}

void design_names::clear() {
    m_names.clear();
    m_index.clear();
}

void FileManager::describe(engine::Fields& f) {
    f.add("m_save", &FileManager::m_save);
    f.add("m_folder", &FileManager::m_folder);
}

// The length 4 is given because the last refused character is a null, where a plain literal would
// end. Dots inside a name are fine: "look.v2" passes, while "my look" and "../look" do not.
bool FileManager::is_design_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name != kIndexName &&
           name.find_first_of(std::string_view(" /\\\0", 4)) == std::string_view::npos;
}

std::string_view FileManager::folder_of(int type) {
    switch (type) {
        case eFileType_MAKEUP:
            return "makeup";
        case eFileType_SING:
            return "sing";
        case eFileType_POSE:
            return "pose";
        default:
            return {};
    }
}

// A second instance must not load: its lists stay empty and it leaves the folders alone.
void FileManager::awake() {
    if (!claim_instance()) return;
    getFileList("makeup", m_MakeupFileList);
    getFileList("sing", m_SingFileList);
    getFileList("pose", m_PoseFileList);
}

void FileManager::on_destroy() {
    (void)release_instance();
}

design_names* FileManager::getDictionary(int type) {
    switch (type) {
        case eFileType_MAKEUP:
            return &m_MakeupFileList;
        case eFileType_SING:
            return &m_SingFileList;
        case eFileType_POSE:
            return &m_PoseFileList;
        default:
            return nullptr;
    }
}

// Clears first, so every early return leaves an empty list rather than the previous names.
void FileManager::getFileList(const std::string& folder, design_names& set) {
    set.clear();
    const auto dir = engine::writable_path(folder);
    if (!dir) return;
    std::error_code ec;
    if (!fs::exists(*dir, ec)) {
        (void)engine::make_writable_folder(folder);
        return;
    }
    const bool dropped = read_index(*dir / kIndexName, set);
    const bool found = list_unlisted_designs(folder, *dir, set);
    // An index that already matches is not written again.
    if (dropped || found) write_index(folder, set);
}

void FileManager::addFileList(int type, const std::string& name) {
    design_names* set = getDictionary(type);
    // Saving over a listed design ends here: it keeps its place and the index is not rewritten.
    if (!set || !set->add(name)) return;
    updateFileList(type);
}

// The name must not be a reference into the list's own names(), because remove erases that string
// and the delete still needs it. The design goes before the index is rewritten: stopped between
// the two, the index names a missing file. The other way round, the design would still be whole
// and the next load would list it again.
void FileManager::deleteFileList(int type, const std::string& name) {
    design_names* set = getDictionary(type);
    if (!set || !set->remove(name)) return;
    switch (type) {
        case eFileType_MAKEUP:
            deleteMakeupFile(name);
            break;
        case eFileType_SING:
            deleteSingFile(name);
            break;
        case eFileType_POSE:
            deletePoseFile(name);
            break;
    }
    updateFileList(type);
}

void FileManager::updateFileList(int type) {
    // Other kinds have no list, so write_index is not called with the empty folder name folder_of
    // gives them.
    if (const design_names* set = getDictionary(type)) write_index(folder_of(type), *set);
}

void FileManager::deleteMakeupFile(const std::string& name) {
    delete_design("makeup", name);
}

void FileManager::deletePoseFile(const std::string& name) {
    delete_design("pose", name);
}

void FileManager::deleteSingFile(const std::string& name) {
    delete_design("sing", name);
}

// Sets only the opened name and the dialog's text; the design's files are not read here.
void FileManager::loadSingFile(const std::string& name) {
    m_fileOpened = name;
    if (save_file* dialog = m_save.get(); dialog && dialog->m_fileName) dialog->m_fileName->set_value(name);
}

void FileManager::saveSingFile(engine::SceneObject* target) {
    save_file* dialog = m_save.get();
    if (!dialog) return;
    // A dialog without a name field counts as having no name. The field only decides whether to
    // ask: the write goes to m_fileOpened, whatever the field says.
    const bool no_name = !dialog->m_fileName || dialog->m_fileName->value().empty();
    if (m_fileOpened.empty() || no_name)
        dialog->openSingDialog(target);
    else
        (void)dialog->writeSingData("sing/" + m_fileOpened, m_fileOpened);
}

// Unlike saveSingFile it does not look at the name field. When a name is open it writes and then
// shows the target itself; otherwise the target is handed to the dialog.
void FileManager::exitAndSaveSingFile(engine::SceneObject* target) {
    save_file* dialog = m_save.get();
    if (!dialog) return;
    if (m_fileOpened.empty()) {
        dialog->openSingDialog(target);
        return;
    }
    (void)dialog->writeSingData("sing/" + m_fileOpened, m_fileOpened);
    if (target) target->set_active(true);
}
