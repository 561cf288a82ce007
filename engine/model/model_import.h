#pragma once
// Reading a model: a glTF 2.0 file (.glb or .gltf) becomes an object template, through assimp.
//
//   template root (named after the file)
//     node tree of the scene shown: one object per node, its local position, rotation and scale
//       a mesh node: MeshFilter + MeshRenderer, or SkinnedMeshRenderer when it has a skin or morph
//       targets (bones = the skin's joints, root bone = its skeleton or first joint, bind poses, the
//       mesh's default target weights); the primitives are its sub-meshes, each with its material
//   Animation on the root holding the file's animations as clips (the first is the default)
//
// Meshes keep positions, normals, the first texture coordinates and vertex colours, up to four bone
// weights per vertex (more are cut to the strongest four and renormalised, logged once per mesh) and
// morph targets as blend shapes named by the mesh's "extras.targetNames" ("shape<i>" without).
// Materials take their name, base colour ("_Color") and texture ("_MainTex"), "_Metallic",
// "_Glossiness" (1 - roughness), "_EmissionColor", see-through ("_Mode" 3 for blending, "_Cutoff" for
// masks), every other property assimp reads under its own key, and the material's "extras": numbers
// as floats, three or four numbers as colours, texts as texture resource paths (how a modelling tool
// sets "_OutlineWidth" or "_Tex_Power"). Animations become clips named after them (the file's name for
// one without a name): node translation, rotation and scale channels (step, linear, cubic) and morph
// weight channels as blend-shape curves; an animation's "extras.wrap" ("once", "loop", "ping_pong",
// "clamp_forever") sets its wrap mode.
//
// glTF is right-handed, the engine left-handed: everything is mirrored across x = 0, which keeps +y up,
// the model facing +z and the picture a viewer sees; since glTF's front faces wind counter-clockwise
// to that viewer and the engine's clockwise, each triangle's order is reversed. Texture coordinates
// count from the picture's bottom row, as assimp's glTF reader gives them (glTF counts from the top).
//
// A file that fails the checks of gltf_file.h, that assimp cannot read, or that holds non-finite
// numbers, out-of-range indices or inconsistent lists loads nothing, with one error line naming the
// model and the fault.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

class Prefab;

// `file` is where the bytes came from: files the model names are read beside it (and only there).
[[nodiscard]] std::shared_ptr<Prefab> import_model(std::span<const std::uint8_t> bytes, std::string name,
                                                   const std::filesystem::path& file);

}  // namespace engine
