// roomlife: the game. Opens a window when the desktop backend is built and a display is there
// (--headless or no display: the headless run, which plays the start-up demo when given nothing to do).

#include <cstdio>
#include <string>
#include <vector>

#include "app/registration.h"
#include "app/start_demo.h"
#include "engine/runner/runner.h"
#ifdef ROOMLIFE_HAS_DESKTOP
#include "engine/backends/sdl/desktop_window.h"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = engine::parse_runner_options(args, error);
    if (!options) {
        std::fprintf(stderr, "roomlife: %s\n%s", error.c_str(), engine::runner_usage().c_str());
        return 1;
    }
    if (options->help) {
        std::fputs(engine::runner_usage(app::register_game).c_str(), stdout);
        return 0;
    }
#ifdef ROOMLIFE_HAS_DESKTOP
    if (!options->headless) {
        std::string why;
        if (auto window = engine::DesktopWindow::open({}, why))
            return engine::run_in_window(*options, app::register_game, *window);
        std::fprintf(stderr, "roomlife: no window: %s; running headless\n", why.c_str());
    }
#endif
    app::use_start_demo_if_idle(*options);
    return engine::run_headless(*options, app::register_game);
}
