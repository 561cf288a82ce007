/*
 * Walks through 69,120 combinations of mesh features and checks that no key repeats, as it would
 * if two bit fields in key() overlapped.
 */
#include "engine/backends/sdl/gl_mesh_programs.h"

#include <unordered_map>

#include <gtest/gtest.h>

namespace engine::gl {
namespace {

// Two draws that need different shaders must never share a program.
TEST(MeshFeatures, EveryCombinationHasAKeyOfItsOwn) {
    std::unordered_map<std::uint32_t, std::string> seen;
    for (int bones = 0; bones <= 4; ++bones)
        for (int outline = 0; outline <= 1; ++outline)
            for (int overlays = 0; overlays < 16; ++overlays)
                for (int moved = 0; moved <= 1; ++moved)
                    for (int rim = 0; rim <= 1; ++rim)
                        for (int shadow = 0; shadow <= 2; ++shadow)
                            for (int fog = 0; fog <= 3; ++fog)
                                for (int lights = 0; lights <= 8; ++lights) {
                                    // Filled by position, so the order must follow the members of
                                    // MeshFeatures.
                                    const MeshFeatures f{bones,    outline == 1, overlays, moved == 1,
                                                         rim == 1, shadow,       fog,      lights};
                                    // When the key is already taken, emplace inserts nothing and
                                    // points to the earlier entry, so the message can show both
                                    // sets of constants.
                                    const auto [at, added] = seen.emplace(f.key(), f.defines());
                                    ASSERT_TRUE(added) << f.defines() << "shares its key with\n"
                                                       << at->second;
                                }
}

}  // namespace
}  // namespace engine::gl
