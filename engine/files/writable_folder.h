#pragma once
// Changes to the writable data folder. Every write, folder creation, removal and rename the game makes
// there comes through here with a name relative to the folder, checked with resolve_inside first
// (no absolute names, no ".." steps, no link that leads out of the folder, dangling ones included),
// so a folder of the player's that someone replaced by a link cannot make the game write elsewhere.
// Each returns false, logged, when the name is refused or the change fails.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

// The path of a name inside the writable folder; nothing (logged) when it would lead out.
[[nodiscard]] std::optional<std::filesystem::path> writable_path(std::string_view name);

// Replaces the file atomically (write_file_atomic); its folder must exist.
bool write_writable_file(std::string_view name, std::span<const std::uint8_t> bytes);
// Adds the bytes at the end of the file, made (owner-only) when missing; its folder must exist. A
// link at the name itself is refused too, so an appended journal cannot feed another file.
bool append_writable_file(std::string_view name, std::span<const std::uint8_t> bytes);
// Makes the folder and the folders above it that are missing.
bool make_writable_folder(std::string_view name);
// Removes a file, or a folder with everything in it; a name that is not there is no failure.
bool remove_writable(std::string_view name);
bool rename_writable(std::string_view from, std::string_view to);

}  // namespace engine
