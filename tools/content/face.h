#pragma once
// The heroine's face: the head mesh with the lids and the mouth laid on it and the blend shapes the face
// script names, the painted face picture per role, the iris decals on the eye bones, and the pictures
// that the makeup and pupil items put on her.

#include <string>
#include <vector>

#include "tools/content/model.h"
#include "tools/content/paint.h"  // NamedPicture

namespace content {

// How one role's face is drawn.
struct FaceStyle {
    std::string name;  // head object and material, "girl01_head" / "girl04_head"
    float eye_width;   // half width of an eye, radians around the head
    float eye_height;  // half height, metres
    vec4 lash;
    vec4 brow;
    vec4 blush;
};
[[nodiscard]] FaceStyle role_one_face();
[[nodiscard]] FaceStyle role_two_face();

// Where the painted features of a face sit, as angles around the head (radians, positive to her left)
// and heights (metres): what the face-shape control points are placed by.
struct FaceLandmarks {
    float eye_angle, eye_y, eye_half_width, eye_half_height;  // centre of her left eye, half sizes
    float brow_inner_angle, brow_outer_angle, brow_y;         // her left brow's ends, its height
    float mouth_y, mouth_half_angle;                          // the mouth line and its corners
    float nose_y;                                             // the nose tip
};
[[nodiscard]] FaceLandmarks face_landmarks(const FaceStyle& style);

// Blend-shape names of the head, in mesh order.
[[nodiscard]] const std::vector<std::string>& face_shape_names();

// The head mesh (unskinned, model space) with uvs and every blend shape.
[[nodiscard]] MeshData head_mesh(const FaceStyle& style);
[[nodiscard]] engine::Image face_picture(const FaceStyle& style);

// The little double's mouth for the mesh-morph face, one outline per shape of `mouth_morph_names()`, in
// model space a hair in front of the head's own mouth; every outline has the same vertices.
[[nodiscard]] const std::vector<std::string>& mouth_morph_names();
[[nodiscard]] std::vector<MeshData> mouth_morph_meshes();

// One iris decal for the eye at `side` (1 her left, -1 her right), in the eye bone's space.
[[nodiscard]] MeshData iris_mesh(float side);

// Iris pictures by colour, and the makeup overlays in the head picture's space (transparent elsewhere).
[[nodiscard]] std::vector<NamedPicture> pupil_pictures();
[[nodiscard]] std::vector<NamedPicture> makeup_pictures(const FaceStyle& style, const std::string& role);

}  // namespace content
