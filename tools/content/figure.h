#pragma once
// The heroine's shape as distance fields built on her skeleton's rest pose: the body (neck to toes) and
// the head, and the cylindrical map from her head and body surfaces to pictures (u around the vertical
// axis, 0.5 straight ahead; v down the height), which the face, hair and cloth pictures are painted in.

#include <string>
#include <vector>

#include "tools/content/sdf.h"

namespace content {

[[nodiscard]] float body_field(vec3 p);
[[nodiscard]] float head_field(vec3 p);
// The body's main parts by region, for clothes cut from offset shells.
[[nodiscard]] float torso_field(vec3 p);  // chest, waist, hips, breasts, shoulders and neck root
[[nodiscard]] float arm_field(vec3 p, float side, float from, float to);  // 0 shoulder .. 1 elbow .. 2 wrist
[[nodiscard]] float leg_field(vec3 p, float side, float from, float to);  // 0 hip .. 1 knee .. 2 ankle
[[nodiscard]] float foot_field(vec3 p, float side);

// The bones a point of the body (or of clothes over it) may be weighted to: an arm's bones only for points
// nearer that arm than the torso and legs (below the shoulder clearly nearer, so a raised arm never pulls
// the flank, a bodice's side or the hip the hand hung by up into a sheet; round the shoulder with a
// little give). Empty: any bone.
[[nodiscard]] std::vector<std::string> body_bones_at(vec3 p);

// Cylindrical picture coordinates of a point for a band of heights (top at v = 0).
struct Band {
    float top;
    float bottom;
    float axis_z = 0.0f;
};
[[nodiscard]] vec2 band_uv(vec3 p, Band band);
// Angle around the vertical axis (0 straight ahead, positive to her left) and height of a uv.
[[nodiscard]] vec2 band_angle_height(vec2 uv, Band band);

// The head's picture band, and the point of the head surface at an angle and height, pushed out by
// `offset` along the surface normal (for eyes, lids and mouth laid on the face).
[[nodiscard]] Band head_band();
[[nodiscard]] vec3 head_surface_point(float angle, float height, float offset);

}  // namespace content
