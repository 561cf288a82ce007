#include "engine/backends/sdl/gl_renderer.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/backends/sdl/gl_functions.h"
#include "engine/device/device.h"
#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/render/mesh.h"
#include "engine/render/scene_draw.h"
#include "engine/render/ui_draw.h"

namespace engine {

namespace {

const gl::Functions& api() { return gl::functions(); }

const char* const ui_vertex = R"(#version 330 core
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

const char* const ui_fragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
out vec4 o_colour;
void main() { o_colour = texture(u_texture, v_uv) * v_colour; })";

const char* const mesh_vertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_projection;
uniform mat3 u_normal_matrix;
out vec3 v_normal;
out vec2 v_uv;
out float v_distance;
void main() {
    vec4 view = u_view * (u_model * vec4(a_position, 1.0));
    gl_Position = u_projection * view;
    v_normal = u_normal_matrix * a_normal;
    v_uv = vec2(a_uv.x, 1.0 - a_uv.y);  // mesh coordinates count from the picture's bottom row
    v_distance = length(view.xyz);
})";

const char* const mesh_fragment = R"(#version 330 core
in vec3 v_normal;
in vec2 v_uv;
in float v_distance;
uniform sampler2D u_texture;
uniform vec4 u_colour;
uniform vec3 u_light_direction;
uniform vec3 u_light_colour;
uniform vec3 u_ambient;
uniform int u_fog_mode;  // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 u_fog_colour;
uniform vec3 u_fog;      // density, start, end
out vec4 o_colour;
void main() {
    vec4 base = texture(u_texture, v_uv) * u_colour;
    float light = max(dot(normalize(v_normal), -u_light_direction), 0.0);
    vec3 lit = base.rgb * (u_ambient + u_light_colour * light);
    float keep = 1.0;
    if (u_fog_mode == 1) keep = clamp((u_fog.z - v_distance) / max(u_fog.z - u_fog.y, 1e-4), 0.0, 1.0);
    else if (u_fog_mode == 2) keep = exp(-u_fog.x * v_distance);
    else if (u_fog_mode == 3) keep = exp(-pow(u_fog.x * v_distance, 2.0));
    o_colour = vec4(mix(u_fog_colour, lit, keep), base.a);
})";

unsigned compile(unsigned kind, const char* source, std::string& error) {
    const unsigned s = api().CreateShader(kind);
    api().ShaderSource(s, 1, &source, nullptr);
    api().CompileShader(s);
    int ok = 0;
    api().GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        api().GetShaderInfoLog(s, sizeof info, nullptr, info);
        error = std::string("a shader does not compile: ") + info;
        api().DeleteShader(s);
        return 0;
    }
    return s;
}

unsigned link(const char* vertex, const char* fragment, std::string& error) {
    const unsigned v = compile(GL_VERTEX_SHADER, vertex, error);
    const unsigned f = v ? compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (!f) {
        if (v) api().DeleteShader(v);
        return 0;
    }
    const unsigned p = api().CreateProgram();
    api().AttachShader(p, v);
    api().AttachShader(p, f);
    api().LinkProgram(p);
    api().DeleteShader(v);
    api().DeleteShader(f);
    int ok = 0;
    api().GetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        api().GetProgramInfoLog(p, sizeof info, nullptr, info);
        error = std::string("shaders do not link: ") + info;
        api().DeleteProgram(p);
        return 0;
    }
    return p;
}

void upload(unsigned id, int width, int height, const void* pixels) {
    api().BindTexture(GL_TEXTURE_2D, id);
    api().PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    api().TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

unsigned new_texture() {
    unsigned id = 0;
    api().GenTextures(1, &id);
    api().BindTexture(GL_TEXTURE_2D, id);
    api().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    api().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    api().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    api().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

int uniform(unsigned program, const char* name) {
    return api().GetUniformLocation(program, name);
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(std::string& error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer);
    if (!r->build(error)) return nullptr;
    return r;
}

bool GlRenderer::build(std::string& error) {
    m_ui_program = link(ui_vertex, ui_fragment, error);
    m_mesh_program = m_ui_program ? link(mesh_vertex, mesh_fragment, error) : 0;
    if (!m_mesh_program) return false;

    api().GenVertexArrays(1, &m_ui_vao);
    api().GenBuffers(1, &m_ui_vbo);
    api().GenBuffers(1, &m_ui_ibo);
    api().BindVertexArray(m_ui_vao);
    api().BindBuffer(GL_ARRAY_BUFFER, m_ui_vbo);
    api().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ui_ibo);
    const auto stride = GLsizei(sizeof(DrawVertex));
    api().EnableVertexAttribArray(0);
    api().VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, position)));
    api().EnableVertexAttribArray(1);
    api().VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, uv)));
    api().EnableVertexAttribArray(2);
    api().VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, colour)));
    api().BindVertexArray(0);

    m_white = new_texture();
    const std::uint8_t white[4] = {255, 255, 255, 255};
    upload(m_white, 1, 1, white);
    return true;
}

GlRenderer::~GlRenderer() {
    for (auto& [_, t] : m_textures) api().DeleteTextures(1, &t.id);
    for (auto& [_, m] : m_meshes) {
        api().DeleteVertexArrays(1, &m.vao);
        api().DeleteBuffers(1, &m.vbo);
        api().DeleteBuffers(1, &m.ibo);
    }
    if (m_fbo) api().DeleteFramebuffers(1, &m_fbo);
    if (m_colour) api().DeleteRenderbuffers(1, &m_colour);
    if (m_depth) api().DeleteRenderbuffers(1, &m_depth);
    if (m_white) api().DeleteTextures(1, &m_white);
    if (m_ui_vao) api().DeleteVertexArrays(1, &m_ui_vao);
    if (m_ui_vbo) api().DeleteBuffers(1, &m_ui_vbo);
    if (m_ui_ibo) api().DeleteBuffers(1, &m_ui_ibo);
    if (m_ui_program) api().DeleteProgram(m_ui_program);
    if (m_mesh_program) api().DeleteProgram(m_mesh_program);
}

void GlRenderer::ensure_target(int width, int height) {
    if (m_fbo && width == m_width && height == m_height) return;
    if (!m_fbo) {
        api().GenFramebuffers(1, &m_fbo);
        api().GenRenderbuffers(1, &m_colour);
        api().GenRenderbuffers(1, &m_depth);
    }
    m_width = width;
    m_height = height;
    api().BindRenderbuffer(GL_RENDERBUFFER, m_colour);
    api().RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    api().BindRenderbuffer(GL_RENDERBUFFER, m_depth);
    api().RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    api().BindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    api().FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
    api().FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    if (api().CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log_error("renderer: the off-screen frame buffer is incomplete");
    }
}

unsigned GlRenderer::texture_for(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->image().empty()) return m_white;
    GpuTexture& t = m_textures[texture.get()];
    if (!t.id) t.id = new_texture();
    // A freed picture's address can come back with another picture: the weak pointer tells.
    if (t.source.lock() != texture || t.revision != texture->revision()) {
        upload(t.id, texture->width(), texture->height(), texture->image().pixels().data());
        t.source = texture;
        t.revision = texture->revision();
    }
    return t.id;
}

const GlRenderer::GpuMesh& GlRenderer::mesh_for(const std::shared_ptr<const Mesh>& mesh) {
    GpuMesh& m = m_meshes[mesh.get()];
    // As with textures, the weak pointer tells a reused address from the mesh uploaded before.
    if (m.vao && m.source.lock() == mesh && m.revision == mesh->revision()) return m;
    if (!m.vao) {
        api().GenVertexArrays(1, &m.vao);
        api().GenBuffers(1, &m.vbo);
        api().GenBuffers(1, &m.ibo);
    }
    std::vector<float> data;
    data.reserve(mesh->vertices().size() * 8);
    for (std::size_t i = 0; i < mesh->vertices().size(); ++i) {
        const Vec3 p = mesh->vertices()[i], n = mesh->normals()[i];
        const Vec2 uv = mesh->uv()[i];
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    api().BindVertexArray(m.vao);
    api().BindBuffer(GL_ARRAY_BUFFER, m.vbo);
    api().BufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    api().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    api().BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->triangles().size() * sizeof(std::uint32_t)),
                    mesh->triangles().data(), GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    for (unsigned a = 0; a < 3; ++a) api().EnableVertexAttribArray(a);
    api().VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    api().VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    api().VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    api().BindVertexArray(0);
    m.index_count = int(mesh->triangles().size());
    m.source = mesh;
    m.revision = mesh->revision();
    return m;
}

void GlRenderer::draw_view(const SceneFrame& scene, const CameraView& view) {
    const ScreenRect& v = view.viewport;
    if (v.width <= 0 || v.height <= 0) return;
    api().Viewport(v.x, v.y, v.width, v.height);
    api().Scissor(v.x, v.y, v.width, v.height);
    api().Enable(GL_SCISSOR_TEST);
    if (view.clear == CameraClear::skybox || view.clear == CameraClear::solid_color) {
        api().ClearColor(view.clear_colour.r, view.clear_colour.g, view.clear_colour.b, 1.0f);
        api().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (view.clear == CameraClear::depth) {
        api().Clear(GL_DEPTH_BUFFER_BIT);
    }
    api().Disable(GL_SCISSOR_TEST);
    if (view.meshes.empty()) return;

    api().Enable(GL_DEPTH_TEST);
    api().DepthFunc(GL_LEQUAL);
    api().DepthMask(GL_TRUE);
    const unsigned p = m_mesh_program;
    api().UseProgram(p);
    api().UniformMatrix4fv(uniform(p, "u_view"), 1, GL_FALSE, glm::value_ptr(view.view));
    api().UniformMatrix4fv(uniform(p, "u_projection"), 1, GL_FALSE, glm::value_ptr(view.projection));
    api().Uniform3f(uniform(p, "u_light_direction"), scene.light_direction.x, scene.light_direction.y, scene.light_direction.z);
    api().Uniform3f(uniform(p, "u_light_colour"), scene.light_colour.r, scene.light_colour.g, scene.light_colour.b);
    api().Uniform3f(uniform(p, "u_ambient"), scene.ambient.r, scene.ambient.g, scene.ambient.b);
    api().Uniform1i(uniform(p, "u_fog_mode"), scene.fog ? scene.fog_mode : 0);
    api().Uniform3f(uniform(p, "u_fog_colour"), scene.fog_colour.r, scene.fog_colour.g, scene.fog_colour.b);
    api().Uniform3f(uniform(p, "u_fog"), scene.fog_density, scene.fog_start, scene.fog_end);
    api().Uniform1i(uniform(p, "u_texture"), 0);
    api().ActiveTexture(GL_TEXTURE0);
    const int model_at = uniform(p, "u_model"), normal_at = uniform(p, "u_normal_matrix"), colour_at = uniform(p, "u_colour");
    for (const MeshDraw& d : view.meshes) {
        const GpuMesh& m = mesh_for(d.mesh);
        const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(d.model)));
        api().UniformMatrix4fv(model_at, 1, GL_FALSE, glm::value_ptr(d.model));
        api().UniformMatrix3fv(normal_at, 1, GL_FALSE, glm::value_ptr(normal_matrix));
        api().Uniform4f(colour_at, d.colour.r, d.colour.g, d.colour.b, d.colour.a);
        api().BindTexture(GL_TEXTURE_2D, texture_for(d.texture));
        api().BindVertexArray(m.vao);
        api().DrawElements(GL_TRIANGLES, m.index_count, GL_UNSIGNED_INT, nullptr);
    }
    api().BindVertexArray(0);
    api().Disable(GL_DEPTH_TEST);
}

void GlRenderer::draw_ui(const UIFrame& ui) {
    const DrawList& list = ui.list;
    if (list.commands().empty()) return;
    api().Viewport(0, 0, m_width, m_height);
    api().UseProgram(m_ui_program);
    api().Uniform2f(uniform(m_ui_program, "u_screen"), float(m_width), float(m_height));
    api().Uniform1i(uniform(m_ui_program, "u_texture"), 0);
    api().ActiveTexture(GL_TEXTURE0);
    api().BindVertexArray(m_ui_vao);
    api().BindBuffer(GL_ARRAY_BUFFER, m_ui_vbo);
    api().BufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices().size() * sizeof(DrawVertex)), list.vertices().data(), GL_STREAM_DRAW);
    api().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ui_ibo);
    api().BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices().size() * sizeof(std::uint32_t)), list.indices().data(),
                    GL_STREAM_DRAW);
    api().Enable(GL_BLEND);
    api().BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawCommand& c : list.commands()) {
        if (c.index_count == 0) continue;
        if (c.clip) {
            if (c.clip->width <= 0 || c.clip->height <= 0) continue;
            api().Enable(GL_SCISSOR_TEST);
            api().Scissor(c.clip->x, c.clip->y, c.clip->width, c.clip->height);
        } else {
            api().Disable(GL_SCISSOR_TEST);
        }
        api().BindTexture(GL_TEXTURE_2D, texture_for(c.texture));
        api().DrawElements(GL_TRIANGLES, GLsizei(c.index_count), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(std::uintptr_t(c.first_index) * sizeof(std::uint32_t)));
    }
    api().Disable(GL_SCISSOR_TEST);
    api().Disable(GL_BLEND);
    api().BindVertexArray(0);
}

void GlRenderer::forget_unused() {
    std::erase_if(m_textures, [](auto& entry) {
        if (!entry.second.source.expired()) return false;
        api().DeleteTextures(1, &entry.second.id);
        return true;
    });
    std::erase_if(m_meshes, [](auto& entry) {
        if (!entry.second.source.expired()) return false;
        api().DeleteVertexArrays(1, &entry.second.vao);
        api().DeleteBuffers(1, &entry.second.vbo);
        api().DeleteBuffers(1, &entry.second.ibo);
        return true;
    });
}

void GlRenderer::draw(const SceneFrame& scene, const UIFrame& ui) {
    ensure_target(std::max(1, device().screen_width()), std::max(1, device().screen_height()));
    api().BindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    api().Viewport(0, 0, m_width, m_height);
    api().Disable(GL_SCISSOR_TEST);
    // Without a camera nothing clears the picture; a dark screen is what the player would see.
    api().ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    api().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const CameraView& view : scene.views) draw_view(scene, view);
    draw_ui(ui);
    forget_unused();
}

Image GlRenderer::read_frame() {
    if (!m_fbo) return Image(std::max(1, device().screen_width()), std::max(1, device().screen_height()), Rgba8{0, 0, 0, 255});
    Image image(m_width, m_height);
    api().BindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    api().PixelStorei(GL_PACK_ALIGNMENT, 1);
    api().ReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    image.flip_vertical();
    for (std::size_t i = 3; i < image.pixels().size(); i += 4) image.pixels()[i] = 255;  // the screen is opaque
    return image;
}

void GlRenderer::present(int width, int height) {
    if (!m_fbo) return;
    api().BindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    api().BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    api().BlitFramebuffer(0, 0, m_width, m_height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    api().BindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
