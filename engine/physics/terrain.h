#pragma once
// Terrains: a height field over a rectangle of the x-z plane, starting at the terrain object's
// position and reaching `size.x` along x and `size.z` along z; heights 0..1 of `size.y` above it.
// Terrains are placed by position only (their rotation and scale are not used).
//
// TerrainData is an asset (".terrain.json") or made in code:
//
//   {"resolution": 3, "size": [10, 2, 10], "heights": [0, 0, 0,  0, 0.5, 0,  0, 0, 0]}
//
// resolution x resolution samples (2..4097), row by row from the near edge (z = 0), each row along x.
// Heights outside 0..1 are clamped; a file with another count, a size that is not positive, or values
// that are not finite numbers loads nothing.
//
// Between samples each grid square is two triangles split along its diagonal from (x, z) to
// (x + 1, z + 1): sample_height and the TerrainCollider agree on that surface. Normals are the
// samples' normals (from their neighbours) interpolated across the square.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/asset_loader.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class TerrainData {
  public:
    static constexpr int max_resolution = 4097;

    // Null (with the reason in `why`) for a resolution outside 2..max_resolution, a count that is not
    // resolution squared, a size that is not positive and finite, or heights that are not finite.
    [[nodiscard]] static std::shared_ptr<TerrainData> create(int resolution, Vec3 size,
                                                             std::vector<float> heights, std::string& why);
    [[nodiscard]] static std::shared_ptr<TerrainData> from_bytes(std::span<const std::uint8_t> bytes,
                                                                 std::string_view name);

    [[nodiscard]] int resolution() const { return m_resolution; }
    [[nodiscard]] Vec3 size() const { return m_size; }
    // 0..1 samples, row by row (z), each row along x.
    [[nodiscard]] const std::vector<float>& heights() const { return m_heights; }
    // A sample in world units; indices clamped to the grid.
    [[nodiscard]] float height(int x, int z) const;
    // At normalised coordinates (0..1 across the terrain, clamped), in world units above the terrain.
    [[nodiscard]] float interpolated_height(float x, float z) const;
    [[nodiscard]] Vec3 interpolated_normal(float x, float z) const;

    static const AssetLoader<TerrainData>& asset_loader();

  private:
    TerrainData() = default;
    [[nodiscard]] Vec3 sample_normal(int x, int z) const;

    int m_resolution = 0;
    Vec3 m_size{0.0f};
    std::vector<float> m_heights;
};

// The terrain of a scene: its data, placed at its object's position.
class Terrain final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "Terrain";
    static void describe(Fields& f);

    [[nodiscard]] const std::shared_ptr<TerrainData>& data() const { return m_data; }
    void set_data(std::shared_ptr<TerrainData> data) { m_data = std::move(data); }
    // The surface's height under a world point, relative to the terrain's own height (0 without
    // data); points beside the terrain take the nearest edge.
    [[nodiscard]] float sample_height(Vec3 world_point) const;
    // The normal of the surface under a world point.
    [[nodiscard]] Vec3 normal_at(Vec3 world_point) const;

    // The first terrain enabled on an active object, or null.
    [[nodiscard]] static Terrain* active();

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void copy_state(const Terrain& source) { m_data = source.m_data; }

  private:
    std::string m_data_path;
    std::shared_ptr<TerrainData> m_data;
};

// The height field as a collider: its own data, else the Terrain's on the same object.
class TerrainCollider final : public Collider {
  public:
    static constexpr const char* component_type_name = "TerrainCollider";
    static void describe(Fields& f);

    [[nodiscard]] std::shared_ptr<TerrainData> data() const;
    void set_data(std::shared_ptr<TerrainData> data);

    void awake() override;
    void copy_state(const TerrainCollider& source) { m_data = source.m_data; }
    [[nodiscard]] detail::ShapeBuild build_shape(Vec3 world_scale) const override;
    [[nodiscard]] bool can_move_with_body() const override { return false; }
    [[nodiscard]] bool turns_with_object() const override { return false; }

  private:
    std::string m_data_path;
    std::shared_ptr<TerrainData> m_data;
};

}  // namespace engine
