/*
 * Walks the loaded scenes depth first and hands each shown label to a visitor, then builds the
 * report of Chinese texts on top of that walk. The search copies path and plain text out of the
 * labels, so its result can be kept and formatted without touching the scene again.
 */
#include "engine/ui/shown_text.h"

#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"

namespace engine {

namespace {

using Visit = std::function<void(const SceneObject&, const UILabel&)>;

void walk(const SceneObject& o, bool under_root, const Visit& visit) {
    // An inactive object ends its whole branch, so nothing below it is visited.
    if (!o.active_in_hierarchy()) return;
    // Once true it stays true for all descendants. It is set before the components are read, so a
    // label on the root object itself counts too.
    under_root = under_root || o.get_component<UIRoot>() != nullptr;
    if (under_root) {
        for (const auto& c : o.components()) {
            const auto* label = dynamic_cast<const UILabel*>(c.get());
            if (label && !label->text().empty() && label->is_visible()) visit(o, *label);
        }
    }
    for (const auto& c : o.children()) walk(*c, under_root, visit);
}

bool in_chinese_script(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = decode_utf8(text, at);
        // U+3000 is the ideographic space, which alone does not make a text Chinese.
        if (c.code_point != U'\u3000' && is_cjk(c.code_point)) return true;
        at += c.length;
    }
    return false;
}

}  // namespace

void for_each_shown_label(const Visit& visit) {
    for (Scene* s : Engine::current().scenes().loaded_scenes())
        for (const auto& r : s->roots()) walk(*r, false, visit);
}

std::vector<ShownText> find_chinese_texts() {
    std::vector<ShownText> found;
    for_each_shown_label([&](const SceneObject& o, const UILabel& label) {
        std::string text = label.plain_text();
        if (in_chinese_script(text)) found.push_back({o.path(), std::move(text)});
    });
    return found;
}

std::string describe_chinese_texts(const std::vector<ShownText>& found) {
    std::string out;
    for (const ShownText& f : found) out += fmt::format("{} \"{}\"\n", f.path, f.text);
    return out + fmt::format("== chinese: {} ==\n", found.size());
}

}  // namespace engine
