#include "engine/files/writable_folder.h"

#include <system_error>

#include "engine/files/folders.h"
#include "engine/log.h"

namespace engine {

std::optional<std::filesystem::path> writable_path(std::string_view name) {
    return resolve_inside(folders().writable, name);
}

bool write_writable_file(std::string_view name, std::span<const std::uint8_t> bytes) {
    const auto path = writable_path(name);
    return path && write_file_atomic(*path, bytes);
}

bool make_writable_folder(std::string_view name) {
    const auto path = writable_path(name);
    if (!path) return false;
    std::error_code ec;
    std::filesystem::create_directories(*path, ec);
    if (ec) log_errorf("cannot make the folder {}: {}", path->string(), ec.message());
    return !ec;
}

bool remove_writable(std::string_view name) {
    const auto path = writable_path(name);
    if (!path) return false;
    std::error_code ec;
    std::filesystem::remove_all(*path, ec);
    if (ec) log_errorf("cannot remove {}: {}", path->string(), ec.message());
    return !ec;
}

bool rename_writable(std::string_view from, std::string_view to) {
    const auto source = writable_path(from);
    const auto target = writable_path(to);
    if (!source || !target) return false;
    std::error_code ec;
    std::filesystem::rename(*source, *target, ec);
    if (ec) log_errorf("cannot rename {} to {}: {}", source->string(), target->string(), ec.message());
    return !ec;
}

}  // namespace engine
