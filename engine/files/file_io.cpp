/*
 * Reads whole files, replaces files atomically and clears up after writes that were cut short.
 * Reads go through open_regular_file, which refuses anything but a regular file both before and
 * after opening it. Writes fill a uniquely named temporary file beside the target, flush it and
 * rename it into place. That name carries the writer's process id, which temporary_writer parses
 * back so that remove_stale_temporaries can tell whether the writer still runs; the format in
 * write_file_atomic and the parser must change together.
 */
#include "engine/files/file_io.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.h"

namespace engine {
namespace {

// Distinguishes the temporary files of concurrent writers in one process.
std::atomic<unsigned> g_temp_counter{0};

// write() may take fewer bytes than offered, so the loop continues from `done`: 10 bytes with 4
// taken leaves 6 for the next call. A signal before anything was written is retried.
bool write_all(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder entry itself reaches the disk.
void sync_folder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder. Failures are
    // ignored because the rename has already happened.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

int not_regular(const std::filesystem::path& path) {
    log_errorf("{} is not a regular file; it is not opened", path.string());
    return -1;
}

}  // namespace

int open_regular_file(const std::filesystem::path& path, int flags, unsigned mode) {
    struct stat st {};
    // stat follows links, so a link to a FIFO is refused too. If stat fails, the open below still
    // runs: it may create the file, or it sets the errno to report.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return not_regular(path);
    // Non-blocking, so a FIFO put there since the look fails or opens at once; a regular file reads
    // and writes as ever with the flag.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        if (errno == ENXIO) return not_regular(path);  // a FIFO without a reader, opened to write
        // A missing file is no fault for a read; one that cannot be made is.
        if ((errno != ENOENT && errno != ENOTDIR) || (flags & O_CREAT) != 0)
            log_errorf("cannot open {}: {}", path.string(), std::strerror(errno));
        return -1;
    }
    // Opening a FIFO to read succeeds without blocking, so this second look is what catches one
    // put there after the stat.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return not_regular(path);
    }
    return fd;
}

std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path,
                                                         std::size_t max_bytes) {
    const int fd = open_regular_file(path, O_RDONLY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        log_errorf("cannot read {}: {}", path.string(), std::strerror(errno));
        ::close(fd);
        return std::nullopt;
    }
    const auto too_large = [&] {
        log_errorf("{} holds more than {} bytes; not read", path.string(), max_bytes);
        ::close(fd);
        return std::nullopt;
    };
    // Checked before the reserve, so an oversized file never gets memory.
    if (static_cast<std::uint64_t>(st.st_size) > max_bytes) return too_large();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t chunk[65536];
    // Reads to the end of the file instead of trusting st_size, which may be out of date by now.
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            log_errorf("cannot read {}: {}", path.string(), std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // bytes.size() never exceeds max_bytes, so the subtraction cannot wrap. With a limit of
        // 100 and 90 held, a chunk of 20 is over the remaining 10 and is refused.
        if (static_cast<std::size_t>(n) > max_bytes - bytes.size()) return too_large();  // it grew meanwhile
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

// "save.json.tmp 42-3" gives 42. The last mark counts, and a name that starts with the mark has no
// target and is rejected.
std::optional<long> temporary_writer(std::string_view file_name) {
    constexpr std::string_view mark = ".tmp ";
    const auto at = file_name.rfind(mark);
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    const std::string_view numbers = file_name.substr(at + mark.size());
    const auto dash = numbers.find('-');
    const auto digits = [](std::string_view t) {
        // Eighteen digits fit a 64-bit long, so std::stol below does not throw there.
        return !t.empty() && t.size() <= 18 && t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string_view::npos || !digits(numbers.substr(0, dash)) ||
        !digits(numbers.substr(dash + 1)))
        return std::nullopt;
    return std::stol(std::string(numbers.substr(0, dash)));
}

void remove_stale_temporaries(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // The game's own folders nest two deep ("sing/<name>/<file>"); deeper ones are not its.
    constexpr int kDepth = 3;
    const auto gone = [](long pid) {
        // Our own id counts as gone because at the start it can only be left from an earlier
        // process with the same number. The test for zero and below must precede kill(), where
        // such values address process groups. Signal 0 only probes; a failure other than ESRCH,
        // such as EPERM, means the process exists.
        return pid == ::getpid() || pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
    };
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        // Depth counts from 0, so "sing/song/x" at depth 2 is still examined, but a folder at that
        // depth is not entered.
        if (it.depth() >= kDepth - 1) it.disable_recursion_pending();
        const auto writer = temporary_writer(it->path().filename().string());
        std::error_code kind;
        // is_regular_file follows links, so links need their own test to be left alone.
        if (!writer || !it->is_regular_file(kind) || it->is_symlink(kind) || !gone(*writer)) continue;
        std::error_code removed;
        if (fs::remove(it->path(), removed))
            log_warningf("removed {}, left by a write that did not finish", it->path().string());
        else
            log_errorf("cannot remove {}: {}", it->path().string(), removed.message());
    }
}

bool write_file_atomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::path temp = path;
    temp += fmt::format(".tmp {}-{}", ::getpid(), g_temp_counter++);
    // O_EXCL makes an existing file of that name an error instead of overwriting it.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        log_errorf("cannot write {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    // The data must be on disk before the rename; otherwise a crash could leave the target's name
    // on an incomplete file.
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    // Saved now because close() and unlink() may change errno before it is logged.
    int saved_errno = errno;
    // close() stands first so that it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        saved_errno = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        log_errorf("cannot write {}: {}", path.string(), std::strerror(saved_errno));
        return false;
    }
    sync_folder(path.parent_path());
    return true;
}

}  // namespace engine
