/*
 * Cuts script references into a file and a label, posts the request to play one, and draws an
 * entry at random by weight. Both splitters share one helper and differ only in the separator; the
 * posting function uses the comma one and moves both halves into its message. The weighted draw
 * reads the raw entry instead, since the splitters drop whatever follows a second separator.
 */
#include "director/director_ref.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/cmessage_center.h"
#include "core/table_cells.h"
#include "engine/log.h"

namespace {

// Without a separator the whole text becomes the file and the label stays empty; "a,b,3" gives "a"
// and "b".
director_ref split_at(std::string_view ref, char separator) {
    const auto first = ref.find(separator);
    if (first == std::string_view::npos) return {std::string(ref), {}};
    std::string_view rest = ref.substr(first + 1);
    return {std::string(ref.substr(0, first)), std::string(rest.substr(0, rest.find(separator)))};
}

}  // namespace

director_ref split_director_ref(std::string_view ref) {
    return split_at(ref, ',');
}

director_ref split_trigger_ref(std::string_view ref) {
    return split_at(ref, ' ');
}

void post_play_director(std::string_view ref) {
    director_ref split = split_director_ref(ref);
    auto play = std::make_shared<s_message>("play_director");
    play->m_string = {std::move(split.file), std::move(split.label)};
    cmessage_center::post(std::move(play));
}

std::optional<std::size_t> weighted_pick(std::span<const std::string_view> entries, engine::Random& random) {
    // Weights are summed rather than expanded into a pool, so a huge weight costs nothing.
    constexpr int kMaxWeight = 1'000'000;
    std::vector<int> weights;
    weights.reserve(entries.size());
    std::int64_t total = 0;
    for (const std::string_view entry : entries) {
        const auto first = entry.find(',');
        const auto second = first == std::string_view::npos ? first : entry.find(',', first + 1);
        int weight = 1;
        if (second != std::string_view::npos) {
            const std::string_view text = entry.substr(second + 1);
            if (const auto given = parse_table_integer<int>(text.substr(0, text.find(','))))
                weight = std::clamp(*given, 0, kMaxWeight);
            else
                engine::log_errorf("director: the weight of \"{}\" is not a whole number; it counts 1",
                                   entry);
        }
        weights.push_back(weight);
        total += weight;
    }
    // An empty list ends here too, with a total of 0. The upper bound keeps the cast below from
    // overflowing.
    if (total == 0 || total > std::numeric_limits<int>::max()) return std::nullopt;
    int draw = random.range_int(0, static_cast<int>(total));
    // Walks the weights as adjoining ranges: with 2, 0 and 3, draws 0 and 1 give index 0 and draws
    // 2 to 4 give index 2. A zero weight can't match, as the draw never drops below 0.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (draw < weights[i]) return i;
        draw -= weights[i];
    }
    return std::nullopt;
}
