#pragma once
// The face-shape file of a heroine (XML): the base position of each control point of her face, and
// per face of the editor (one slider) the points' positions at the slider's two ends.
//
//   <faces>
//     <base><index name="jaw_L" pos="-0.06,1.40,0.05" radius="0.03" /> ...</base>
//     <face id="0" name="face_edit_00">
//       <max><index name="jaw_L" pos="..." /> ...</max>   one point per base point, in base order
//       <min> ... </min>
//     </face> ...
//   </faces>
//
// Faces carry the ids 0, 1, 2, ... in file order. `radius` (metres, optional) is how far a point
// reaches into the mesh. Positions are in the face mesh's space (the engine's: her left at -x).
// The files may come from a downloaded bundle: one that breaks a rule is refused whole, logged.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

// One face of the editor: where its points go at the slider's ends.
struct s_edit_face_point {
    int id = 0;
    std::string name;  // the language key of its slider's label
    std::vector<engine::Vec3> max_points;
    std::vector<engine::Vec3> min_points;

    // Point `index` moved from `pos` by this face at `value` (-1..1): towards its maximum for a
    // positive value, its minimum for a negative one, by the distance of that end from `base`.
    [[nodiscard]] engine::Vec3 get_point(std::size_t index, engine::Vec3 pos, engine::Vec3 base,
                                         float value) const;
};

struct face_shape_file {
    // Used where a base point names no radius.
    static constexpr float kDefaultRadius = 0.015f;

    std::vector<std::string> point_names;
    std::vector<engine::Vec3> base_points;
    std::vector<float> radii;
    std::vector<s_edit_face_point> faces;
};

[[nodiscard]] std::optional<face_shape_file> read_face_shape_file(std::string_view xml,
                                                                  std::string_view name);
