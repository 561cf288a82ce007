#pragma once
// Whole-file reads and crash-safe writes. A write either leaves the old file or the complete new one:
// the bytes go to a temporary file beside the target, are flushed to disk and then renamed over it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// The most read_file_bytes takes unless the caller says less: far above any file of the game's.
inline constexpr std::size_t kMaxReadBytes = 256u << 20;

// The file's bytes; nothing when it is missing, is not a regular file or cannot be read, and nothing
// with a logged error when it holds more than `max_bytes` (so a huge file costs no memory).
[[nodiscard]] std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path,
                                                                       std::size_t max_bytes = kMaxReadBytes);

// Replaces `path` atomically. The parent folder must exist. Logs and returns false on failure, leaving
// any earlier file untouched.
[[nodiscard]] bool write_file_atomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace engine
