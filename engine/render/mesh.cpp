#include "engine/render/mesh.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace engine {

int Mesh::blend_shape_index(std::string_view name) const {
    for (std::size_t i = 0; i < m_blend_shapes.size(); ++i) {
        if (m_blend_shapes[i] == name) return int(i);
    }
    return -1;
}

bool Mesh::set(std::vector<Vec3> vertices, std::vector<std::uint32_t> triangles, std::vector<Vec3> normals,
               std::vector<Vec2> uv) {
    if (triangles.size() % 3 != 0) return false;
    for (std::uint32_t i : triangles) {
        if (i >= vertices.size()) return false;
    }
    if (normals.size() != vertices.size()) {
        normals.assign(vertices.size(), Vec3(0.0f));
        for (std::size_t t = 0; t < triangles.size(); t += 3) {
            const Vec3 &a = vertices[triangles[t]], &b = vertices[triangles[t + 1]], &c = vertices[triangles[t + 2]];
            // Faces are clockwise seen from the front, which in a left-handed world is this order.
            const Vec3 n = glm::cross(b - a, c - a);
            for (int k = 0; k < 3; ++k) normals[triangles[t + std::size_t(k)]] += n;
        }
        for (Vec3& n : normals) n = normalize(n);
    }
    if (uv.size() != vertices.size()) uv.assign(vertices.size(), Vec2(0.0f));
    m_bounds = {};
    if (!vertices.empty()) {
        m_bounds = {vertices[0], vertices[0]};
        for (const Vec3& v : vertices) {
            m_bounds.min = glm::min(m_bounds.min, v);
            m_bounds.max = glm::max(m_bounds.max, v);
        }
    }
    m_vertices = std::move(vertices);
    m_triangles = std::move(triangles);
    m_normals = std::move(normals);
    m_uv = std::move(uv);
    ++m_revision;
    return true;
}

void Mesh::set_blend_shape_names(std::vector<std::string> names) {
    m_blend_shapes = std::move(names);
}

namespace {

template <int N>
bool read_vectors(const nlohmann::json& list, std::vector<glm::vec<N, float>>& out) {
    if (!list.is_array()) return false;
    for (const auto& v : list) {
        if (!v.is_array() || v.size() != N) return false;
        glm::vec<N, float> p;
        for (int i = 0; i < N; ++i) {
            if (!v[std::size_t(i)].is_number()) return false;
            p[i] = v[std::size_t(i)].get<float>();
            if (!std::isfinite(p[i])) return false;  // 1e39 becomes infinity as a float
        }
        out.push_back(p);
    }
    return true;
}

std::shared_ptr<Mesh> read_mesh(const std::vector<std::uint8_t>& bytes, std::string name) {
    const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!doc.is_object()) return nullptr;
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> triangles;
    if (!read_vectors(doc.value("vertices", nlohmann::json()), vertices)) return nullptr;
    if (doc.contains("normals") && !read_vectors(doc["normals"], normals)) return nullptr;
    if (doc.contains("uv") && !read_vectors(doc["uv"], uv)) return nullptr;
    const auto& t = doc.value("triangles", nlohmann::json());
    if (!t.is_array()) return nullptr;
    for (const auto& i : t) {
        if (!i.is_number_unsigned()) return nullptr;
        triangles.push_back(i.get<std::uint32_t>());
    }
    auto mesh = std::make_shared<Mesh>(std::move(name));
    if (!mesh->set(std::move(vertices), std::move(triangles), std::move(normals), std::move(uv))) return nullptr;
    std::vector<std::string> shapes;
    for (const auto& s : doc.value("blend_shapes", nlohmann::json::array())) {
        if (s.is_string()) shapes.push_back(s.get<std::string>());
    }
    mesh->set_blend_shape_names(std::move(shapes));
    return mesh;
}

}  // namespace

const AssetLoader<Mesh>& Mesh::asset_loader() {
    static const AssetLoader<Mesh> loader{
        "mesh", {".mesh.json"}, [](std::vector<std::uint8_t> bytes, const AssetSource& source) {
            return read_mesh(bytes, std::string(source.name));
        }};
    return loader;
}

}  // namespace engine
