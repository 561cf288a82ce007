/*
 * Keeps a square grid of heights, answers height and normal queries on it, and turns it into a
 * Bullet height field. Bytes pass through from_bytes, which checks the JSON, and then create,
 * which checks and clamps the values. Terrain answers queries at world points and keeps a list of
 * the enabled terrains, while TerrainCollider builds the shape from its own data or from that of
 * the Terrain beside it. Heights are stored from 0 to 1 and become world units when multiplied by
 * size.y.
 */
#include "engine/physics/terrain.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include "engine/log.h"

#include "engine/physics/bullet_world.h"
#include "engine/scene/referenced_assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

// ---- data ----

std::shared_ptr<TerrainData> TerrainData::create(int resolution, Vec3 size, std::vector<float> heights,
                                                 std::string& why) {
    // At least two samples a side are needed for one grid square; later code divides by resolution
    // - 1.
    if (resolution < 2 || resolution > max_resolution) {
        why = fmt::format("resolution {} is not from 2 to {}", resolution, max_resolution);
        return nullptr;
    }
    if (heights.size() != std::size_t(resolution) * std::size_t(resolution)) {
        why = fmt::format("{} heights for a resolution of {} (it needs {})", heights.size(), resolution,
                          resolution * resolution);
        return nullptr;
    }
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(size[i]) || size[i] <= 0.0f) {
            why = fmt::format("size ({}, {}, {}) is not positive", size.x, size.y, size.z);
            return nullptr;
        }
    }
    for (float& h : heights) {
        // Tested before the clamp, because std::clamp would let a NaN through.
        if (!std::isfinite(h)) {
            why = "a height is not a finite number";
            return nullptr;
        }
        h = std::clamp(h, 0.0f, 1.0f);
    }
    auto data = std::shared_ptr<TerrainData>(new TerrainData());
    data->m_resolution = resolution;
    data->m_size = size;
    data->m_heights = std::move(heights);
    return data;
}

std::shared_ptr<TerrainData> TerrainData::from_bytes(std::span<const std::uint8_t> bytes,
                                                     std::string_view name) {
    // With exceptions switched off, malformed text gives a discarded value, which the first check
    // below turns into an error line.
    const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    auto fail = [&](std::string_view why) -> std::shared_ptr<TerrainData> {
        log_errorf("terrain \"{}\": {}; nothing loaded", name, why);
        return nullptr;
    };
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    const auto res = doc.find("resolution");
    // A value written as 33.0 is refused too, since the parser reads it as a floating-point
    // number.
    if (res == doc.end() || !res->is_number_integer()) return fail("\"resolution\" must be a whole number");
    const std::int64_t resolution = res->get<std::int64_t>();
    // Checked while still 64 bits wide: cast to int first, 4294967298 could pass as 2. It also
    // keeps the square computed below small.
    if (resolution < 2 || resolution > max_resolution)
        return fail(fmt::format("resolution {} is not from 2 to {}", resolution, max_resolution));
    const auto size = doc.find("size");
    if (size == doc.end() || !size->is_array() || size->size() != 3)
        return fail("\"size\" must be [x, y, z]");
    Vec3 s;
    for (int i = 0; i < 3; ++i) {
        if (!(*size)[std::size_t(i)].is_number()) return fail("\"size\" must be [x, y, z]");
        s[i] = (*size)[std::size_t(i)].get<float>();
    }
    const auto hs = doc.find("heights");
    if (hs == doc.end() || !hs->is_array()) return fail("\"heights\" must be a list of numbers");
    if (hs->size() != std::size_t(resolution * resolution)) {
        return fail(fmt::format("{} heights for a resolution of {} (it needs {})", hs->size(), resolution,
                                resolution * resolution));
    }
    std::vector<float> heights;
    heights.reserve(hs->size());
    for (const auto& h : *hs) {
        if (!h.is_number()) return fail("\"heights\" must be a list of numbers");
        heights.push_back(h.get<float>());
    }
    std::string why;
    // The size's sign and the finite heights are checked only in there; its reason is logged by
    // fail under the asset's name.
    auto data = create(int(resolution), s, std::move(heights), why);
    return data ? data : fail(why);
}

const AssetLoader<TerrainData>& TerrainData::asset_loader() {
    static const AssetLoader<TerrainData> loader{
        "terrain", {".terrain.json"}, [](std::vector<std::uint8_t> bytes, const AssetSource& source) {
            return from_bytes(bytes, source.name);
        }};
    return loader;
}

float TerrainData::height(int x, int z) const {
    // Indices outside the grid read the nearest edge sample.
    x = std::clamp(x, 0, m_resolution - 1);
    z = std::clamp(z, 0, m_resolution - 1);
    // Rows run along x, one after another in z. At resolution 3, sample (2, 1) is at index 1 x 3 +
    // 2 = 5; a stored 0.5 with size.y = 20 gives 10.
    return m_heights[std::size_t(z) * std::size_t(m_resolution) + std::size_t(x)] * m_size.y;
}

namespace {
// The grid square under normalised coordinates and the position inside it.
struct Cell {
    int x, z;
    float u, v;
};
Cell cell_at(int resolution, float x, float z) {
    // Non-finite input counts as 0, since converting it to int would be undefined. At resolution
    // 5, x = 0.6 gives gx = 2.4: square 2, position 0.4.
    const float gx = clamp01(std::isfinite(x) ? x : 0.0f) * float(resolution - 1);
    const float gz = clamp01(std::isfinite(z) ? z : 0.0f) * float(resolution - 1);
    // At the far edge x = 1 gives gx = 4 at resolution 5. Capped to square 3 with position 1, it
    // leaves the neighbour ix + 1 inside the grid.
    const int ix = std::min(int(gx), resolution - 2), iz = std::min(int(gz), resolution - 2);
    return {ix, iz, gx - float(ix), gz - float(iz)};
}
}  // namespace

// Each triangle is a plane, and on the diagonal both formulas give h00 + u (h11 - h00), so there
// is no step between them. With heights h00 = 0, h10 = 4, h11 = 6 and a position of (0.75, 0.25)
// the result is 0 + 3 + 0.5 = 3.5.
float TerrainData::interpolated_height(float x, float z) const {
    const Cell c = cell_at(m_resolution, x, z);
    const float h00 = height(c.x, c.z), h10 = height(c.x + 1, c.z);
    const float h01 = height(c.x, c.z + 1), h11 = height(c.x + 1, c.z + 1);
    // The two triangles of the square share the diagonal (0, 0)-(1, 1).
    if (c.u >= c.v) return h00 + c.u * (h10 - h00) + c.v * (h11 - h10);
    return h00 + c.v * (h01 - h00) + c.u * (h11 - h01);
}

Vec3 TerrainData::sample_normal(int x, int z) const {
    const float dx = m_size.x / float(m_resolution - 1), dz = m_size.z / float(m_resolution - 1);
    // Inside the grid the slope is taken over two squares, at an edge over one, and the divisor
    // below uses the span really taken. Expects x and z from 0 to resolution - 1, so that the span
    // is never zero.
    const int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, m_resolution - 1);
    const int z0 = std::max(z - 1, 0), z1 = std::min(z + 1, m_resolution - 1);
    const float slope_x = (height(x1, z) - height(x0, z)) / (float(x1 - x0) * dx);
    const float slope_z = (height(x, z1) - height(x, z0)) / (float(z1 - z0) * dz);
    return normalize(Vec3(-slope_x, 1.0f, -slope_z));
}

Vec3 TerrainData::interpolated_normal(float x, float z) const {
    const Cell c = cell_at(m_resolution, x, z);
    // The four weights add up to 1, but a mean of differing unit vectors is shorter than 1, so it
    // is normalised again.
    const Vec3 n =
        sample_normal(c.x, c.z) * (1 - c.u) * (1 - c.v) + sample_normal(c.x + 1, c.z) * c.u * (1 - c.v) +
        sample_normal(c.x, c.z + 1) * (1 - c.u) * c.v + sample_normal(c.x + 1, c.z + 1) * c.u * c.v;
    const Vec3 unit = normalize(n);
    return unit == vec3_zero ? vec3_up : unit;
}

// ---- the terrain ----

namespace {
std::vector<Terrain*>& enabled_terrains() {
    static std::vector<Terrain*> list;  // components leave it when disabled, so it empties with every run
    return list;
}

}  // namespace

void Terrain::describe(Fields& f) {
    f.add("terrain_data", &Terrain::m_data_path);
}

void Terrain::awake() {
    // Data already present is kept, and the path is then not loaded.
    if (!m_data) m_data = load_referenced<TerrainData>(object(), m_data_path);
}

void Terrain::on_enable() {
    enabled_terrains().push_back(this);
}
void Terrain::on_disable() {
    // The list holds plain pointers, so a terrain must leave it before it goes away.
    std::erase(enabled_terrains(), this);
}

Terrain* Terrain::active() {
    const auto& list = enabled_terrains();
    // The one enabled longest; a terrain switched off and on again goes to the back.
    return list.empty() ? nullptr : list.front();
}

float Terrain::sample_height(Vec3 world_point) const {
    if (!m_data) return 0.0f;
    // Only the position is taken off, so the object's rotation and scale have no influence, and
    // the height returned is relative to that position. With the terrain at x = 100 and 50 wide, a
    // point at x = 125 is sampled at 0.5; points outside read the edge.
    const Vec3 local = world_point - transform().position();
    return m_data->interpolated_height(local.x / m_data->size().x, local.z / m_data->size().z);
}

Vec3 Terrain::normal_at(Vec3 world_point) const {
    if (!m_data) return vec3_up;
    const Vec3 local = world_point - transform().position();
    return m_data->interpolated_normal(local.x / m_data->size().x, local.z / m_data->size().z);
}

// ---- its collider ----

namespace {
// A height field over heights Bullet does not copy: the shape keeps them.
struct HeightStorage {
    explicit HeightStorage(std::vector<float> h) : heights(std::move(h)) {}
    std::vector<float> heights;
};
// The order of the bases matters: the storage is built before the Bullet shape takes its pointer
// and destroyed after it. Swapped, the shape would be given the data of a vector not yet
// constructed.
class OwnedHeightField final : private HeightStorage, public btHeightfieldTerrainShape {
  public:
    // The final true flips the diagonal of Bullet's squares to (0, 0)-(1, 1), the same split that
    // interpolated_height uses.
    OwnedHeightField(int resolution, std::vector<float> h, float top)
        : HeightStorage(std::move(h)),
          btHeightfieldTerrainShape(resolution, resolution, heights.data(), 0.0f, top, 1, true) {}
};
}  // namespace

void TerrainCollider::describe(Fields& f) {
    Collider::describe(f);
    f.add("terrain_data", &TerrainCollider::m_data_path);
}

void TerrainCollider::awake() {
    if (!m_data) m_data = load_referenced<TerrainData>(object(), m_data_path);
}

std::shared_ptr<TerrainData> TerrainCollider::data() const {
    // Data of its own comes first; otherwise the Terrain on the same object supplies it, and with
    // neither the shape is refused.
    if (m_data) return m_data;
    const auto* terrain = object().get_component<Terrain>();
    return terrain ? terrain->data() : nullptr;
}

void TerrainCollider::set_data(std::shared_ptr<TerrainData> data) {
    m_data = std::move(data);
    shape_changed();
}

detail::ShapeBuild TerrainCollider::build_shape(Vec3 /*world_scale*/) const {
    const auto d = data();
    if (!d) return detail::refuse("it has no terrain data");
    const int n = d->resolution();
    // A scaled copy, which is then moved into the shape, so the shape does not point into the
    // shared data.
    std::vector<float> heights(d->heights().size());
    std::transform(d->heights().begin(), d->heights().end(), heights.begin(),
                   [&](float h) { return h * d->size().y; });
    // The grid has one square fewer than samples: 5 samples over 100 units are 25 apart.
    const float step_x = d->size().x / float(n - 1), step_z = d->size().z / float(n - 1);
    // The range is given as 0 to size.y whatever heights occur, so the box's middle is at half of
    // size.y, as the offset below assumes.
    auto shape = std::make_unique<OwnedHeightField>(n, std::move(heights), d->size().y);
    // The heights are already in world units, so y stays at 1.
    shape->setLocalScaling(btVector3(step_x, 1.0f, step_z));
    detail::ShapeBuild b;
    // Bullet centres a height field on its box; the terrain starts at its object's position.
    b.offset = Vec3(d->size().x * 0.5f, d->size().y * 0.5f, d->size().z * 0.5f);
    b.shape = std::move(shape);
    return b;
}

}  // namespace engine
