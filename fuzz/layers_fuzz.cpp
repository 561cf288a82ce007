// Layer settings on arbitrary bytes: the engine's own names always stand, and no two layers share
// a name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>
#include <string>

#include "engine/log.h"
#include "engine/scene/layers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::set_log_to_stderr(false);
    const auto names = engine::LayerNames::parse(std::span(data, size), "fuzz");
    if (names.name(0) != "Default" || names.name(engine::ui_layer) != "UI" ||
        names.layer("Ignore Raycast") != engine::ignore_raycast_layer) {
        std::abort();
    }
    std::set<std::string> seen;
    for (int i = 0; i < engine::layer_count; ++i) {
        const std::string& name = names.name(i);
        if (name.empty()) continue;
        if (!seen.insert(name).second || names.layer(name) != i) std::abort();
    }
    return 0;
}
