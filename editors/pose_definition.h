#pragma once
// The pose definition file (XML): the expression sliders, the editable bones with their slider
// ranges, and the rest rotations.
//
//   <bones>
//     <face type="1" index="5" name="pose_face_smile" />        tab, blend shape, label key
//     <bone name="Robot_Head" type="xyz" v0="40,-40" v1="70,-70" v2="40,-40" />
//     <base name="Robot_Head" angle="0,0,0" />
//   </bones>
//
// `type` has one axis letter per range (x, y, z; w is the height of the entry "body"), each range
// "upper,lower" in degrees (metres for w), v0 to v3 as present. A later bone of the same name
// replaces the earlier one. The file may come from a downloaded bundle: an element that breaks a
// rule is skipped with a logged line, and the rest is read.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/pose_value.h"

struct pose_definition {
    // Expression sliders by tab, in file order.
    std::map<int, std::vector<Pose_Expression>> tabs;
    // Bones in file order (unbound, sliders at rest), each name once.
    std::vector<pose_value> bones;
};

// Nothing (logged) when the text is not XML with a <bones> root.
[[nodiscard]] std::optional<pose_definition> read_pose_definition(std::string_view xml,
                                                                  std::string_view name);
