/*
 * Gives assimp read-only streams over files in one folder, each loaded whole by Open and freed by
 * Close.
 */
#include "engine/model/folder_io.h"

#include <cstring>
#include <system_error>

#include <assimp/MemoryIOWrapper.h>

#include "engine/files/folders.h"

namespace engine {

bool FolderIOSystem::Exists(const char* file) const {
    if (m_folder.empty() || !file) return false;
    const char* why = nullptr;
    // Unlike Open, a refused name leaves only a reason in why, which is dropped here.
    const auto path = detail::check_inside(m_folder, file, why);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

Assimp::IOStream* FolderIOSystem::Open(const char* file, const char* mode) {
    if (m_folder.empty() || !file || !mode || std::strchr(mode, 'w') || std::strchr(mode, 'a'))
        return nullptr;
    const auto path = resolve_inside(m_folder, file);  // logs a refused name
    auto bytes = path ? read_file_bytes(*path) : std::nullopt;
    if (!bytes) return nullptr;
    // The stream takes ownership through its last argument and frees the array with delete[], so
    // it must come from new[].
    auto* buffer = new std::uint8_t[bytes->size()];
    std::memcpy(buffer, bytes->data(), bytes->size());
    return new Assimp::MemoryIOStream(buffer, bytes->size(), true);
}

void FolderIOSystem::Close(Assimp::IOStream* stream) {
    delete stream;
}

}  // namespace engine
