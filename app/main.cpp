// roomlife: the game. Runs the start scene headless (the window comes with the desktop backend).

#include <cstdio>
#include <string>
#include <vector>

#include "app/registration.h"
#include "engine/runner/runner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = engine::parse_runner_options(args, error);
    if (!options) {
        std::fprintf(stderr, "roomlife: %s\n%s", error.c_str(), engine::runner_usage().c_str());
        return 1;
    }
    if (options->help) {
        std::fputs(engine::runner_usage().c_str(), stdout);
        return 0;
    }
    return engine::run_headless(*options, app::register_game);
}
