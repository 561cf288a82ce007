#pragma once
// Text that does not fit its box: a shown label whose printed text is wider or taller than the box its
// layout gives it, or whose wrapped lines were cut off at the bottom. Labels whose box follows the
// text (resize_freely, and the height of resize_height) cannot run out. What "dump overflow" lists.

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct TextOverflow {
    std::string path;  // the label's object
    std::string text;  // without markup
    Vec2 printed{0.0f};
    Vec2 box{0.0f};
    bool cut = false;  // lines dropped at the bottom
};

// Every shown label under the interface roots of the loaded scenes whose text runs out of its box.
[[nodiscard]] std::vector<TextOverflow> find_text_overflows();
// One line per overflow, then "== overflow: N ==".
[[nodiscard]] std::string describe_text_overflows(const std::vector<TextOverflow>& found);

}  // namespace engine
