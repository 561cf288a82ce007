#pragma once
// The content of a makeup design code: the four worn makeup items (lip gloss, eyebrows, eye shadow,
// pupils) as item ids, then the face-shape values as "Face00", "Face01", ... (at least two digits),
// one per face of the heroine shown when the code was made. The code does not name the heroine.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace makeup_design {

// One makeup slot: its key in the code, its dress slot ("sz_" and the number), the two item types it
// takes, and the item a player has before choosing any.
struct slot {
    const char* key;
    int dress_slot;
    std::array<int, 2> types;
    int default_id;
};
inline constexpr std::array<slot, 4> kSlots = {{{"LipGloss", 15, {15, 34}, 150001},
                                                {"EyeBrow", 16, {16, 35}, 160001},
                                                {"EyeShadow", 17, {17, 36}, 170001},
                                                {"meitong", 18, {18, 37}, 180001}}};

[[nodiscard]] bool takes_type(const slot& s, int type);
// "Face05" for face 5.
[[nodiscard]] std::string face_key(int face);

[[nodiscard]] nlohmann::ordered_json content(const std::array<int, 4>& items,
                                             const std::vector<float>& faces);

// What a code holds: each slot's id when the key holds an integer, each of the first `face_count`
// faces' value (clamped to -1..1) when its key holds a finite number; absent otherwise.
struct look {
    std::array<std::optional<int>, 4> items;
    std::vector<std::optional<float>> faces;
};
[[nodiscard]] look read(const nlohmann::json& content, int face_count);

}  // namespace makeup_design
