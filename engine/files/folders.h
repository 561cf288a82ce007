#pragma once
// The folders the game reads and writes: the built-in resources, the read-only data folder packed with
// the game, the writable data folder of this player, and the content the build makes (models, clips
// and pictures, docs/content.md), whose "resources" and "streaming" folders are read as a second root
// of each read-only kind. Paths built from outside input (table cells, file lists, server replies) go
// through resolve_inside so they cannot leave their folder.
//
// Defaults: <source>/data/resources, <source>/data/streaming, for the writable folder the environment
// variable ROOMLIFE_WRITABLE_DIR, else $XDG_DATA_HOME/roomlife, else ~/.local/share/roomlife, and
// <build>/content. The runner and tests replace them with set_folders.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/files/file_io.h"  // read_file_bytes, write_file_atomic for what callers resolve

namespace engine {

struct Folders {
    std::filesystem::path resources;
    std::filesystem::path streaming;
    std::filesystem::path writable;
    std::filesystem::path content;  // empty: none
};

[[nodiscard]] const Folders& folders();
// The desktop's pictures folder: XDG_PICTURES_DIR of the user's "user-dirs.dirs" (in $XDG_CONFIG_HOME,
// else ~/.config), "$HOME" expanded, when it names a folder that exists; nothing otherwise.
[[nodiscard]] std::optional<std::filesystem::path> xdg_pictures_folder();
void set_folders(Folders folders);
// The defaults described above, computed from the environment now.
[[nodiscard]] Folders default_folders();

// The folders built-in resources are read from, in order: `resources`, then the content's. A name
// is taken from the first that has it.
[[nodiscard]] std::vector<std::filesystem::path> resource_folders();
// The read-only data folders, in order: `streaming`, then the content's. An asset bundle is the folder
// of its name in the first that has one.
[[nodiscard]] std::vector<std::filesystem::path> read_only_folders();

// `folder / name` when `name` is a relative path that stays inside `folder`, symbolic links followed;
// nothing (and one logged error) for an empty or absolute name, a ".." step, or a link that leads out.
// The target itself need not exist.
[[nodiscard]] std::optional<std::filesystem::path> resolve_inside(const std::filesystem::path& folder,
                                                                  std::string_view name);

namespace detail {
// resolve_inside without the log line; `why` says what was refused.
[[nodiscard]] std::optional<std::filesystem::path> check_inside(const std::filesystem::path& folder,
                                                                std::string_view name, const char*& why);
}  // namespace detail

}  // namespace engine
