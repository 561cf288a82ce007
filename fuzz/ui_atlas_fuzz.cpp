// Packed atlas files on arbitrary bytes: every sprite that loads has a rectangle of some size and a
// border that fits inside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/log.h"
#include "engine/ui/atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::set_log_to_stderr(false);
    const auto atlas = engine::UIAtlas::parse(std::span(data, size), "fuzz.atlas.json");
    if (!atlas) return 0;
    if (atlas->sprites().size() > engine::UIAtlas::kMaxSprites) std::abort();
    for (const auto& [name, s] : atlas->sprites()) {
        if (name.empty() || s.width <= 0 || s.height <= 0 || s.x < 0 || s.y < 0) std::abort();
        if (s.border_left + s.border_right > s.width || s.border_bottom + s.border_top > s.height)
            std::abort();
        if (atlas->find(name) != &s) std::abort();
    }
    return 0;
}
