/*
 * Uploads source objects to OpenGL on first request and hands back names, comparing the remembered
 * weak pointer and revision to decide whether a copy still holds. vertex_array() goes through
 * mesh() first, then lays blended positions over that mesh's attribute and index buffers; the
 * upload number mesh() takes from one shared counter tells a blended copy when to point at them
 * again. Uploads change the active unit's 2D texture, the array buffer and the vertex array
 * bindings, while a hit changes none, so callers must bind what they need themselves.
 */
#include "engine/backends/sdl/gl_resource_cache.h"

#include <vector>

#include "engine/backends/sdl/gl_functions.h"
#include "engine/backends/sdl/gl_shaders.h"
#include "engine/files/texture.h"
#include "engine/math/color.h"
#include "engine/render/mesh.h"
#include "engine/render/skinning.h"

namespace engine::gl {

namespace {

const Functions& api() {
    return functions();
}

// Linear minification is set at once because OpenGL's default expects mipmaps, and a texture with
// a single level would be incomplete under it. The new texture stays bound.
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

// A picture that never changes gets its smaller levels, so one drawn smaller than its pixels (a
// chapter's picture on a card, the floor far off) is averaged rather than sampled into grit. Ones
// painted in code (the glyph atlas, makeup overlays) change too often to rebuild them.
void upload_texture(unsigned id, int width, int height, const void* pixels, bool mipmaps) {
    api().BindTexture(GL_TEXTURE_2D, id);
    api().PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    api().TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (mipmaps) api().GenerateMipmap(GL_TEXTURE_2D);
    // Set at each upload, because a texture whose revision leaves 0 goes from mipmaps to none: its
    // old smaller levels are then stale and must not be sampled.
    api().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

// Positions and normals, interleaved: the stream blend shapes replace.
std::vector<float> position_stream(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals) {
    std::vector<float> data;
    data.reserve(positions.size() * 6);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // A vertex past the end of the normals gets a zero normal, so the stream keeps six floats
        // a vertex.
        const Vec3 p = positions[i], n = i < normals.size() ? normals[i] : Vec3(0.0f);
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    return data;
}

// Texture coordinates, colour, bone indices and weights of one vertex.
struct AttributeVertex {
    // The fields lie at bytes 0, 8, 12 and 20, 36 in all. bind_attributes() takes the offsets from
    // the struct, but a change of type or count needs its pointer call changed too.
    float uv[2];
    std::uint8_t colour[4];
    std::uint16_t bones[4];
    float weights[4];
};

std::vector<AttributeVertex> attribute_stream(const Mesh& mesh) {
    std::vector<AttributeVertex> out(mesh.vertices().size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        AttributeVertex& v = out[i];
        const Vec2 uv = mesh.uv()[i];
        v.uv[0] = uv.x;
        v.uv[1] = uv.y;
        // Colours may be fewer than the vertices: a missing one becomes white, which changes
        // nothing when the shader multiplies by it.
        const Rgba8 c = i < mesh.colors().size() ? to_rgba8(mesh.colors()[i]) : Rgba8{255, 255, 255, 255};
        v.colour[0] = c.r;
        v.colour[1] = c.g;
        v.colour[2] = c.b;
        v.colour[3] = c.a;
        const BoneWeight w = i < mesh.bone_weights().size() ? mesh.bone_weights()[i] : BoneWeight{};
        for (int k = 0; k < 4; ++k) {
            v.bones[k] = w.bone[std::size_t(k)];
            v.weights[k] = w.weight[std::size_t(k)];
        }
    }
    return out;
}

// A vertex is 24 bytes, its normal 12 bytes in. The pointers are recorded in the vertex array
// bound at the time, so the caller binds that first.
void bind_positions(unsigned buffer) {
    api().BindBuffer(GL_ARRAY_BUFFER, buffer);
    const GLsizei stride = 6 * sizeof(float);
    api().EnableVertexAttribArray(attr_position);
    api().VertexAttribPointer(attr_position, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    api().EnableVertexAttribArray(attr_normal);
    api().VertexAttribPointer(attr_normal, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(3 * sizeof(float)));
}

void bind_attributes(unsigned buffer, unsigned indices) {
    api().BindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto stride = GLsizei(sizeof(AttributeVertex));
    api().EnableVertexAttribArray(attr_uv);
    api().VertexAttribPointer(attr_uv, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(AttributeVertex, uv)));
    api().EnableVertexAttribArray(attr_colour);
    api().VertexAttribPointer(attr_colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(AttributeVertex, colour)));
    api().EnableVertexAttribArray(attr_bones);
    // The integer form keeps the indices whole for the shader's uvec4; VertexAttribPointer would
    // convert them to floats.
    api().VertexAttribIPointer(attr_bones, 4, GL_UNSIGNED_SHORT, stride,
                               reinterpret_cast<void*>(offsetof(AttributeVertex, bones)));
    api().EnableVertexAttribArray(attr_weights);
    api().VertexAttribPointer(attr_weights, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(AttributeVertex, weights)));
    // The index buffer binding belongs to the bound vertex array, so this is what lets a blended
    // copy draw with its mesh's indices.
    api().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

template <class T>
void buffer_data(unsigned target, unsigned buffer, const std::vector<T>& data, unsigned usage) {
    api().BindBuffer(target, buffer);
    api().BufferData(target, GLsizeiptr(data.size() * sizeof(T)), data.data(), usage);
}

}  // namespace

ResourceCache::ResourceCache() {
    m_white = new_texture();
    const std::uint8_t white[4] = {255, 255, 255, 255};
    upload_texture(m_white, 1, 1, white, false);
}

ResourceCache::~ResourceCache() {
    for (auto& [_, t] : m_textures) api().DeleteTextures(1, &t.id);
    for (auto& [_, b] : m_blends) {
        api().DeleteVertexArrays(1, &b.vao);
        api().DeleteBuffers(1, &b.positions);
    }
    for (auto& [_, m] : m_meshes) {
        api().DeleteVertexArrays(1, &m.vao);
        const unsigned buffers[] = {m.positions, m.attributes, m.indices};
        api().DeleteBuffers(3, buffers);
    }
    api().DeleteTextures(1, &m_white);
}

unsigned ResourceCache::texture(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->image().empty()) return m_white;
    GpuTexture& t = m_textures[texture.get()];
    if (!t.id) t.id = new_texture();
    // A new entry's weak pointer is empty, so it uploads even when the texture's revision is 0
    // like the entry's own. For a new texture at a freed one's address, the old GL name is kept
    // and refilled.
    if (t.source.lock() != texture || t.revision != texture->revision()) {
        upload_texture(t.id, texture->width(), texture->height(), texture->image().pixels().data(),
                       texture->revision() == 0);
        t.source = texture;
        t.revision = texture->revision();
    }
    return t.id;
}

ResourceCache::GpuMesh& ResourceCache::mesh(const std::shared_ptr<const Mesh>& mesh) {
    GpuMesh& m = m_meshes[mesh.get()];
    if (m.vao && m.source.lock() == mesh && m.revision == mesh->revision()) return m;
    if (!m.vao) {
        api().GenVertexArrays(1, &m.vao);
        unsigned buffers[3];
        api().GenBuffers(3, buffers);
        m.positions = buffers[0];
        m.attributes = buffers[1];
        m.indices = buffers[2];
    }
    // Bound before the index upload: that upload binds GL_ELEMENT_ARRAY_BUFFER, which would
    // otherwise change whichever vertex array was bound.
    api().BindVertexArray(m.vao);
    buffer_data(GL_ARRAY_BUFFER, m.positions, position_stream(mesh->vertices(), mesh->normals()),
                GL_STATIC_DRAW);
    buffer_data(GL_ARRAY_BUFFER, m.attributes, attribute_stream(*mesh), GL_STATIC_DRAW);
    buffer_data(GL_ELEMENT_ARRAY_BUFFER, m.indices, mesh->triangles(), GL_STATIC_DRAW);
    bind_positions(m.positions);
    bind_attributes(m.attributes, m.indices);
    api().BindVertexArray(0);
    m.source = mesh;
    m.revision = mesh->revision();
    // Numbers do not repeat across meshes, so an entry freed and made again cannot match the one a
    // blended copy remembers, even if OpenGL hands out the same buffer names.
    m.generation = ++m_generation;
    return m;
}

unsigned ResourceCache::vertex_array(const std::shared_ptr<const Mesh>& source,
                                     const std::shared_ptr<const BlendedVertices>& blended) {
    GpuMesh& m = mesh(source);
    // Blended vertices of another count cannot share this mesh's attributes and indices, so the
    // mesh is drawn in its own shape.
    if (!blended || blended->positions.size() != source->vertices().size()) return m.vao;
    GpuBlend& b = m_blends[blended.get()];
    if (!b.vao) {
        api().GenVertexArrays(1, &b.vao);
        api().GenBuffers(1, &b.positions);
    }
    const bool fresh = b.source.lock() != blended;
    // New contents go into the same buffer name, so a moved revision alone needs no rebinding.
    if (fresh || b.revision != blended->revision) {
        buffer_data(GL_ARRAY_BUFFER, b.positions, position_stream(blended->positions, blended->normals),
                    GL_DYNAMIC_DRAW);
        b.source = blended;
        b.revision = blended->revision;
    }
    // A copy bound at mesh upload 5 binds again when its mesh uploads as 9, or when the same
    // vertices are asked for with another mesh.
    if (fresh || b.mesh_generation != m.generation) {
        api().BindVertexArray(b.vao);
        bind_positions(b.positions);
        bind_attributes(m.attributes, m.indices);
        api().BindVertexArray(0);
        b.mesh_generation = m.generation;
    }
    return b.vao;
}

// A copy not drawn for long stays while something holds its source. Names are deleted together
// with their entry, so a later request starts from zero names and generates new ones.
void ResourceCache::forget_unused() {
    std::erase_if(m_textures, [](auto& entry) {
        if (!entry.second.source.expired()) return false;
        api().DeleteTextures(1, &entry.second.id);
        return true;
    });
    std::erase_if(m_blends, [](auto& entry) {
        if (!entry.second.source.expired()) return false;
        api().DeleteVertexArrays(1, &entry.second.vao);
        api().DeleteBuffers(1, &entry.second.positions);
        return true;
    });
    std::erase_if(m_meshes, [](auto& entry) {
        if (!entry.second.source.expired()) return false;
        api().DeleteVertexArrays(1, &entry.second.vao);
        const unsigned buffers[] = {entry.second.positions, entry.second.attributes, entry.second.indices};
        api().DeleteBuffers(3, buffers);
        return true;
    });
}

}  // namespace engine::gl
