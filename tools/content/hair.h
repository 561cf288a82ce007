#pragma once
// Hair built into the heroine: a cap shell over the head with bangs, and for long hair a curtain down
// her back and two locks in front of her shoulders on spring-bone chains.

#include <string>
#include <vector>

#include "tools/content/skeleton.h"

namespace content {

struct Hair {
    std::string name;          // object name ("hair13", "hair21")
    MeshData mesh;             // skinned to `bones` (the heroine's bones followed by `chains`)
    std::vector<Bone> chains;  // chain bones under "Bip01 Head"
    engine::Image picture;     // grey: the material's colour is the hair's
    vec4 colour{1};
};

// The colours of each role's own hair, which her card on the heroine choice shows too.
inline constexpr const char* k_long_hair_colour = "221f2b";
inline constexpr const char* k_role_two_hair_colour = "a8603c";

// The long hair's chain bones under "Bip01 Head" ("hair13_B_1" .. "hair13_R_4").
[[nodiscard]] std::vector<Bone> long_hair_chains();
// 黑长直: long, straight, black.
[[nodiscard]] Hair long_straight_hair();
// A short chestnut bob, the hairstyle 栗色短发.
[[nodiscard]] Hair short_bob_hair();
// The second role's own hair ("varra_hair"): her chestnut bob, which every hairstyle shows on her.
[[nodiscard]] Hair role_two_hair();
// The player's small figure's short dark-brown cut.
[[nodiscard]] Hair short_boy_hair();

}  // namespace content
