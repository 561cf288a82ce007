/*
 * Holds the GLSL for the interface, the meshes and the effects, and turns a vertex and a fragment
 * source into a linked program. The interface and effect sources are complete, version line
 * included. The mesh sources need text in front that gives the version and defines BONES, OUTLINE,
 * SHADOW, RIM, LIGHT_COUNT, OVERLAYS, MAIN_UV_MOVED and FOG_MODE, so each set of values makes its
 * own program with its branches fixed. Fog is one text pasted into the mesh and effect fragment
 * stages; it reads v_distance and FOG_MODE, which must come before it. link_program() reports
 * failure through its error string and a zero name.
 */
#include "engine/backends/sdl/gl_shaders.h"

#include "engine/backends/sdl/gl_functions.h"

namespace engine::gl {

namespace {
// Fog as the meshes and the effects share it: fog_keep() is the share of a fragment's own colour kept
// at its distance from the camera (v_distance). FOG_MODE: 0 off, 1 linear, 2 exponential, 3
// exponential squared; fixed in each mesh program, a uniform in the effects'.
const char* const fog_source = R"(
uniform vec3 u_fog_colour;
uniform vec3 u_fog;              // density, start, end
float fog_keep() {
    if (FOG_MODE == 1) return clamp((u_fog.z - v_distance) / max(u_fog.z - u_fog.y, 1e-4), 0.0, 1.0);
    if (FOG_MODE == 2) return exp(-u_fog.x * v_distance);
    if (FOG_MODE == 3) return exp(-pow(u_fog.x * v_distance, 2.0));
    return 1.0;
}
)";
}  // namespace

// Positions are divided by u_screen, so the target's own size does not enter and the viewport
// stretches the result. With u_screen 640 by 960, the point (160, 720) becomes 160 / 640 * 2 - 1 =
// -0.5 and 720 / 960 * 2 - 1 = 0.5. Point (0, 0) lands at (-1, -1), the viewport's lower left
// corner. Depth is 0 for every vertex, so it cannot order overlapping pieces; the order they are
// drawn in has to. Texture coordinates pass unchanged, unlike in the mesh stage, which flips v.
const char* const ui_vertex_source = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_colour;
void main() {
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
    v_uv = a_uv;
    v_colour = a_colour;
})";

// Picture and vertex colour multiply channel by channel, and the colour is not multiplied by the
// alpha: a white texel under (1, 0, 0, 0.5) gives (1, 0, 0, 0.5), leaving the weighting to the
// blend stage. A plain coloured shape can use the same program with a white texture bound.
const char* const ui_fragment_source = R"(#version 330 core
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
out vec4 o_colour;
void main() { o_colour = texture(u_texture, v_uv) * v_colour; })";

// Skinning is linear blending of up to four bone matrices, as the CPU path does (skinning.cpp).
const char* const mesh_vertex_source = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_colour;
layout(location = 4) in uvec4 a_bones;
layout(location = 5) in vec4 a_weights;
uniform mat4 u_model;            // object to world; where a skinned vertex without bones goes
uniform mat3 u_normal_matrix;    // the model's, for meshes that are not skinned
uniform mat4 u_view;
uniform mat4 u_projection;
uniform int u_bone_offset;       // this draw's first bone in u_bones
uniform int u_bone_count;
uniform samplerBuffer u_bones;   // three texels per bone: the rows of its affine matrix
uniform float u_outline;         // outline pass: pushed out along the normal by this share of the distance
// The colour pass and the depth laid down before it make the same depths.
invariant gl_Position;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_colour;
out float v_distance;

mat4 bone_matrix(int bone) {
    int at = (u_bone_offset + bone) * 3;
    return transpose(mat4(texelFetch(u_bones, at), texelFetch(u_bones, at + 1), texelFetch(u_bones, at + 2),
                          vec4(0.0, 0.0, 0.0, 1.0)));
}

mat4 skin_matrix() {
    mat4 sum = mat4(0.0);
    float total = 0.0;
    for (int k = 0; k < BONES; ++k) {
        int bone = int(a_bones[k]);
        float w = a_weights[k];
        if (w > 0.0 && bone < u_bone_count) {
            sum += bone_matrix(bone) * w;
            total += w;
        }
    }
    return total > 0.0 ? sum / total : u_model;
}

void main() {
    const bool skinned = BONES > 0;
    mat4 m = skinned ? skin_matrix() : u_model;
    vec4 world = m * vec4(a_position, 1.0);
    vec3 normal = normalize((skinned ? mat3(m) : u_normal_matrix) * a_normal);
    vec4 view = u_view * world;
    if (OUTLINE) view.xyz += normalize(mat3(u_view) * normal) * u_outline * length(view.xyz);
    gl_Position = u_projection * view;
    v_world = world.xyz;
    v_normal = normal;
    v_uv = vec2(a_uv.x, 1.0 - a_uv.y);  // mesh coordinates count from the picture's bottom row
    v_colour = a_colour;
    v_distance = length(view.xyz);
})";

// The order in main() matters. Overlays go over the base before the power curve, light and fog, so
// they are lit like the rest; whitening and the back colour come after fog, so distance does not
// weaken them; u_tint scales last. A shadow pulls the sun's ramp down to 0.45, not to zero: a
// surface facing the sun at 0.3 has a ramp of 0.8, and half shadowed gets 0.45 + 0.35 * 0.5 =
// 0.625. OUTLINE, RIM and MAIN_UV_MOVED stand as conditions, so they must be defined as true or
// false; GLSL takes no integers there.
const std::string mesh_fragment_source = std::string(R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_colour;
in float v_distance;
uniform sampler2D u_texture;
uniform sampler2D u_lips;
uniform sampler2D u_brows;
uniform sampler2D u_eye_shadow;
uniform sampler2D u_body_map;
uniform vec4 u_main_uv;          // the main texture's scale (xy) and offset (zw) on the mesh's uv
uniform vec4 u_colour;
uniform vec4 u_tint;
uniform vec4 u_back_colour;
uniform vec4 u_outline_colour;
uniform float u_alpha;
uniform float u_skin_tone_power;
uniform float u_whiten;
uniform float u_back;
uniform float u_rim;             // strength of the rim light
uniform vec3 u_camera;
uniform vec3 u_light_direction;  // the way the sun's light travels
uniform vec3 u_light_colour;
uniform vec3 u_ambient_sky;      // ambient from above, the sides and below
uniform vec3 u_ambient_equator;
uniform vec3 u_ambient_ground;
uniform vec4 u_light_position[8];   // xyz; w: 0 spot, 1 directional, 2 point
uniform vec4 u_light_direction_cone[8];  // the way its light travels; w: cosine of half the cone
uniform vec4 u_light_colour_range[8];    // colour times intensity; w: range
uniform mat4 u_shadow_matrix;    // world to the shadow map (0..1 in x, y and depth)
uniform sampler2DShadow u_shadow_map;
out vec4 o_colour;
)") + fog_source + R"(
vec3 ambient_at(vec3 normal) {
    return normal.y >= 0.0 ? mix(u_ambient_equator, u_ambient_sky, normal.y)
                           : mix(u_ambient_equator, u_ambient_ground, -normal.y);
}

// How much of the sun reaches the point: 1 lit, 0 in the shadow of a caster.
float sunlit(vec3 world, vec3 normal) {
    if (SHADOW == 0) return 1.0;
    // A small push along the normal keeps surfaces from shadowing themselves.
    vec4 p = u_shadow_matrix * vec4(world + normal * 0.02, 1.0);
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    float bias = 0.0015;
    if (SHADOW == 1) return texture(u_shadow_map, vec3(p.xy, p.z - bias));
#ifndef GL_ARB_gpu_shader5
    vec2 texel = 1.0 / vec2(textureSize(u_shadow_map, 0));
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) sum += texture(u_shadow_map, vec3(p.xy + vec2(x, y) * texel, p.z - bias));
#else
    // Nine filtered samples a texel apart, as four gathers of the 4 x 4 texels they read: each of
    // the nine weighs its 2 x 2 by the point's place between texels, so the outer rows and columns
    // count by that share and the inner ones wholly.
    vec2 f = fract(p.xy * vec2(textureSize(u_shadow_map, 0)) - 0.5);
    float z = p.z - bias;
    vec4 lo_lo = textureGatherOffset(u_shadow_map, p.xy, z, ivec2(-1, -1));
    vec4 hi_lo = textureGatherOffset(u_shadow_map, p.xy, z, ivec2(1, -1));
    vec4 lo_hi = textureGatherOffset(u_shadow_map, p.xy, z, ivec2(-1, 1));
    vec4 hi_hi = textureGatherOffset(u_shadow_map, p.xy, z, ivec2(1, 1));
    // A gather's texels: x (left, upper), y (right, upper), z (right, lower), w (left, lower).
    vec4 lo = vec4(1.0 - f.x, 1.0, 1.0, 1.0 - f.x), hi = vec4(1.0, f.x, f.x, 1.0);
    vec4 below = vec4(1.0, 1.0, 1.0 - f.y, 1.0 - f.y), above = vec4(f.y, f.y, 1.0, 1.0);
    float sum = dot(lo_lo, lo * below) + dot(hi_lo, hi * below) + dot(lo_hi, lo * above) + dot(hi_hi, hi * above);
#endif
    return sum / 9.0;
}

// A further light's share at a point: lit or not across a narrow soft edge, fading out to its range
// and to the edge of a spot light's cone.
vec3 extra_light(int i, vec3 normal, vec3 world) {
    vec3 to_light;
    float reach = 1.0;
    int kind = int(u_light_position[i].w + 0.5);
    if (kind == 1) {
        to_light = -u_light_direction_cone[i].xyz;
    } else {
        vec3 d = u_light_position[i].xyz - world;
        float distance = length(d);
        to_light = d / max(distance, 1e-4);
        float k = clamp(distance / u_light_colour_range[i].w, 0.0, 1.0);
        reach = (1.0 - k * k) * (1.0 - k * k);
        if (kind == 0) {
            float c = u_light_direction_cone[i].w;
            reach *= smoothstep(c, mix(c, 1.0, 0.1), dot(-to_light, u_light_direction_cone[i].xyz));
        }
    }
    float facing = smoothstep(-0.04, 0.04, dot(normal, to_light));
    return u_light_colour_range[i].rgb * facing * reach;
}

// The light reaching a surface: ambient by the normal's tilt, the sun through a three-step toon ramp
// (shade, half light, full light, with narrow soft edges; its shadow falls to the shade step), and the
// further lights.
vec3 light_at(vec3 normal, vec3 world) {
    float facing = dot(normal, -u_light_direction);
    float ramp = mix(0.45, 0.8, smoothstep(-0.04, 0.04, facing));
    ramp = mix(ramp, 1.0, smoothstep(0.46, 0.54, facing));
    ramp = mix(0.45, ramp, sunlit(world, normal));
    vec3 light = ambient_at(normal) + u_light_colour * ramp;
    for (int i = 0; i < LIGHT_COUNT; ++i) light += extra_light(i, normal, world);
    return light;
}

// A narrow bright band where the surface turns away from the eye (figures have it; on a floor seen
// at a slant it would light the whole far part).
vec3 rim_at(vec3 normal, vec3 world, vec3 base) {
    if (!RIM) return vec3(0.0);
    float edge = 1.0 - max(dot(normal, normalize(u_camera - world)), 0.0);
    return smoothstep(0.72, 0.78, edge) * u_rim * mix(vec3(1.0), base, 0.5) * (u_light_colour + ambient_at(normal));
}



vec3 laid_over(vec3 base, sampler2D overlay) {
    vec4 o = texture(overlay, v_uv);
    return mix(base, o.rgb, o.a);
}

void main() {
    float keep = fog_keep();
    if (OUTLINE) {
        o_colour = vec4(mix(u_fog_colour, u_outline_colour.rgb, keep), u_outline_colour.a * u_alpha * u_tint.a);
        return;
    }
    vec2 main_uv = v_uv;
    if (MAIN_UV_MOVED) {
        // In the mesh's own uv (from the bottom row), wrapped, then back to the picture's rows.
        vec2 m = fract(vec2(v_uv.x, 1.0 - v_uv.y) * u_main_uv.xy + u_main_uv.zw);
        main_uv = vec2(m.x, 1.0 - m.y);
    }
    vec4 base = texture(u_texture, main_uv) * u_colour * v_colour;
    if ((OVERLAYS & 1) != 0) base.rgb = laid_over(base.rgb, u_lips);
    if ((OVERLAYS & 2) != 0) base.rgb = laid_over(base.rgb, u_brows);
    if ((OVERLAYS & 4) != 0) base.rgb = laid_over(base.rgb, u_eye_shadow);
    if ((OVERLAYS & 8) != 0) base.rgb = laid_over(base.rgb, u_body_map);
    base.rgb = pow(max(base.rgb, vec3(0.0)), vec3(u_skin_tone_power));
    vec3 normal = normalize(v_normal);
    vec3 lit = base.rgb * light_at(normal, v_world) + rim_at(normal, v_world, base.rgb);
    vec3 c = mix(u_fog_colour, lit, keep);
    c = mix(c, vec3(1.0), u_whiten);
    c = mix(c, u_back_colour.rgb, u_back);
    o_colour = vec4(c, base.a * u_alpha) * u_tint;
})";

// The sun's shadow map takes only depth, from the mesh program's vertex stage.
const char* const depth_fragment_source = R"(
void main() {})";

// Particles and ribbons: world-space vertices with colours over a picture, fogged like the meshes.
const char* const effect_vertex_source = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_view;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_colour;
out float v_distance;
void main() {
    vec4 view = u_view * vec4(a_position, 1.0);
    gl_Position = u_projection * view;
    v_uv = a_uv;
    v_colour = a_colour;
    v_distance = length(view.xyz);
})";

// The define has to stand before the fog text is joined on; as it names a uniform, one program
// serves all the modes. Linear fog from 10 to 30 keeps (30 - 25) / 20 = 0.25 at distance 25. A
// colour of 0.8 then becomes 0.2 when added, and 0.6 * 0.75 + 0.8 * 0.25 = 0.65 when blended in
// fog of 0.6. Mixing the fog's colour into added light would brighten the fog already in the
// picture behind it. Fog leaves alpha alone.
const std::string effect_fragment_source = std::string(R"(#version 330 core
in vec2 v_uv;
in vec4 v_colour;
in float v_distance;
uniform int u_fog_mode;          // 0 off, 1 linear, 2 exponential, 3 exponential squared
#define FOG_MODE u_fog_mode
uniform sampler2D u_texture;
uniform int u_additive;
out vec4 o_colour;
)") + fog_source + R"(
void main() {
    vec4 c = texture(u_texture, v_uv) * v_colour;
    float keep = fog_keep();
    // Added light fades to nothing in fog; blended colour fades to the fog's.
    c.rgb = u_additive != 0 ? c.rgb * keep : mix(u_fog_colour, c.rgb, keep);
    o_colour = c;
})";

namespace {

// Returns the shader's name, which the caller must delete, or 0 with the driver's log in the
// error. On success the error string is left as it was.
unsigned compile(unsigned kind, const char* source, std::string& error) {
    const unsigned s = functions().CreateShader(kind);
    functions().ShaderSource(s, 1, &source, nullptr);
    functions().CompileShader(s);
    // CompileShader() returns nothing, so bad source shows only in this status. Starting from 0, a
    // query that writes nothing counts as a failure.
    int ok = 0;
    functions().GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zeroed, so the text ends properly even when no log is written; a log longer than 1023
        // characters is cut.
        char info[1024] = {};
        functions().GetShaderInfoLog(s, sizeof info, nullptr, info);
        error = std::string("a shader does not compile: ") + info;
        functions().DeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

// Needs a current context. Each failing step returns 0 with its own message and deletes what was
// made before it; on success the caller owns the program. Attribute locations are fixed by the
// sources' layout qualifiers, so none are bound between attaching and linking.
unsigned link_program(const char* vertex, const char* fragment, std::string& error) {
    const Functions& api = functions();
    const unsigned v = compile(GL_VERTEX_SHADER, vertex, error);
    // The fragment source is compiled only when the vertex one succeeded, so the first failure's
    // message is not overwritten. As f is 0 in both cases, one test covers them.
    const unsigned f = v ? compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (!f) {
        if (v) api.DeleteShader(v);
        return 0;
    }
    const unsigned p = api.CreateProgram();
    api.AttachShader(p, v);
    api.AttachShader(p, f);
    api.LinkProgram(p);
    // Attached shaders are only marked for deletion here; OpenGL frees them once the program goes,
    // so from here on only the program needs care.
    api.DeleteShader(v);
    api.DeleteShader(f);
    int ok = 0;
    // Stages that compile on their own can still fail together, for instance when the fragment
    // stage reads an input that the vertex stage declares with another type.
    api.GetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        api.GetProgramInfoLog(p, sizeof info, nullptr, info);
        error = std::string("shaders do not link: ") + info;
        api.DeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace engine::gl
