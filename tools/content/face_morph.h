#pragma once
// The little double's mesh-morph mouth ("mm_mouth" on her head): its source meshes, its material, and
// the clips and state machine that "face_ex_name" picks from:
//   resources/meshes/mm_mouth_<n>.mesh.json     one outline per shape (rest, smile, open, sad, round)
//   resources/materials/mm_mouth.mat.json
//   resources/anim/mm_face/<state>.anim.json    "normal", "smile", "talk", "sad", "surprise"
//   resources/anim/mm_face.controller.json

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// The states the mouth plays, which its expression component accepts.
[[nodiscard]] const std::vector<std::string>& mouth_morph_states();
[[nodiscard]] std::string mouth_morph_mesh_path(std::size_t index);  // "meshes/mm_mouth_<n>"
[[nodiscard]] std::vector<std::uint8_t> mouth_morph_mesh_file(std::size_t index);
[[nodiscard]] std::vector<std::uint8_t> mouth_morph_material();
[[nodiscard]] std::vector<std::uint8_t> mouth_morph_clip(const std::string& state);
[[nodiscard]] std::vector<std::uint8_t> mouth_morph_controller();

}  // namespace content
