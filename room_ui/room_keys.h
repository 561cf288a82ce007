#pragma once
// Preference keys of the room screen and its pages, spelled as the saves have them.

namespace room_keys {

inline constexpr const char* prompted_level =
    "Mirel_Feel_Lever";                                   // highest level whose level-up prompt showed
inline constexpr const char* rated = "IsClickAppRating";  // 1 once the rate-the-app prompt showed
inline constexpr const char* face_slider = "editRoles";   // followed by a face-shape slider id

}  // namespace room_keys
