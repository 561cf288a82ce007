#pragma once
// The desktop renderer's shader programs: the interface's (pixels, one texture, vertex colours), the
// meshes' (skinned on the GPU, toon-lit by ambient, the sun with its shadow map and further lights,
// with an inverted-hull outline pass), the shadow map's (depth only) and the effects' (particles and
// ribbons), with the helpers that compile and link them.

#include <string>

namespace engine::gl {

// Attribute locations of the mesh program; the mesh cache binds its buffers to these.
enum MeshAttribute : unsigned {
    attr_position = 0,
    attr_normal = 1,
    attr_uv = 2,
    attr_colour = 3,
    attr_bones = 4,
    attr_weights = 5,
};

// Texture units of the mesh program.
enum MeshTextureUnit : int {
    unit_main = 0,
    unit_lips = 1,
    unit_brows = 2,
    unit_eye_shadow = 3,
    unit_bones = 4,
    unit_shadow = 5,
    unit_body_map = 6,
};

extern const char* const ui_vertex_source;
extern const char* const ui_fragment_source;
// The mesh stages have no version line: each program puts it first, then the constants that fix
// what its draws use (gl_mesh_programs.h).
extern const char* const mesh_vertex_source;
extern const std::string mesh_fragment_source;
extern const char* const depth_fragment_source;
extern const char* const effect_vertex_source;
extern const std::string effect_fragment_source;

// A linked program, or 0 with the compiler's or linker's words in `error`.
unsigned link_program(const char* vertex, const char* fragment, std::string& error);

}  // namespace engine::gl
