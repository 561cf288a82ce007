// Terrain files on arbitrary bytes: whatever loads is a whole grid of heights in 0..1 whose
// surface heights and normals are finite everywhere, inside and beside it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/log.h"
#include "engine/physics/terrain.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::set_log_to_stderr(false);
    const auto terrain = engine::TerrainData::from_bytes(std::span(data, size), "fuzz");
    if (!terrain) return 0;
    const int n = terrain->resolution();
    if (n < 2 || terrain->heights().size() != std::size_t(n) * std::size_t(n)) std::abort();
    for (float h : terrain->heights()) {
        if (!(h >= 0.0f && h <= 1.0f)) std::abort();
    }
    for (float x : {-1.0f, 0.0f, 0.3f, 0.999f, 1.0f, 2.0f, NAN}) {
        for (float z : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f}) {
            const float h = terrain->interpolated_height(x, z);
            const engine::Vec3 normal = terrain->interpolated_normal(x, z);
            if (!std::isfinite(h) || !(std::fabs(glm::length(normal) - 1.0f) < 1e-3f)) std::abort();
        }
    }
    return 0;
}
