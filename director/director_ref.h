#pragma once
// Script references: a file name, a comma and a label ("memory_1,start"), split at the first comma;
// parts after a second comma are ignored, except the weight of a weighted entry ("a,b,3"). The trigger
// table keeps file and label separated by one space instead.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/random.h"

struct director_ref {
    std::string file;
    std::string label;
};

[[nodiscard]] director_ref split_director_ref(std::string_view ref);
// "file label", split at the first space.
[[nodiscard]] director_ref split_trigger_ref(std::string_view ref);

// Asks for the script: "play_director" [file, label].
void post_play_director(std::string_view ref);

// A weighted pick among entries, as if each stood in a pool as often as its weight: the third part of
// an entry (0 or less: never), else 1. A third part that is not a whole number is logged and counts 1.
// The index of the entry picked; nothing when every weight is 0.
[[nodiscard]] std::optional<std::size_t> weighted_pick(std::span<const std::string_view> entries,
                                                       engine::Random& random);
