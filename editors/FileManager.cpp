#include "editors/FileManager.h"

#include <filesystem>
#include <system_error>

#include "editors/length_prefixed.h"
#include "engine/files/folders.h"
#include "engine/log.h"

namespace fs = std::filesystem;


namespace {

constexpr const char* kIndexName = "file_list";

fs::path folder_path(std::string_view folder) { return engine::folders().writable / folder; }

// A design of a kind by the name the list holds; names come from a file on disk, so one that would
// lead out of its folder is refused (and logged).
std::optional<fs::path> design_path(std::string_view folder, const std::string& name) {
    return engine::resolve_inside(folder_path(folder), name);
}

}  // namespace

bool design_names::add(const std::string& name) {
    if (!m_index.insert(name).second) return false;
    m_names.push_back(name);
    return true;
}

bool design_names::remove(const std::string& name) {
    if (m_index.erase(name) == 0) return false;
    std::erase(m_names, name);
    return true;
}

void design_names::clear() {
    m_names.clear();
    m_index.clear();
}

std::string_view FileManager::folder_of(int type) {
    switch (type) {
        case eFileType_MAKEUP: return "makeup";
        case eFileType_SING: return "sing";
        case eFileType_POSE: return "pose";
        default: return {};
    }
}

void FileManager::awake() {
    if (!claim_instance()) return;
    getFileList("makeup", m_MakeupFileList);
    getFileList("sing", m_SingFileList);
    getFileList("pose", m_PoseFileList);
}

void FileManager::on_destroy() { (void)release_instance(); }

bool FileManager::add_to_live_lists(int type, const std::string& name) {
    FileManager* manager = _instance.get();
    if (manager) manager->addFileList(type, name);
    return manager != nullptr;
}

design_names* FileManager::getDictionary(int type) {
    switch (type) {
        case eFileType_MAKEUP: return &m_MakeupFileList;
        case eFileType_SING: return &m_SingFileList;
        case eFileType_POSE: return &m_PoseFileList;
        default: return nullptr;
    }
}

void FileManager::getFileList(const std::string& folder, design_names& set) {
    set.clear();
    const fs::path dir = folder_path(folder);
    std::error_code ec;
    if (!fs::exists(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) engine::log_errorf("FileManager: cannot make the folder {}: {}", dir.string(), ec.message());
        return;
    }
    const fs::path index = dir / kIndexName;
    if (!fs::exists(index, ec)) return;
    const auto bytes = engine::read_file_bytes(index);
    if (!bytes) {
        engine::log_errorf("FileManager: cannot read {}", index.string());
        return;
    }
    const auto names = length_prefixed::read_names(*bytes);
    for (const std::string& name : names) set.add(name);
    if (length_prefixed::write_names(names).size() != bytes->size()) {
        engine::log_warningf("FileManager: {} is damaged after {} names; the rest is dropped", index.string(),
                             names.size());
    }
}

void FileManager::addFileList(int type, const std::string& name) {
    design_names* set = getDictionary(type);
    if (!set || !set->add(name)) return;
    updateFileList(type);
}

void FileManager::deleteFileList(int type, const std::string& name) {
    design_names* set = getDictionary(type);
    if (!set || !set->remove(name)) return;
    switch (type) {
        case eFileType_MAKEUP: deleteMakeupFile(name); break;
        case eFileType_SING: deleteSingFile(name); break;
        case eFileType_POSE: deletePoseFile(name); break;
    }
    updateFileList(type);
}

void FileManager::updateFileList(int type) {
    const design_names* set = getDictionary(type);
    if (!set) return;
    const fs::path dir = folder_path(folder_of(type));
    const fs::path index = dir / kIndexName;
    std::error_code ec;
    if (set->size() == 0) {
        fs::remove(index, ec);
        if (ec) engine::log_errorf("FileManager: cannot remove {}: {}", index.string(), ec.message());
        return;
    }
    fs::create_directories(dir, ec);
    // Written whole beside the old one and renamed over it, so a crash leaves one index or the other.
    if (!engine::write_file_atomic(index, length_prefixed::write_names(set->names()))) {
        engine::log_errorf("FileManager: cannot write {}", index.string());
    }
}

void FileManager::deleteMakeupFile(const std::string& name) {
    std::error_code ec;
    if (auto path = design_path("makeup", name)) fs::remove(*path, ec);
}

void FileManager::deletePoseFile(const std::string& name) {
    std::error_code ec;
    if (auto path = design_path("pose", name)) fs::remove(*path, ec);
}

void FileManager::deleteSingFile(const std::string& name) {
    std::error_code ec;
    if (auto path = design_path("sing", name)) fs::remove_all(*path, ec);
}
