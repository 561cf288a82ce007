/*
 * Writes, appends, makes, removes and renames inside the player's writable folder. Each operation
 * turns its names into paths through writable_path first and returns false when one is refused,
 * which resolve_inside has logged by then.
 */
#include "engine/files/writable_folder.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/files/file_io.h"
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

bool append_writable_file(std::string_view name, std::span<const std::uint8_t> bytes) {
    const auto path = writable_path(name);
    if (!path) return false;
    // 0600 gives a new file to its owner alone; O_NOFOLLOW refuses a link as the last step, even
    // one that stays inside the folder.
    const int fd = open_regular_file(*path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take part of the bytes: with 4 of 10 done, the next call sends the 6 from
        // offset 4.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            log_errorf("cannot append to {}: {}", path->string(), std::strerror(errno));
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // A late write error can show up at close, so its result counts.
    return ::close(fd) == 0;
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
    // Removing what is not there sets no error, so it counts as success.
    std::filesystem::remove_all(*path, ec);
    if (ec) log_errorf("cannot remove {}: {}", path->string(), ec.message());
    return !ec;
}

bool rename_writable(std::string_view from, std::string_view to) {
    const auto source = writable_path(from);
    const auto target = writable_path(to);
    // Both names are resolved before this test, so two bad names log two errors.
    if (!source || !target) return false;
    std::error_code ec;
    std::filesystem::rename(*source, *target, ec);
    if (ec) log_errorf("cannot rename {} to {}: {}", source->string(), target->string(), ec.message());
    return !ec;
}

}  // namespace engine
