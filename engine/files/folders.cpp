/*
 * Works out where the game's folders are and keeps outside names from leaving them. One
 * process-wide Folders value, filled from the environment on first use, stands behind the getters,
 * and set_folders overwrites it in place. resolve_inside hands a name to check_inside, which tests
 * the name's text first and the disk second, and logs the reason it gets back when the name is
 * refused.
 */
#include "engine/files/folders.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {

// An unset variable and one set to nothing both give an empty path, so callers need one test.
std::filesystem::path env_path(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

Folders& current() {
    // Built on the first call; later changes to the environment go unseen until set_folders.
    static Folders folders = default_folders();
    return folders;
}

bool has_parent_step(const std::filesystem::path& p) {
    for (const auto& part : p)
        if (part == "..") return true;
    return false;
}

// A link whose target is missing is not followed by weakly_canonical, yet writing through it would
// create its target wherever it points.
bool has_dangling_link(const std::filesystem::path& folder, const std::filesystem::path& relative) {
    // Tests the path after each step: for "dangling/new.txt" the link is found at the first step,
    // before the missing file.
    std::filesystem::path step = folder;
    for (const auto& part : relative) {
        step /= part;
        std::error_code ec;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(step, ec)) &&
            !std::filesystem::exists(step, ec))
            return true;
    }
    return false;
}

// True when `inner` equals `outer` or lies below it (both already canonical).
bool is_within(const std::filesystem::path& outer, const std::filesystem::path& inner) {
    // Compares whole steps, not characters: /a/b holds /a/b/c, but not /a/bc, which merely starts
    // with the same text.
    auto o = outer.begin(), i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // trailing separator
        if (i == inner.end() || *o != *i) return false;
    }
    return true;
}

}  // namespace

Folders default_folders() {
    const std::filesystem::path data = std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "data";
    std::filesystem::path writable = env_path("ROOMLIFE_WRITABLE_DIR");
    // The override is taken as it stands, while the other bases get "roomlife" added: HOME=/home/u
    // alone gives /home/u/.local/share/roomlife.
    if (writable.empty()) {
        std::filesystem::path base = env_path("XDG_DATA_HOME");
        if (base.empty()) {
            std::filesystem::path home = env_path("HOME");
            base = home.empty() ? std::filesystem::temp_directory_path() : home / ".local" / "share";
        }
        writable = base / "roomlife";
    }
    return Folders{data / "resources", data / "streaming", writable, ROOMLIFE_CONTENT_DIR};
}

const Folders& folders() {
    return current();
}

std::optional<std::filesystem::path> xdg_pictures_folder() {
    const std::filesystem::path home = env_path("HOME");
    std::filesystem::path config = env_path("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home / ".config";
    if (config.empty()) return std::nullopt;
    std::ifstream dirs(config / "user-dirs.dirs");
    std::string line;
    std::string value;
    constexpr std::string_view key = "XDG_PICTURES_DIR=";
    // The last matching line wins; a file that cannot be opened gives no lines and leaves value
    // empty.
    while (std::getline(dirs, line))
        if (line.starts_with(key)) value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    std::filesystem::path folder;
    // Cuts the slash as well, since home / "/Pictures" would drop home: "$HOME/Pictures" becomes
    // home / "Pictures".
    if (value.starts_with("$HOME/") && !home.empty())
        folder = home / value.substr(6);
    else if (value.starts_with('/'))
        folder = value;
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

std::vector<std::filesystem::path> resource_folders() {
    const Folders& f = current();
    // Without this test an empty content path would give the relative folder "resources", looked
    // up from the working directory.
    if (f.content.empty()) return {f.resources};
    return {f.resources, f.content / "resources"};
}

std::vector<std::filesystem::path> read_only_folders() {
    const Folders& f = current();
    if (f.content.empty()) return {f.streaming};
    return {f.streaming, f.content / "streaming"};
}

void set_folders(Folders folders) {
    current() = std::move(folders);
}

std::optional<std::filesystem::path> resolve_inside(const std::filesystem::path& folder,
                                                    std::string_view name) {
    const char* why = nullptr;
    auto path = detail::check_inside(folder, name, why);
    if (!path) log_errorf("refused path \"{}\" in {}: {}", name, folder.string(), why);
    return path;
}

namespace detail {

std::optional<std::filesystem::path> check_inside(const std::filesystem::path& folder, std::string_view name,
                                                  const char*& why) {
    const std::filesystem::path relative(name);
    why = nullptr;
    if (name.empty())
        why = "empty name";
    else if (relative.is_absolute() || relative.has_root_path())
        why = "absolute path";
    else if (has_parent_step(relative))
        why = "parent step";
    else if (name.find('\0') != std::string_view::npos)
        why = "embedded zero byte";
    if (!why) {
        std::error_code ec;
        const auto base = std::filesystem::weakly_canonical(folder, ec);
        // Skipped after a first failure, because a second call that succeeds would clear ec and
        // hide it.
        const auto target = ec ? base : std::filesystem::weakly_canonical(folder / relative, ec);
        if (ec)
            why = "unreadable path";
        else if (!is_within(base, target) || has_dangling_link(folder, relative))
            why = "leaves its folder";
    }
    if (why) return std::nullopt;
    // Links stay in the result; the canonical target serves just for the test.
    return folder / relative;
}

}  // namespace detail

}  // namespace engine
