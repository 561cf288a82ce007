/*
 * Turns worn items and face values into a JSON object and back. Reading judges each member by
 * itself, so a missing or unusable one leaves only its own entry absent. Both directions share
 * kSlots and face_key, which ties items[i] to kSlots[i].
 */
#include "editors/makeup_design.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace makeup_design {

bool takes_type(const slot& s, int type) {
    return std::ranges::find(s.types, type) != s.types.end();
}

std::string face_key(int face) {
    return fmt::format("Face{:02}", face);
}

nlohmann::ordered_json content(const std::array<int, 4>& items, const std::vector<float>& faces) {
    // The ordered type keeps insertion order, slots first and then faces; plain nlohmann::json
    // would sort the keys.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < kSlots.size(); ++i) out[kSlots[i].key] = items[i];
    for (std::size_t k = 0; k < faces.size(); ++k) out[face_key(int(k))] = faces[k];
    return out;
}

look read(const nlohmann::json& content, int face_count) {
    look out;
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        const auto member = content.find(kSlots[i].key);
        if (member == content.end() || !member->is_number_integer()) continue;
        // Large unsigned values need their own comparison: 18446744073709551615 fetched as long
        // long would turn into -1 and pass the range test.
        if (member->is_number_unsigned()) {
            const auto id = member->get<unsigned long long>();
            if (id <= unsigned(std::numeric_limits<int>::max())) out.items[i] = int(id);
        } else {
            const auto id = member->get<long long>();
            if (id >= std::numeric_limits<int>::min() && id <= std::numeric_limits<int>::max())
                out.items[i] = int(id);
        }
    }
    // A negative face count gives an empty list.
    out.faces.resize(std::size_t(std::max(face_count, 0)));
    for (int k = 0; k < face_count; ++k) {
        const auto member = content.find(face_key(k));
        if (member == content.end() || !member->is_number()) continue;
        const double value = member->get<double>();
        if (std::isfinite(value)) out.faces[std::size_t(k)] = std::clamp(float(value), -1.0f, 1.0f);
    }
    return out;
}

}  // namespace makeup_design
