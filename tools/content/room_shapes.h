#pragma once
// Shapes the room and its furniture are built from: boxes cut into even cells, inside-facing panels,
// signed-distance shapes turned into meshes, flat discs, and a builder of named objects.

#include <cstddef>
#include <map>
#include <string>

#include "tools/content/model.h"
#include "tools/content/paint.h"
#include "tools/content/sdf.h"

namespace content {

// A box with its own face normals, each face cut into cells of at most half a metre (so lighting by
// vertex and clipping stay even); uvs in metres divided by `tile`, so patterns keep their size.
[[nodiscard]] MeshData box(vec3 lo, vec3 hi, float tile = 1.0f);
// An inside-facing box: the room's shell seen from within.
[[nodiscard]] MeshData panel(vec3 lo, vec3 hi, vec3 inward, float tile);
// A signed-distance shape inside lo..hi as triangles, uvs projected on its main plane.
[[nodiscard]] MeshData soft(const Sdf& f, vec3 lo, vec3 hi, float cell, std::size_t triangles,
                            float tile = 1.0f);
// A flat round piece lying on the floor, uvs across its diameter.
[[nodiscard]] MeshData disc(vec3 centre, float radius, float height);

// Builds a model of named objects from meshes: objects are the file's top nodes (or children of an
// object named as parent), each with one primitive per material.
class ShapeBuilder {
  public:
    int material(const std::string& name, vec4 colour, const Painter* pattern = nullptr, int size = 256,
                 bool blend = false);
    void add(const std::string& object, MeshData mesh, int material, const std::string& parent = "");
    void light(const std::string& name, vec3 at, quat rotation);
    Model take() { return std::move(m_model); }

  private:
    Model m_model;
    int m_root = -1;  // the objects are the file's top nodes
    std::map<std::string, int> m_objects;
};

}  // namespace content
