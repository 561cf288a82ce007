#pragma once
// GltfWriter: builds a glTF 2.0 document with one binary buffer and writes it as a .glb (the JSON chunk
// and the binary chunk). The helpers add accessors of float, index and joint data (with their buffer
// views, four-byte aligned) and PNG images; nodes, meshes, skins, materials and animations are plain
// JSON that the caller adds to `doc`, so a test can also write what a broken or hostile file holds.
// Tools that make models and tests that need one use it; the engine reads models through assimp.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GltfWriter {
  public:
    GltfWriter();

    // The document: "asset" is set; arrays grow as things are added. Edit freely.
    nlohmann::json doc;

    // Float data of a type "SCALAR", "VEC2", "VEC3", "VEC4" or "MAT4"; with `bounds`, "min" and "max"
    // (required for positions and animation times).
    int add_floats(std::span<const float> values, const char* type, bool bounds = false);
    // Triangle indices (unsigned int).
    int add_indices(std::span<const std::uint32_t> indices);
    // Joint indices, four per vertex (unsigned short).
    int add_joints(std::span<const std::uint16_t> joints);
    // A picture in the buffer; returns its image index.
    int add_png(std::span<const std::uint8_t> png);
    // Appends to doc[array] and returns the index.
    int add(const char* array, nlohmann::json item);

    [[nodiscard]] std::vector<std::uint8_t> glb() const;

  private:
    int add_view(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> m_buffer;
};

}  // namespace engine
