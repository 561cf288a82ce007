#pragma once
// GltfFile: a glTF 2.0 file checked before anything else reads it. Both forms are taken: a .glb
// container (header, JSON chunk, binary chunk) and a .gltf JSON text. The check refuses, with one
// reason, whatever a well-made file never has and a hostile one would use: a truncated container or
// chunk, JSON nested past 64 levels, a node tree that is not a forest (a node under two parents, a
// cycle, deeper than 256), indices of nodes, meshes, skins, accessors, buffer views, buffers, samplers
// or materials that name nothing, accessors whose data lies outside their buffer view or buffer, more
// than 2^20 elements in one accessor or more than 2^22 in all (each counted once more for every node that
// shows its mesh and every channel that plays it), more than 16384 nodes, attributes of another count than
// the positions, bone joints without their weights or weights without joints, triangle indices past their
// vertices, skins of more than 1024 joints or without inverse bind matrices (assimp 5.2 cannot read those),
// buffers and images outside the model's folder. Buffers are read here too (the binary chunk, "data:"
// addresses, files beside the model), so accessors can be read for what the importer takes from the file
// itself (skins and animations; assimp reads the meshes and materials).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The node a skin's mesh is measured from (its renderer's root bone): the skin's extras "rootBone"
// when it has one (glTF's skeleton must be the joints' common root, a head is measured from its
// head bone), else its skeleton; null when it names neither.
[[nodiscard]] const nlohmann::json* skin_root_bone(const nlohmann::json& skin);

class GltfFile {
  public:
    static constexpr int max_joints = 1024;
    static constexpr std::size_t max_accessor_count = std::size_t(1) << 20;
    static constexpr int max_node_depth = 256;
    // Generous for real content (a heroine has under a hundred nodes and a quarter of a million
    // elements), far below what would take the importer hundreds of megabytes.
    static constexpr std::size_t max_nodes = std::size_t(1) << 14;
    static constexpr std::size_t max_elements = std::size_t(1) << 22;

    // Nothing, with `error` saying why, for bytes that fail the check. `folder` is where files the
    // model names are looked for (empty: none may be named).
    [[nodiscard]] static std::optional<GltfFile> read(std::span<const std::uint8_t> bytes,
                                                      const std::filesystem::path& folder,
                                                      std::string& error);

    [[nodiscard]] const nlohmann::json& doc() const { return m_doc; }
    [[nodiscard]] bool is_binary() const { return m_binary; }
    // The array of that name, or an empty one.
    [[nodiscard]] const nlohmann::json& list(const char* name) const;
    // The nodes of the scene shown (the "scene" index, else the first), in file order.
    [[nodiscard]] std::vector<int> scene_roots() const;

    // The values of an accessor, every element's components in a row, as floats (normalised integers
    // mapped as glTF says); nothing for a sparse accessor, which nothing here needs.
    [[nodiscard]] std::optional<std::vector<float>> numbers(int accessor) const;
    // Components per element of an accessor (3 for "VEC3").
    [[nodiscard]] std::size_t width(int accessor) const;

  private:
    bool check(std::string& error);
    bool check_nodes(std::string& error) const;
    bool check_accessors(std::string& error) const;
    bool check_elements(std::string& error) const;
    bool check_indices(std::string& error) const;
    bool load_buffers(const std::filesystem::path& folder, std::string& error);

    nlohmann::json m_doc;
    bool m_binary = false;
    std::vector<std::uint8_t> m_bin;  // the container's binary chunk
    std::vector<std::vector<std::uint8_t>> m_buffers;
};

}  // namespace engine
