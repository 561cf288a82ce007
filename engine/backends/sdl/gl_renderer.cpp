/*
 * Draws a frame's cameras and UI with OpenGL into an off-screen frame buffer, which present copies
 * to the window and read_frame reads back. draw goes in a fixed order: bones to the GPU, the
 * shadow map, the cameras that draw into textures, then the screen's cameras with the UI over
 * them. Later steps read what earlier ones left behind, such as bone offsets, the shadow map and
 * the drawn scale. Mesh programs get their camera and scene values on first use in a pass, through
 * begin_pass and use. The GL context has to be current from create until the destructor has run.
 */
#include "engine/backends/sdl/gl_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backends/sdl/gl_functions.h"
#include "engine/backends/sdl/gl_shaders.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_draw.h"
#include "engine/render/ui_draw.h"

namespace engine {

namespace {

const gl::Functions& api() {
    return gl::functions();
}

// GL gives -1 for a name the program does not have or does not use, and setting a uniform at -1
// does nothing, so a missing name makes no error.
int uniform(unsigned program, const char* name) {
    return api().GetUniformLocation(program, name);
}

void set_colour(int at, const Color& c) {
    api().Uniform4f(at, c.r, c.g, c.b, c.a);
}

// Additive adds light; otherwise over what is there. The target's alpha adds up as coverage either way.
void blend_as(bool additive) {
    // Drawn over, alpha 0.5 on a target alpha of 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75. The
    // additive factors zero and one keep the target's alpha as it was.
    if (additive)
        api().BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        api().BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// A rectangle of screen pixels in the drawn picture's pixels, grown out to whole ones.
ScreenRect to_drawn(const ScreenRect& r, Vec2 scale) {
    // Both edges are scaled and then rounded outwards, and the size comes from their difference.
    // With x 1, width 1 and a scale of 1.5, the edges 1.5 and 3 become 1 and 3, so the width is 2.
    // Scaling the width by itself could leave the last column out.
    const int x0 = int(std::floor(float(r.x) * scale.x)), y0 = int(std::floor(float(r.y) * scale.y));
    const int x1 = int(std::ceil(float(r.x + r.width) * scale.x));
    const int y1 = int(std::ceil(float(r.y + r.height) * scale.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Blocks until GL has carried out all it was given. The pass clock calls this at a change of pass,
// so a pass is charged for its drawing and not only for queueing the commands.
void finish_gl() {
    api().Finish();
}

}  // namespace

// No GL call is made here. All that can fail is in build, so that create can hand back the reason.
GlRenderer::GlRenderer() : m_passes(&finish_gl) {}

std::unique_ptr<GlRenderer> GlRenderer::create(std::string& error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer);
    // When build fails, r goes out of scope here and the destructor deletes whatever had been made
    // up to then.
    if (!r->build(error)) return nullptr;
    return r;
}

bool GlRenderer::build(std::string& error) {
    m_ui_program = gl::link_program(gl::ui_vertex_source, gl::ui_fragment_source, error);
    m_programs = std::make_unique<gl::MeshPrograms>();
    if (!m_ui_program || !m_programs->build_plain(error)) return false;
    m_effect_program = gl::link_program(gl::effect_vertex_source, gl::effect_fragment_source.c_str(), error);
    if (!m_effect_program) return false;
    api().UseProgram(m_effect_program);
    // A sampler's unit is kept in the program object, so setting it once serves both draw_effects
    // and draw_blits. Uniform calls act on the program in use, hence the UseProgram before it.
    api().Uniform1i(uniform(m_effect_program, "u_texture"), 0);
    api().UseProgram(0);

    api().GenVertexArrays(1, &m_ui_vao);
    api().GenBuffers(1, &m_ui_vbo);
    api().GenBuffers(1, &m_ui_ibo);
    // The vertex array remembers the attribute layout and the index buffer bound while it is
    // current. VertexAttribPointer also takes note of the array buffer bound at that moment, so
    // both buffers are bound before the attributes are described. Later draws only refill the same
    // buffers.
    api().BindVertexArray(m_ui_vao);
    api().BindBuffer(GL_ARRAY_BUFFER, m_ui_vbo);
    api().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ui_ibo);
    const auto stride = GLsizei(sizeof(DrawVertex));
    api().EnableVertexAttribArray(0);
    api().VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(DrawVertex, position)));
    api().EnableVertexAttribArray(1);
    api().VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(DrawVertex, uv)));
    api().EnableVertexAttribArray(2);
    // Four bytes, normalised: 255 reaches the shader as 1.0.
    api().VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(DrawVertex, colour)));
    // Unbound before the next index buffer is bound, which would otherwise replace this vertex
    // array's own.
    api().BindVertexArray(0);

    // Effects: world-space vertices, streamed each frame.
    api().GenVertexArrays(1, &m_effect_vao);
    api().GenBuffers(1, &m_effect_vbo);
    api().GenBuffers(1, &m_effect_ibo);
    api().BindVertexArray(m_effect_vao);
    api().BindBuffer(GL_ARRAY_BUFFER, m_effect_vbo);
    api().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_effect_ibo);
    const auto effect_stride = GLsizei(sizeof(EffectVertex));
    api().EnableVertexAttribArray(0);
    api().VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, effect_stride,
                              reinterpret_cast<void*>(offsetof(EffectVertex, position)));
    api().EnableVertexAttribArray(1);
    api().VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, effect_stride,
                              reinterpret_cast<void*>(offsetof(EffectVertex, uv)));
    api().EnableVertexAttribArray(2);
    // Floats here, unlike the UI's bytes, so colours above 1 reach the shader uncut.
    api().VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, effect_stride,
                              reinterpret_cast<void*>(offsetof(EffectVertex, color)));
    api().BindVertexArray(0);

    api().GenBuffers(1, &m_bone_buffer);
    api().GenTextures(1, &m_bone_texture);
    // The shadow map's texture, 1 x 1 until a sun casts shadows: the mesh program always samples one.
    api().GenTextures(1, &m_shadow_map);
    api().GenFramebuffers(1, &m_shadow_fbo);
    api().GenTextures(1, &m_still_map);
    api().GenFramebuffers(1, &m_still_fbo);
    ensure_shadow_map(1);
    m_cache = std::make_unique<gl::ResourceCache>();
    return true;
}

// Both maps change size together, because draw_shadow_map copies one onto the other texel for
// texel. New storage loses the kept depth, so the record of what the still map holds is dropped
// with it. Asking for the present size costs nothing.
void GlRenderer::ensure_shadow_map(int size) {
    if (size == m_shadow_size) return;
    m_shadow_size = size;
    m_still_casters.clear();
    m_still_light = Mat4(0.0f);  // no light's: the still casters are drawn again
    make_depth_target(m_shadow_map, m_shadow_fbo, size, true);
    make_depth_target(m_still_map, m_still_fbo, size, false);
}

// Gives a texture new depth storage and attaches it to its frame buffer. With compared set,
// sampling returns the result of a depth test instead of the depth, and linear filtering then
// blends neighbouring results. The still map is only copied from, so it does without.
void GlRenderer::make_depth_target(unsigned texture, unsigned fbo, int size, bool compared) {
    api().BindTexture(GL_TEXTURE_2D, texture);
    api().TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                     nullptr);
    api().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    api().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    api().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    api().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (compared) {
        api().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        api().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
    api().BindFramebuffer(GL_FRAMEBUFFER, fbo);
    api().FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // There is no colour attachment. Naming none for drawing and reading keeps desktop GL from
    // calling the frame buffer incomplete for lack of one.
    api().DrawBuffer(GL_NONE);
    api().ReadBuffer(GL_NONE);
    if (api().CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log_error("renderer: the shadow map's frame buffer is incomplete; shadows are off");
    }
    api().BindFramebuffer(GL_FRAMEBUFFER, 0);
    api().BindTexture(GL_TEXTURE_2D, 0);
}

GlRenderer::~GlRenderer() {
    // Each name below is tested before it is deleted, since build can stop at a program that does
    // not link, before the buffers and textures exist.
    m_cache.reset();
    m_programs.reset();
    if (m_bone_texture) api().DeleteTextures(1, &m_bone_texture);
    if (m_bone_buffer) api().DeleteBuffers(1, &m_bone_buffer);
    if (m_shadow_map) api().DeleteTextures(1, &m_shadow_map);
    if (m_shadow_fbo) api().DeleteFramebuffers(1, &m_shadow_fbo);
    if (m_still_map) api().DeleteTextures(1, &m_still_map);
    if (m_still_fbo) api().DeleteFramebuffers(1, &m_still_fbo);
    release(m_screen);
    release(m_offscreen);
    for (unsigned* vao : {&m_ui_vao, &m_effect_vao}) {
        if (*vao) api().DeleteVertexArrays(1, vao);
    }
    for (unsigned* buffer : {&m_ui_vbo, &m_ui_ibo, &m_effect_vbo, &m_effect_ibo}) {
        if (*buffer) api().DeleteBuffers(1, buffer);
    }
    for (unsigned program : {m_ui_program, m_effect_program}) {
        if (program) api().DeleteProgram(program);
    }
}

void GlRenderer::ensure(Target& t, int width, int height) {
    // Returning here binds nothing, while the rest of the function leaves t.fbo bound. Callers
    // therefore bind the frame buffer themselves afterwards.
    if (t.fbo && width == t.width && height == t.height) return;
    if (!t.fbo) {
        api().GenFramebuffers(1, &t.fbo);
        api().GenRenderbuffers(1, &t.colour);
        api().GenRenderbuffers(1, &t.depth);
    }
    // The names are kept when the size changes and only their storage is made anew. Colour is a
    // renderbuffer: it can be read back or copied, but not sampled by a shader.
    t.width = width;
    t.height = height;
    api().BindRenderbuffer(GL_RENDERBUFFER, t.colour);
    api().RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    api().BindRenderbuffer(GL_RENDERBUFFER, t.depth);
    api().RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    api().BindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    api().FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.colour);
    api().FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (api().CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log_errorf("renderer: a {} x {} off-screen frame buffer is incomplete", width, height);
    }
}

void GlRenderer::release(Target& t) {
    if (t.fbo) api().DeleteFramebuffers(1, &t.fbo);
    if (t.colour) api().DeleteRenderbuffers(1, &t.colour);
    if (t.depth) api().DeleteRenderbuffers(1, &t.depth);
    // Back to an empty target, so a later ensure would make new names instead of using deleted
    // ones.
    t = Target{};
}

void GlRenderer::upload_bones(const SceneFrame& scene) {
    // Every camera draws the same skinned renderers: each bone list goes up once a frame.
    m_bone_offsets.clear();
    m_bone_rows.clear();
    const auto lists = [&](auto&& visit) {
        for (const CameraView& view : scene.views) visit(view.meshes);
        visit(scene.shadow.casters);
    };
    lists([&](const std::vector<MeshDraw>& draws) {
        for (const MeshDraw& d : draws) {
            // The key is the address of the shared list, so the submeshes of one renderer and its
            // shadow casters find the same entry. The shadow's casters are visited too, as one may
            // be outside every camera's list.
            if (!d.bones || m_bone_offsets.contains(d.bones.get())) continue;
            // Offsets count bones, at 12 floats each. After a list of 20 bones there are 240
            // floats, so the next list starts at 240 / 12 = 20.
            m_bone_offsets.emplace(d.bones.get(), int(m_bone_rows.size() / 12));
            for (const Mat4& m : *d.bones) {
                for (int row = 0; row < 3; ++row) {
                    // glm indexes by column first; the values go out by row, so that each row
                    // fills one RGBA texel. The fourth row is left out, as it is 0, 0, 0, 1 in an
                    // affine matrix.
                    for (int col = 0; col < 4; ++col) m_bone_rows.push_back(m[col][row]);
                }
            }
        }
    });
    if (m_bone_rows.empty()) m_bone_rows.assign(12, 0.0f);  // a texture buffer needs storage to bind
    api().BindBuffer(GL_TEXTURE_BUFFER, m_bone_buffer);
    api().BufferData(GL_TEXTURE_BUFFER, GLsizeiptr(m_bone_rows.size() * sizeof(float)), m_bone_rows.data(),
                     GL_STREAM_DRAW);
    // The texture stays bound to this unit for the frame's draws, which then only say where in it
    // their bones start and how many there are.
    api().ActiveTexture(GL_TEXTURE0 + gl::unit_bones);
    api().BindTexture(GL_TEXTURE_BUFFER, m_bone_texture);
    api().TexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, m_bone_buffer);
    api().BindBuffer(GL_TEXTURE_BUFFER, 0);
}

// Only takes notes; nothing goes to GL until use. The new number makes the pass stored in every
// program out of date. m_used is forgotten because the UI and the effects switch programs without
// telling it. scene and camera are given together or both null, and must outlive the pass.
void GlRenderer::begin_pass(const Mat4& view, const Mat4& projection, const SceneFrame* scene,
                            const CameraView* camera) {
    ++m_pass;
    m_pass_view = view;
    m_pass_projection = projection;
    m_pass_scene = scene;
    m_pass_camera = camera;
    m_used = nullptr;
}

// Makes a program current and, the first time in a pass, sends it the pass's values. Uniforms stay
// with their program, so drawing with A, B and A again switches three times but uploads only
// twice. Null comes back as null, and callers then skip the draw.
const gl::MeshProgram* GlRenderer::use(gl::MeshProgram* p) {
    if (!p) return nullptr;
    if (p != m_used) api().UseProgram(p->program);
    m_used = p;
    if (p->pass == m_pass) return p;
    p->pass = m_pass;
    api().UniformMatrix4fv(p->u.view, 1, GL_FALSE, glm::value_ptr(m_pass_view));
    api().UniformMatrix4fv(p->u.projection, 1, GL_FALSE, glm::value_ptr(m_pass_projection));
    if (m_pass_scene) set_scene_uniforms(*m_pass_scene, *m_pass_camera, p->u);
    return p;
}

// Lights past the limit are left out, so their order in the scene decides which ones count.
// features and set_scene_uniforms both ask here, which keeps the program chosen and the arrays
// sent at the same number.
int GlRenderer::light_count(const SceneFrame& scene) {
    return int(std::min<std::size_t>(scene.lights.size(), Light::max_extra_lights));
}

void GlRenderer::set_scene_uniforms(const SceneFrame& scene, const CameraView& view,
                                    const gl::MeshUniforms& u) {
    api().Uniform3f(u.camera, view.position.x, view.position.y, view.position.z);
    api().Uniform3f(u.light_direction, scene.light_direction.x, scene.light_direction.y,
                    scene.light_direction.z);
    api().Uniform3f(u.light_colour, scene.light_colour.r, scene.light_colour.g, scene.light_colour.b);
    api().Uniform3f(u.ambient_sky, scene.ambient_sky.r, scene.ambient_sky.g, scene.ambient_sky.b);
    api().Uniform3f(u.ambient_equator, scene.ambient_equator.r, scene.ambient_equator.g,
                    scene.ambient_equator.b);
    api().Uniform3f(u.ambient_ground, scene.ambient_ground.r, scene.ambient_ground.g, scene.ambient_ground.b);
    const int count = light_count(scene);
    // Every program of every pass gets these: kept on the stack, not allocated each time.
    std::array<Vec4, Light::max_extra_lights> position{}, direction{}, colour{};
    for (std::size_t i = 0; i < std::size_t(count); ++i) {
        const LightDraw& l = scene.lights[i];
        // The fourth component of each vector carries a value of its own: the type here, then the
        // cone's cosine and the range. Three arrays hold the whole light.
        position[i] = {l.position.x, l.position.y, l.position.z, float(int(l.type))};
        direction[i] = {l.direction.x, l.direction.y, l.direction.z, l.spot_cos};
        colour[i] = {l.colour.r, l.colour.g, l.colour.b, l.range};
    }
    if (count > 0) {
        api().Uniform4fv(u.light_position, count, glm::value_ptr(position[0]));
        api().Uniform4fv(u.light_direction_cone, count, glm::value_ptr(direction[0]));
        api().Uniform4fv(u.light_colour_range, count, glm::value_ptr(colour[0]));
    }
    // Clip space to the map's 0..1.
    const Mat4 to_map = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
    // Matrices apply from right to left: the light's projection, then halving, then the shift. A
    // coordinate of -1 becomes 0, 0 becomes 0.5 and 1 becomes 1. Depth is moved too, because the
    // map stores it from 0 to 1.
    const Mat4 shadow_matrix = to_map * scene.shadow.light_view_projection;
    api().UniformMatrix4fv(u.shadow_matrix, 1, GL_FALSE, glm::value_ptr(shadow_matrix));
    api().Uniform3f(u.fog_colour, scene.fog_colour.r, scene.fog_colour.g, scene.fog_colour.b);
    api().Uniform3f(u.fog, scene.fog_density, scene.fog_start, scene.fog_end);
}

// Finds where upload_bones put this draw's bones, so it holds only after that has run for the
// frame. A draw without bones, or with a list that was not uploaded, gets the default Skin.
GlRenderer::Skin GlRenderer::skin_of(const MeshDraw& d) const {
    const auto offset = d.bones ? m_bone_offsets.find(d.bones.get()) : m_bone_offsets.end();
    if (offset == m_bone_offsets.end()) return {};
    return {std::clamp(d.bones_per_vertex, 0, 4), offset->second, int(d.bones->size())};
}

void GlRenderer::set_skin(const gl::MeshUniforms& u, const Skin& skin) {
    api().Uniform1i(u.bone_offset, skin.offset);
    api().Uniform1i(u.bone_count, skin.count);
}

// Picks the program variant for a draw. What is switched on goes in here, while amounts such as
// the rim's strength go out as uniforms in draw_mesh. Draws with the same features share a
// program, whatever their colours.
gl::MeshFeatures GlRenderer::features(const SceneFrame& scene, const MeshDraw& d, const Skin& skin,
                                      bool outline) {
    const MaterialDraw& m = d.material;
    // Overlays are bits: lips and a body map give 1 | 8 = 9. Shadow is 0 for none, 1 for hard and
    // 2 for soft, and needs both the scene's shadow and a draw that receives it.
    return {.bones = skin.per_vertex,
            .outline = outline,
            .overlays = (m.lips ? 1 : 0) | (m.brows ? 2 : 0) | (m.eye_shadow ? 4 : 0) | (m.body_map ? 8 : 0),
            .main_uv_moved = m.main_uv_moved(),
            .rim = m.rim > 0.0f,
            .shadow = scene.shadow.on && d.receive_shadows ? (scene.shadow.soft ? 2 : 1) : 0,
            .fog = scene.fog ? std::clamp(scene.fog_mode, 0, 3) : 0,
            .lights = light_count(scene)};
}

// Draws one submesh with its material, either as itself or as its outline. draw_meshes sets up
// depth, blending and culling beforehand; only the program, uniforms, textures and vertex array
// are set here.
void GlRenderer::draw_mesh(const SceneFrame& scene, const MeshDraw& d, bool outline) {
    const MaterialDraw& m = d.material;
    const Skin skin = skin_of(d);
    const gl::MeshProgram* p = use(m_programs->colour(features(scene, d, skin, outline)));
    if (!p) return;
    const gl::MeshUniforms& u = p->u;
    // Normals need the inverse transpose to stay at right angles to a surface that is scaled
    // unevenly. A model stretched by 2 along x gets 0.5 there for its normals.
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(d.model)));
    api().UniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(d.model));
    api().UniformMatrix3fv(u.normal_matrix, 1, GL_FALSE, glm::value_ptr(normal_matrix));
    set_skin(u, skin);
    api().Uniform1f(u.outline, outline ? m.outline_width : 0.0f);
    set_colour(u.colour, m.colour);
    set_colour(u.tint, m.tint);
    set_colour(u.back_colour, m.back_colour);
    set_colour(u.outline_colour, m.outline_colour);
    api().Uniform1f(u.alpha, m.alpha);
    api().Uniform1f(u.skin_tone_power, m.skin_tone_power);
    api().Uniform1f(u.whiten, m.whiten);
    api().Uniform1f(u.back, m.back);
    api().Uniform1f(u.rim, m.rim);
    const std::pair<int, const std::shared_ptr<const Texture>*> textures[] = {
        {gl::unit_main, &m.texture},
        {gl::unit_lips, &m.lips},
        {gl::unit_brows, &m.brows},
        {gl::unit_eye_shadow, &m.eye_shadow},
        {gl::unit_body_map, &m.body_map}};
    // All five units are set for each draw, with or without an overlay, so that no picture of the
    // draw before stays bound.
    for (const auto& [unit, texture] : textures) {
        api().ActiveTexture(GL_TEXTURE0 + unsigned(unit));
        api().BindTexture(GL_TEXTURE_2D, m_cache->texture(*texture));
    }
    api().Uniform4f(u.main_uv, m.main_uv.x, m.main_uv.y, m.main_uv.z, m.main_uv.w);
    // d.blended is not the material's blended: that one means transparency, while this one goes
    // with the mesh's vertices, and sort_casters takes such a caster as moving.
    api().BindVertexArray(m_cache->vertex_array(d.mesh, d.blended));
    // With an index buffer bound, the last argument is an offset in bytes: first_index 300 becomes
    // 1200.
    api().DrawElements(
        GL_TRIANGLES, GLsizei(d.submesh.index_count), GL_UNSIGNED_INT,
        reinterpret_cast<void*>(std::uintptr_t(d.submesh.first_index) * sizeof(std::uint32_t)));
}

void GlRenderer::draw_view(const SceneFrame& scene, const CameraView& view) {
    // A target texture's viewport is in its own pixels; the screen's cameras are laid out in screen
    // pixels and drawn at the window's.
    const ScreenRect v = view.target ? view.viewport : to_drawn(view.viewport, m_drawn_scale);
    // An empty viewport has nothing to show, and GL refuses a negative size.
    if (v.width <= 0 || v.height <= 0) return;
    m_passes.enter(RenderPass::setup);
    api().Viewport(v.x, v.y, v.width, v.height);
    api().Scissor(v.x, v.y, v.width, v.height);
    // Clear ignores the viewport and keeps only to the scissor. Without it, a camera in one corner
    // would wipe the whole picture.
    api().Enable(GL_SCISSOR_TEST);
    if (view.clear == CameraClear::skybox || view.clear == CameraClear::solid_color) {
        api().ClearColor(view.clear_colour.r, view.clear_colour.g, view.clear_colour.b, 1.0f);
        api().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (view.clear == CameraClear::depth) {
        // The colour stays, so this camera draws on top of the earlier ones. With any clear mode
        // not tested here, depth stays as well.
        api().Clear(GL_DEPTH_BUFFER_BIT);
    }
    api().Disable(GL_SCISSOR_TEST);
    if (!view.meshes.empty()) draw_meshes(scene, view);
    if (!view.effects.empty()) draw_effects(scene, view);
}

void GlRenderer::draw_meshes(const SceneFrame& scene, const CameraView& view) {
    std::vector<const MeshDraw*> opaque, blended;
    for (const MeshDraw& d : view.meshes) (d.material.blended ? blended : opaque).push_back(&d);
    // Far to near, by the distance of each draw's origin (skinned ones by their first bone).
    const auto distance = [&](const MeshDraw* d) {
        // Column 3 of a matrix is its translation, so this is a position in the world.
        const Vec3 at = d->bones && !d->bones->empty() ? Vec3((*d->bones)[0][3]) : Vec3(d->model[3]);
        return glm::length(at - view.position);
    };
    // Draws at the same distance keep the order of the list, so overlapping transparent submeshes
    // of one object do not swap from frame to frame.
    std::stable_sort(blended.begin(), blended.end(),
                     [&](const MeshDraw* a, const MeshDraw* b) { return distance(a) > distance(b); });

    api().Enable(GL_DEPTH_TEST);
    // Equal depth has to pass: after draw_depth_first, the colour pass meets the very depths it
    // laid down, and a strict less would reject every one of those still meshes.
    api().DepthFunc(GL_LEQUAL);
    // Comes before begin_pass because it begins a pass of its own, without a scene. The other way
    // round, the colour programs would be left with no lights or fog set for this camera.
    draw_depth_first(view, opaque);
    begin_pass(view.view, view.projection, &scene, &view);
    api().ActiveTexture(GL_TEXTURE0 + gl::unit_shadow);
    api().BindTexture(GL_TEXTURE_2D, m_shadow_map);
    // Faces are clockwise seen from the front; culling is only for the outline's inverted hull, since
    // two-sided pieces (hair cards, skirts) need their back faces.
    api().FrontFace(GL_CW);
    api().CullFace(GL_FRONT);
    const auto pass = [&](const std::vector<const MeshDraw*>& draws) {
        for (const MeshDraw* d : draws) {
            const RenderPass kind = d->bones ? RenderPass::skinned : RenderPass::still;
            m_passes.enter(kind);
            // The clock wants indices, not triangles.
            m_passes.count(kind, d->submesh.index_count);
            if (d->material.additive || d->material.blended) blend_as(d->material.additive);
            draw_mesh(scene, *d, false);
            if (d->material.outline_width <= 0.0f) continue;
            m_passes.enter(RenderPass::outline);
            m_passes.count(RenderPass::outline, d->submesh.index_count);
            // With front faces culled, the widened hull shows only its far side. The mesh already
            // drawn covers the middle of that, which leaves a rim round the silhouette.
            api().Enable(GL_CULL_FACE);
            draw_mesh(scene, *d, true);
            api().Disable(GL_CULL_FACE);
        }
    };
    api().DepthMask(GL_TRUE);
    pass(opaque);
    // Transparent draws come after all opaque ones. They are still hidden by what is in front, but
    // write no depth, so one does not cut away another behind it.
    if (!blended.empty()) {
        api().Enable(GL_BLEND);
        api().DepthMask(GL_FALSE);
        pass(blended);
        // Clear obeys the depth mask too. Left off, the next camera's clear would keep this one's
        // depth.
        api().DepthMask(GL_TRUE);
        api().Disable(GL_BLEND);
    }
    api().BindVertexArray(0);
    api().Disable(GL_DEPTH_TEST);
    api().ActiveTexture(GL_TEXTURE0);
}

void GlRenderer::draw_depth_first(const CameraView& view, const std::vector<const MeshDraw*>& opaque) {
    // The room's still meshes lie over one another (walls behind furniture, the floor under the rug),
    // and the toon shading of each pixel is the frame's largest cost in a software rasteriser: their
    // depth goes in first, so the colour pass shades only what shows. The same vertex stage makes the
    // same depths, and the nearest fragment still wins (the last drawn of equals), so the picture
    // does not change. Skinned meshes stay out: their vertices cost more than the pixels they hide.
    std::size_t still = 0;
    for (const MeshDraw* d : opaque) still += d->bones ? 0 : 1;
    // A single still mesh has no other to hide, so the extra pass would save nothing.
    if (still < 2) return;
    m_passes.enter(RenderPass::depth);
    begin_pass(view.view, view.projection, nullptr, nullptr);
    const gl::MeshProgram* p = use(m_programs->depth(0));
    // Returns before the colour mask is touched. The colour pass then does all the work and gives
    // the same picture.
    if (!p) return;
    api().ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    api().DepthMask(GL_TRUE);
    for (const MeshDraw* d : opaque) {
        if (d->bones) continue;
        m_passes.count(RenderPass::depth, d->submesh.index_count);
        api().UniformMatrix4fv(p->u.model, 1, GL_FALSE, glm::value_ptr(d->model));
        api().BindVertexArray(m_cache->vertex_array(d->mesh, d->blended));
        api().DrawElements(
            GL_TRIANGLES, GLsizei(d->submesh.index_count), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(std::uintptr_t(d->submesh.first_index) * sizeof(std::uint32_t)));
    }
    // The mask holds for every later draw and clear, so colour has to be let through again before
    // the meshes are shaded.
    api().ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Gathers all of the view's effects into one vertex and one index list, uploads them once and
// draws them range by range. The order of the list is kept, since blending depends on it.
void GlRenderer::draw_effects(const SceneFrame& scene, const CameraView& view) {
    std::vector<EffectVertex> vertices;
    std::vector<std::uint32_t> indices;
    // A run of indices from one or more neighbouring batches. batch is the first of them, and its
    // texture and blending stand for the whole run.
    struct Range {
        const EffectBatch* batch;
        std::size_t first, count;
    };
    // Only neighbours are joined: pictures A, A, B, A make three ranges, as drawing the last A
    // early would change what lies over what.
    std::vector<Range> ranges;
    for (const EffectBatch& b : view.effects) {
        const auto base = std::uint32_t(vertices.size());
        // Effects in a row that share a picture and a blending are one draw: the same triangles in the
        // same order, asked for once.
        if (!ranges.empty() && ranges.back().batch->texture == b.texture &&
            ranges.back().batch->additive == b.additive)
            ranges.back().count += b.indices.size();
        else
            ranges.push_back({&b, indices.size(), b.indices.size()});
        vertices.insert(vertices.end(), b.vertices.begin(), b.vertices.end());
        // Each batch counts its vertices from 0. After a batch of 4 vertices, the next one's
        // indices 0, 1, 2 become 4, 5, 6.
        for (std::uint32_t i : b.indices) indices.push_back(base + i);
    }
    m_passes.enter(RenderPass::effects);
    api().UseProgram(m_effect_program);
    api().UniformMatrix4fv(uniform(m_effect_program, "u_view"), 1, GL_FALSE, glm::value_ptr(view.view));
    api().UniformMatrix4fv(uniform(m_effect_program, "u_projection"), 1, GL_FALSE,
                           glm::value_ptr(view.projection));
    api().Uniform1i(uniform(m_effect_program, "u_fog_mode"), scene.fog ? scene.fog_mode : 0);
    api().Uniform3f(uniform(m_effect_program, "u_fog_colour"), scene.fog_colour.r, scene.fog_colour.g,
                    scene.fog_colour.b);
    api().Uniform3f(uniform(m_effect_program, "u_fog"), scene.fog_density, scene.fog_start, scene.fog_end);
    const int additive = uniform(m_effect_program, "u_additive");
    api().BindVertexArray(m_effect_vao);
    api().BindBuffer(GL_ARRAY_BUFFER, m_effect_vbo);
    api().BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(EffectVertex)), vertices.data(),
                     GL_STREAM_DRAW);
    // Bound after the vertex array, because the index buffer binding is part of it. The array
    // buffer binding is not, and is needed here only for the upload.
    api().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_effect_ibo);
    api().BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STREAM_DRAW);
    // Effects are seen through: they test depth against the meshes but write none.
    api().Enable(GL_DEPTH_TEST);
    api().DepthFunc(GL_LEQUAL);
    api().DepthMask(GL_FALSE);
    api().Enable(GL_BLEND);
    api().ActiveTexture(GL_TEXTURE0);
    for (const Range& r : ranges) {
        blend_as(r.batch->additive);
        api().Uniform1i(additive, r.batch->additive ? 1 : 0);
        m_passes.count(RenderPass::effects, r.count);
        api().BindTexture(GL_TEXTURE_2D, m_cache->texture(r.batch->texture));
        api().DrawElements(GL_TRIANGLES, GLsizei(r.count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(std::uintptr_t(r.first) * sizeof(std::uint32_t)));
    }
    api().Disable(GL_BLEND);
    api().DepthMask(GL_TRUE);
    api().Disable(GL_DEPTH_TEST);
    api().BindVertexArray(0);
}

void GlRenderer::draw_blits(const CameraView& view) {
    // One quad over the whole target in clip space; pictures are stored top row first.
    const auto& target = *view.target;
    m_passes.enter(RenderPass::effects);
    api().Viewport(0, 0, target.width(), target.height());
    api().UseProgram(m_effect_program);
    // With both matrices the identity, the quad's corners are clip-space positions already, and
    // the effect program serves unchanged.
    const Mat4 identity(1.0f);
    api().UniformMatrix4fv(uniform(m_effect_program, "u_view"), 1, GL_FALSE, glm::value_ptr(identity));
    api().UniformMatrix4fv(uniform(m_effect_program, "u_projection"), 1, GL_FALSE, glm::value_ptr(identity));
    api().Uniform1i(uniform(m_effect_program, "u_fog_mode"), 0);
    const int additive = uniform(m_effect_program, "u_additive");
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    api().BindVertexArray(m_effect_vao);
    api().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_effect_ibo);
    api().BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(sizeof indices), indices, GL_STREAM_DRAW);
    api().ActiveTexture(GL_TEXTURE0);
    for (const TextureBlit& b : view.blits) {
        const MaterialDraw& m = b.material;
        Color c = m.colour * m.tint;
        // Opacity is the product of three alphas: a colour at 1, a tint at 0.5 and an alpha of 0.5
        // give 0.25.
        c.a *= m.alpha;
        // The lower corners take v = 1 and the upper ones v = 0, which puts the picture's first
        // row at the top.
        const EffectVertex quad[] = {{{-1, -1, 0}, {0, 1}, c},
                                     {{1, -1, 0}, {1, 1}, c},
                                     {{1, 1, 0}, {1, 0}, c},
                                     {{-1, 1, 0}, {0, 0}, c}};
        api().BindBuffer(GL_ARRAY_BUFFER, m_effect_vbo);
        api().BufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof quad), quad, GL_STREAM_DRAW);
        // Blits go over one another in list order; one that neither adds nor blends replaces all
        // that was there.
        if (m.additive || m.blended) {
            api().Enable(GL_BLEND);
            blend_as(m.additive);
        } else {
            api().Disable(GL_BLEND);
        }
        api().Uniform1i(additive, m.additive ? 1 : 0);
        api().BindTexture(GL_TEXTURE_2D, m_cache->texture(b.source));
        m_passes.count(RenderPass::effects, 6);
        api().DrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    }
    api().Disable(GL_BLEND);
    api().BindVertexArray(0);
}

// Runs once a frame, before still_casters_unchanged and draw_casters, which read m_caster_still by
// the same index. A caster counts as moving in the first frame it is seen. One that moves in frame
// 5 and keeps that matrix in frame 6 is still from frame 6 on.
void GlRenderer::sort_casters(const ShadowDraw& shadow) {
    // A caster stands still when its vertices move only with its model matrix and that matrix is the
    // one it had last frame: what is attached to her (her eyes) moves with her and is drawn each frame.
    m_caster_still.assign(shadow.casters.size(), false);
    std::unordered_map<const Renderer*, Mat4> models;
    models.reserve(shadow.casters.size());
    for (std::size_t i = 0; i < shadow.casters.size(); ++i) {
        const MeshDraw& d = shadow.casters[i];
        if (!d.renderer) continue;
        // A renderer with several submeshes comes by more than once, and emplace keeps the first
        // matrix. Noted even for skinned casters, before they are passed over.
        models.emplace(d.renderer, d.model);
        if (d.bones || d.blended) continue;
        const auto last = m_caster_models.find(d.renderer);
        // Compared exactly, so the slightest movement counts.
        m_caster_still[i] = last != m_caster_models.end() && last->second == d.model;
    }
    // Replaces the whole table, so renderers that no longer cast are dropped. The pointers serve
    // as keys and are not followed here.
    m_caster_models = std::move(models);
}

// Compares the still casters, in order, with those the still map was drawn from. On a difference
// it also takes down the new list, so false obliges the caller to redraw the map at once: the next
// call would answer true.
bool GlRenderer::still_casters_unchanged(const ShadowDraw& shadow) {
    std::size_t kept = 0;
    bool same = m_still_light == shadow.light_view_projection;
    for (std::size_t i = 0; i < shadow.casters.size() && same; ++i) {
        if (!m_caster_still[i]) continue;
        const MeshDraw& d = shadow.casters[i];
        same = kept < m_still_casters.size();
        if (!same) break;
        const StillCaster& c = m_still_casters[kept++];
        // The revision catches a mesh changed in place. The weak reference gives null once its
        // mesh is gone, so a new mesh at the same address is not taken for the old one.
        same = c.model == d.model && c.submesh == d.submesh && c.revision == d.mesh->revision() &&
               c.mesh.lock() == d.mesh;
    }
    // Catches a caster that left: with three remembered and two matching, kept is 2 and the map is
    // drawn again.
    if (same && kept == m_still_casters.size()) return true;
    m_still_light = shadow.light_view_projection;
    m_still_casters.clear();
    for (std::size_t i = 0; i < shadow.casters.size(); ++i) {
        const MeshDraw& d = shadow.casters[i];
        if (m_caster_still[i]) m_still_casters.push_back({d.mesh, d.mesh->revision(), d.submesh, d.model});
    }
    return false;
}

// Draws either the still or the moving casters into the frame buffer that is bound, within the
// pass begun by draw_shadow_map.
void GlRenderer::draw_casters(const ShadowDraw& shadow, bool still) {
    for (std::size_t i = 0; i < shadow.casters.size(); ++i) {
        if (m_caster_still[i] != still) continue;
        const MeshDraw& d = shadow.casters[i];
        const Skin skin = skin_of(d);
        const gl::MeshProgram* p = use(m_programs->depth(skin.per_vertex));
        // Goes on to the next caster, as the program depends on bones per vertex and another one
        // may be there.
        if (!p) continue;
        api().UniformMatrix4fv(p->u.model, 1, GL_FALSE, glm::value_ptr(d.model));
        set_skin(p->u, skin);
        m_passes.count(RenderPass::shadow, d.submesh.index_count);
        api().BindVertexArray(m_cache->vertex_array(d.mesh, d.blended));
        api().DrawElements(
            GL_TRIANGLES, GLsizei(d.submesh.index_count), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(std::uintptr_t(d.submesh.first_index) * sizeof(std::uint32_t)));
    }
}

// Needs this frame's bones uploaded, since skinned casters are posed by them. It leaves the shadow
// frame buffer bound, and whoever draws next binds its own.
void GlRenderer::draw_shadow_map(const SceneFrame& scene) {
    constexpr int kSize = 1024;
    m_passes.enter(RenderPass::shadow);
    ensure_shadow_map(kSize);
    api().Viewport(0, 0, kSize, kSize);
    // The scissor would crop both the clear and the copy between the maps.
    api().Disable(GL_SCISSOR_TEST);
    // 1 is the farthest depth, so where no caster is drawn nothing lies in shadow.
    api().ClearDepth(1.0);
    api().Enable(GL_DEPTH_TEST);
    api().DepthFunc(GL_LEQUAL);
    api().DepthMask(GL_TRUE);
    // The light's view and projection in one: the vertex stage multiplies them in turn.
    begin_pass(scene.shadow.light_view_projection, Mat4(1.0f), nullptr, nullptr);
    // The room stands still while she moves: the depth of its casters is kept in a map of its own,
    // drawn again only when one of them or the light changed, and copied under the moving ones each
    // frame. Depth is
    // the nearest of all casters whatever their order, so the map is the same.
    sort_casters(scene.shadow);
    if (!still_casters_unchanged(scene.shadow)) {
        api().BindFramebuffer(GL_FRAMEBUFFER, m_still_fbo);
        api().Clear(GL_DEPTH_BUFFER_BIT);
        draw_casters(scene.shadow, true);
    }
    api().BindFramebuffer(GL_READ_FRAMEBUFFER, m_still_fbo);
    api().BindFramebuffer(GL_DRAW_FRAMEBUFFER, m_shadow_fbo);
    // The copy covers the whole map, so last frame's moving casters vanish without a clear. GL
    // copies depth only with nearest filtering.
    api().BlitFramebuffer(0, 0, kSize, kSize, 0, 0, kSize, kSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // Binds for reading and drawing both, ending the split made for the copy.
    api().BindFramebuffer(GL_FRAMEBUFFER, m_shadow_fbo);
    draw_casters(scene.shadow, false);
    api().BindVertexArray(0);
    api().Disable(GL_DEPTH_TEST);
}

// Draws a camera and its blits, then reads the picture back to memory for the texture. All such
// cameras share one off-screen target, which works because each result is taken out before the
// next camera starts.
void GlRenderer::draw_into_texture(const SceneFrame& scene, const CameraView& view) {
    RenderTexture& target = *view.target;
    ensure(m_offscreen, target.width(), target.height());
    api().BindFramebuffer(GL_FRAMEBUFFER, m_offscreen.fbo);
    api().Viewport(0, 0, m_offscreen.width, m_offscreen.height);
    api().Disable(GL_SCISSOR_TEST);
    api().ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // The whole target is cleared first: the camera's viewport may cover only a part, or it may
    // not clear at all, and the camera before would show through.
    api().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw_view(scene, view);
    if (!view.blits.empty()) draw_blits(view);
    m_passes.enter(RenderPass::setup);
    Image image(m_offscreen.width, m_offscreen.height);
    api().BindFramebuffer(GL_READ_FRAMEBUFFER, m_offscreen.fbo);
    api().PixelStorei(GL_PACK_ALIGNMENT, 1);
    api().ReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL hands over the bottom row first, while images keep the top row first.
    image.flip_vertical();
    target.set_drawn(std::move(image));
}

void GlRenderer::draw_ui(const UIFrame& ui) {
    const DrawList& list = ui.list;
    if (list.commands().empty()) return;
    m_passes.enter(RenderPass::ui);
    // The u_screen set below is the size in screen pixels: 1920 drawn pixels at a scale of 1.5
    // give 1280. Positions in the list can then be used as they are.
    api().Viewport(0, 0, m_screen.width, m_screen.height);
    api().UseProgram(m_ui_program);
    // The list is in screen pixels; the viewport stretches them over the drawn ones.
    api().Uniform2f(uniform(m_ui_program, "u_screen"), float(m_screen.width) / m_drawn_scale.x,
                    float(m_screen.height) / m_drawn_scale.y);
    api().Uniform1i(uniform(m_ui_program, "u_texture"), 0);
    api().ActiveTexture(GL_TEXTURE0);
    api().BindVertexArray(m_ui_vao);
    api().BindBuffer(GL_ARRAY_BUFFER, m_ui_vbo);
    api().BufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices().size() * sizeof(DrawVertex)),
                     list.vertices().data(), GL_STREAM_DRAW);
    api().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ui_ibo);
    api().BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices().size() * sizeof(std::uint32_t)),
                     list.indices().data(), GL_STREAM_DRAW);
    api().Enable(GL_BLEND);
    blend_as(false);
    for (const DrawCommand& c : list.commands()) {
        if (c.index_count == 0) continue;
        if (c.clip) {
            // Tested before scaling, because to_drawn rounds outwards: x 1 with width 0 at a scale
            // of 1.5 would come out one pixel wide.
            if (c.clip->width <= 0 || c.clip->height <= 0) continue;
            api().Enable(GL_SCISSOR_TEST);
            const ScreenRect clip = to_drawn(*c.clip, m_drawn_scale);
            api().Scissor(clip.x, clip.y, clip.width, clip.height);
        } else {
            // A command without a clip must not inherit that of the one before.
            api().Disable(GL_SCISSOR_TEST);
        }
        api().BindTexture(GL_TEXTURE_2D, m_cache->texture(c.texture));
        m_passes.count(RenderPass::ui, c.index_count);
        api().DrawElements(GL_TRIANGLES, GLsizei(c.index_count), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(std::uintptr_t(c.first_index) * sizeof(std::uint32_t)));
    }
    // Left on, the last clip would also crop the copy in present.
    api().Disable(GL_SCISSOR_TEST);
    api().Disable(GL_BLEND);
    api().BindVertexArray(0);
}

// The order matters: casters need the bones, and cameras sample the shadow map. Texture cameras
// run before those of the screen, so a texture shown on screen holds this frame's picture.
void GlRenderer::draw_targets(const SceneFrame& scene) {
    upload_bones(scene);
    if (scene.shadow.on) draw_shadow_map(scene);
    for (const CameraView& view : scene.views) {
        if (view.target) draw_into_texture(scene, view);
    }
}

void GlRenderer::draw(const SceneFrame& scene, const UIFrame& ui) {
    draw_targets(scene);
    // With the screen switched off, textures are still drawn and the last picture stays. The first
    // frame goes through regardless, so that there is a picture to keep.
    if (!m_draw_screen && m_screen.fbo) return;
    const Device& d = device();
    // At least one pixel each way: a window of zero size would give empty storage here and a
    // division by zero below.
    ensure(m_screen, std::max(1, d.drawn_width()), std::max(1, d.drawn_height()));
    // Drawn pixels per screen pixel: 960 drawn for a screen 1280 wide is 0.75.
    m_drawn_scale = Vec2(float(m_screen.width) / float(std::max(1, d.screen_width())),
                         float(m_screen.height) / float(std::max(1, d.screen_height())));
    m_passes.enter(RenderPass::setup);
    api().BindFramebuffer(GL_FRAMEBUFFER, m_screen.fbo);
    api().Viewport(0, 0, m_screen.width, m_screen.height);
    api().Disable(GL_SCISSOR_TEST);
    // Without a camera nothing clears the picture; a dark screen is what the player would see.
    api().ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    api().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const CameraView& view : scene.views) {
        if (!view.target) draw_view(scene, view);
    }
    draw_ui(ui);
    // Comes last, when the cameras and the UI have asked the cache for all they use this frame.
    m_cache->forget_unused();
}

// Gives the last picture drawn to the screen target, top row first. Before any has been drawn, it
// is a black image of the size the first would have.
Image GlRenderer::read_frame() {
    if (!m_screen.fbo)
        return Image(std::max(1, device().drawn_width()), std::max(1, device().drawn_height()),
                     Rgba8{0, 0, 0, 255});
    Image image(m_screen.width, m_screen.height);
    api().BindFramebuffer(GL_READ_FRAMEBUFFER, m_screen.fbo);
    api().PixelStorei(GL_PACK_ALIGNMENT, 1);
    api().ReadPixels(0, 0, m_screen.width, m_screen.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    image.flip_vertical();
    // Alpha is every fourth byte, at 3, 7, 11 and so on; blending may have left less than 255
    // there.
    for (std::size_t i = 3; i < image.pixels().size(); i += 4)
        image.pixels()[i] = 255;  // the screen is opaque
    return image;
}

void GlRenderer::present(int width, int height) {
    // Nothing drawn yet, so the window is left as it is.
    if (!m_screen.fbo) return;
    m_passes.enter(RenderPass::present);
    api().BindFramebuffer(GL_READ_FRAMEBUFFER, m_screen.fbo);
    api().BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The picture is stretched to the window, smoothed by linear filtering, and its shape is not
    // kept if the two differ. Swapping the window's buffers is left to the caller.
    api().BlitFramebuffer(0, 0, m_screen.width, m_screen.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
    api().BindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
