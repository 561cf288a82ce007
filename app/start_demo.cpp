/*
 * Fills in the runner options for a demo run when the caller asked for nothing.
 */
#include "app/start_demo.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace app {

void use_start_demo_if_idle(engine::RunnerOptions& options) {
    if (!options.script.empty() || !options.scene.empty() || options.frames || options.seconds) return;
    options.script = std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "data" / "scripts" / "start_demo.script";
    // Only this default folder is emptied; a folder the caller named keeps its contents.
    if (options.writable.empty()) {
        options.writable = std::filesystem::temp_directory_path() / "roomlife-start-demo";
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, and the run goes on
        // regardless.
        std::filesystem::remove_all(options.writable, ec);
    }
    std::fprintf(stderr, "roomlife: running the start-up demo %s in %s\n", options.script.c_str(),
                 options.writable.c_str());
}

}  // namespace app
