#pragma once
// Whole-file reads and crash-safe writes. A write either leaves the old file or the complete new one:
// the bytes go to a temporary file beside the target, are flushed to disk and then renamed over it.
// Nothing here ever blocks on a name that is not a regular file: a FIFO in the writable folder would
// otherwise hold the game until some other program wrote to it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// The most read_file_bytes takes unless the caller says less: far above any file of the game's.
inline constexpr std::size_t kMaxReadBytes = 256u << 20;

// Opens a regular file with `flags` (O_CREAT makes one with `mode`): the name is looked at before it
// is opened, the open does not block, and the descriptor is looked at again in case the name changed
// in between. -1 when the file is missing (quietly), when something else stands there (a FIFO, a
// device, a folder) or when it cannot be opened (both logged).
[[nodiscard]] int open_regular_file(const std::filesystem::path& path, int flags, unsigned mode = 0644);

// The file's bytes; nothing when it is missing, and nothing with a logged error when it is not a
// regular file, cannot be read or holds more than `max_bytes` (so a huge file costs no memory).
[[nodiscard]] std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path,
                                                                       std::size_t max_bytes = kMaxReadBytes);

// The temporary files of writes are named "<name>.tmp <pid>-<n>" beside their target. The blank keeps
// them apart from every name the game gives a file (design names cannot hold one).
// The writer's process id of such a name; nothing for any other name.
[[nodiscard]] std::optional<long> temporary_writer(std::string_view file_name);
// Removes the temporary files that writes killed before they finished left in `folder` and the
// folders below it (links are not followed), each logged; a writer still running keeps its own.
// Meant for the start, before this process writes anything there.
void remove_stale_temporaries(const std::filesystem::path& folder);

// Replaces `path` atomically. The parent folder must exist. Logs and returns false on failure, leaving
// any earlier file untouched.
[[nodiscard]] bool write_file_atomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace engine
