/*
 * Builds shader programs for meshes on demand and keeps them by a key packed from the features of
 * the draw. A request goes through find, which returns a kept program, gives null for a key that
 * failed before, or calls build. That puts the features' constants in front of the shared shader
 * sources, links them, and fixes the texture units and uniform locations once. All of it needs
 * loaded GL functions and a current context, the destructor included.
 */
#include "engine/backends/sdl/gl_mesh_programs.h"

#include <fmt/format.h>

#include "engine/backends/sdl/gl_functions.h"
#include "engine/backends/sdl/gl_shaders.h"
#include "engine/log.h"

namespace engine::gl {

namespace {

// The programs' map key: the features', and the top bit for the depth-only programs.
std::uint32_t program_key(const MeshFeatures& features, bool depth) {
    // The features reach no higher than bit 17, so bit 31 is free to tell a depth program from a
    // colour program with equal features.
    return features.key() | (depth ? 1u << 31 : 0u);
}

int location(unsigned program, const char* name) {
    return functions().GetUniformLocation(program, name);
}

// Filled by position: the order must be that of the members of MeshUniforms. All are ints, so a
// swapped pair would compile and send values to the wrong uniform.
MeshUniforms locations(unsigned p) {
    return {location(p, "u_model"),
            location(p, "u_normal_matrix"),
            location(p, "u_view"),
            location(p, "u_projection"),
            location(p, "u_bone_offset"),
            location(p, "u_bone_count"),
            location(p, "u_outline"),
            location(p, "u_colour"),
            location(p, "u_tint"),
            location(p, "u_back_colour"),
            location(p, "u_outline_colour"),
            location(p, "u_alpha"),
            location(p, "u_skin_tone_power"),
            location(p, "u_whiten"),
            location(p, "u_back"),
            location(p, "u_rim"),
            location(p, "u_camera"),
            location(p, "u_light_direction"),
            location(p, "u_light_colour"),
            location(p, "u_ambient_sky"),
            location(p, "u_ambient_equator"),
            location(p, "u_ambient_ground"),
            location(p, "u_fog_colour"),
            location(p, "u_fog"),
            location(p, "u_light_position[0]"),
            location(p, "u_light_direction_cone[0]"),
            location(p, "u_light_colour_range[0]"),
            location(p, "u_shadow_matrix"),
            location(p, "u_main_uv")};
}

}  // namespace

// fmt writes a bool as true or false, so OUTLINE, MAIN_UV_MOVED and RIM reach the shaders as those
// words and the other five as numbers.
std::string MeshFeatures::defines() const {
    std::string text;
    const auto define = [&](const char* name, auto value) {
        text += fmt::format("#define {} {}\n", name, value);
    };
    define("BONES", bones);
    define("OUTLINE", outline);
    define("OVERLAYS", overlays);
    define("MAIN_UV_MOVED", main_uv_moved);
    define("RIM", rim);
    define("SHADOW", shadow);
    define("FOG_MODE", fog);
    define("LIGHT_COUNT", lights);
    return text;
}

// Values are not masked, so one beyond its range would run into the next field: bones 8 would read
// as outline. Bones 4, shadow 2 and lights 8 give 4 + 2048 + 131072 = 0x20804.
std::uint32_t MeshFeatures::key() const {
    // Each field in bits of its own: bones 0-4, overlays four bits, shadow and fog 0-3, lights 0-8.
    return std::uint32_t(bones) | std::uint32_t(outline) << 3 | std::uint32_t(overlays) << 4 |
           std::uint32_t(main_uv_moved) << 8 | std::uint32_t(rim) << 9 | std::uint32_t(shadow) << 10 |
           std::uint32_t(fog) << 12 | std::uint32_t(lights) << 14;
}

MeshPrograms::~MeshPrograms() {
    for (const auto& [key, p] : m_programs) functions().DeleteProgram(p.program);
}

bool MeshPrograms::build_plain(std::string& error) {
    return build({}, false, error) && build({}, true, error);
}

// The pointer stays valid while further programs are added, since an unordered_map does not move
// its elements when it grows.
MeshProgram* MeshPrograms::find(const MeshFeatures& features, bool depth) {
    const std::uint32_t key = program_key(features, depth);
    if (const auto it = m_programs.find(key); it != m_programs.end()) return &it->second;
    if (m_failed.contains(key)) return nullptr;
    std::string error;
    MeshProgram* built = build(features, depth, error);
    if (!built) {
        log_errorf(
            "renderer: the mesh program for features {:#x} does not build, its meshes are not drawn: {}", key,
            error);
        // Remembered so that later draws neither compile nor log again.
        m_failed.insert(key);
    }
    return built;
}

// The #version line has to come before the constants and the source, as GLSL requires.
MeshProgram* MeshPrograms::build(const MeshFeatures& features, bool depth, std::string& error) {
    // Gathers make the soft shadow's samples cheaper where the driver has them.
    const std::string head =
        "#version 330 core\n#extension GL_ARB_gpu_shader5 : enable\n" + features.defines();
    const std::string vertex = head + mesh_vertex_source;
    const std::string fragment = head + (depth ? std::string(depth_fragment_source) : mesh_fragment_source);
    const unsigned p = link_program(vertex.c_str(), fragment.c_str(), error);
    if (!p) return nullptr;
    const Functions& api = functions();
    api.UseProgram(p);
    const std::pair<const char*, MeshTextureUnit> samplers[] = {
        {"u_texture", unit_main},          {"u_lips", unit_lips},         {"u_brows", unit_brows},
        {"u_eye_shadow", unit_eye_shadow}, {"u_body_map", unit_body_map}, {"u_bones", unit_bones},
        {"u_shadow_map", unit_shadow}};
    // Uniform1i acts on the program in use, hence UseProgram before it. A sampler left out by the
    // features has location -1, which GL ignores.
    for (const auto& [name, unit] : samplers) api.Uniform1i(location(p, name), unit);
    api.UseProgram(0);
    // Pass 0 marks that no pass's shared uniforms are set yet. No program is in use on return, so
    // the caller must select this one.
    return &(m_programs[program_key(features, depth)] = MeshProgram{p, locations(p), 0});
}

}  // namespace engine::gl
