// Example design files: a sing design and a pose packed with the game under "example/", copied once
// into the writable folder and listed in the design file lists. The lists take the names at once;
// the copies finish in the next frames. A marker file still missing at the next start (a failed copy,
// or the player deleted the design) brings the example back.

#include <array>
#include <filesystem>
#include <system_error>

#include "core/core_neighbours.h"
#include "core/sys.h"
#include "engine/files/writable_folder.h"
#include "engine/log.h"

namespace {

constexpr std::array kSingFiles{"bodyX", "bodyY", "eye", "face", "head", "Param", "Pose", "Sound"};

// Whether a file of the writable folder is there; a name that leads out of it counts as there, so
// nothing is seeded through it.
bool file_exists(std::string_view name) {
    const auto path = engine::writable_path(name);
    std::error_code ec;
    return !path || std::filesystem::exists(*path, ec);
}

}  // namespace

void sys::import_examples() {
    const auto list = [](int type, const char* name) {
        if (core_design_lists* lists = core_neighbours::design_lists.get())
            lists->addFileList(type, name);
        else
            engine::log_errorf("sys: no design file lists to add \"{}\" to", name);
    };

    if (engine::make_writable_folder("sing/Example") && !file_exists("sing/Example/Sound")) {
        engine::log("导入默认声音");
        for (const char* file : kSingFiles) {
            start_task(
                copy(std::string("example/sing/Example/") + file, std::string("sing/Example/") + file));
        }
        list(eFileType_SING, "Example");
    }

    if (engine::make_writable_folder("pose") && !file_exists("pose/Default")) {
        engine::log("导入默认动作");
        start_task(copy("example/pose/Default", "pose/Default"));
        list(eFileType_POSE, "Default");
    }
}
