#pragma once
// Whole-file reads and crash-safe writes. A write either leaves the old file or the complete new one:
// the bytes go to a temporary file beside the target, are flushed to disk and then renamed over it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// The file's bytes; nothing when it is missing, is not a regular file or cannot be read.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path);

// Replaces `path` atomically. The parent folder must exist. Logs and returns false on failure, leaving
// any earlier file untouched.
[[nodiscard]] bool write_file_atomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace engine
