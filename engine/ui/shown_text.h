#pragma once
// The texts a player sees: every shown label with a text under the interface roots of the loaded
// scenes, and the ones among them written in Chinese script (ideographs, CJK punctuation, full-width
// forms), which "dump chinese" lists so that a run in another language finds the texts nobody looked
// up in its language.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class UILabel;

// Each label that is active, visible and not empty, in hierarchy order.
void for_each_shown_label(const std::function<void(const SceneObject&, const UILabel&)>& visit);

struct ShownText {
    std::string path;  // the label's object
    std::string text;  // without markup
};

[[nodiscard]] std::vector<ShownText> find_chinese_texts();
// One line per text, then "== chinese: N ==".
[[nodiscard]] std::string describe_chinese_texts(const std::vector<ShownText>& found);

}  // namespace engine
