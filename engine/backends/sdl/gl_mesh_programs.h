#pragma once
// The mesh programs, one for each set of features a draw uses. What a material leaves out (an
// overlay, the rim, fog, the sun's shadow, further lights) is fixed out of its program rather than
// skipped at run time: a software rasteriser runs every branch of a shader for every pixel, so the
// room's walls would otherwise pay for her lips' texture. Programs are built on first use and kept.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine::gl {

// What one draw asks of the mesh program.
struct MeshFeatures {
    int bones = 0;               // bones per vertex, 0 for a mesh that is not skinned
    bool outline = false;        // the inverted hull's pass
    int overlays = 0;            // bits: 1 lips, 2 brows, 4 eye shadow, 8 body map
    bool main_uv_moved = false;  // the main texture placed by its scale and offset and repeated
    bool rim = false;
    int shadow = 0;  // the sun's shadow on this mesh: 0 none, 1 hard, 2 soft (3 x 3 samples)
    int fog = 0;     // 0 off, 1 linear, 2 exponential, 3 exponential squared
    int lights = 0;  // further lights, up to eight

    // The constants that fix these features in the shaders' text.
    [[nodiscard]] std::string defines() const;
    [[nodiscard]] std::uint32_t key() const;
};

// Uniform locations of a mesh program, looked up once; -1 where its features leave one out.
struct MeshUniforms {
    int model, normal_matrix, view, projection, bone_offset, bone_count, outline;
    int colour, tint, back_colour, outline_colour, alpha, skin_tone_power, whiten, back, rim;
    int camera, light_direction, light_colour, ambient_sky, ambient_equator, ambient_ground, fog_colour, fog;
    int light_position, light_direction_cone, light_colour_range;
    int shadow_matrix, main_uv;
};

struct MeshProgram {
    unsigned program = 0;
    MeshUniforms u{};
    // The pass whose shared uniforms (view, lights, fog) it holds: set again when that changes.
    std::uint64_t pass = 0;
};

class MeshPrograms {
  public:
    MeshPrograms() = default;
    MeshPrograms(const MeshPrograms&) = delete;
    MeshPrograms& operator=(const MeshPrograms&) = delete;
    ~MeshPrograms();

    // The colour program for these features, or null when it does not build (logged once).
    MeshProgram* colour(const MeshFeatures& features) { return find(features, false); }
    // The depth-only program (shadow map, depth laid down first) for meshes of this many bones per vertex.
    MeshProgram* depth(int bones) { return find(MeshFeatures{.bones = bones}, true); }
    // Builds the plain programs now, so a renderer that cannot compile them fails at once.
    bool build_plain(std::string& error);

  private:
    MeshProgram* find(const MeshFeatures& features, bool depth);
    MeshProgram* build(const MeshFeatures& features, bool depth, std::string& error);

    std::unordered_map<std::uint32_t, MeshProgram> m_programs;  // by key; depth ones marked in the top bit
    std::unordered_set<std::uint32_t> m_failed;                 // keys already logged as not building
};

}  // namespace engine::gl
