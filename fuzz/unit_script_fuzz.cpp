// Unit scripts are data files the player's download can replace. Any document reads without a crash;
// fire times are never NaN (a huge wait may push later steps to infinity, which never fire), and a
// document read without a problem gives every element it holds.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include <pugixml.hpp>

#include "engine/log.h"
#include "heroine/unit_script.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    const pugi::xml_node root = doc.child("unit");
    const unit_script script = read_unit_script(root, [](const std::string& key) { return key; });
    std::size_t steps = 0;
    for (const auto& set : script.actions) {
        for (const auto& step : set.m_actions) {
            if (std::isnan(step.m_time)) std::abort();
            ++steps;
        }
    }
    if (script.problem.empty()) {
        auto count = [](const pugi::xml_node& node, const char* name) {
            const auto children = node.children(name);
            return static_cast<std::size_t>(std::distance(children.begin(), children.end()));
        };
        std::size_t written = 0;
        for (auto set : root.children("actions")) written += count(set, "atcion");
        if (script.default_parts.size() != count(root, "default_part") ||
            script.default_clips.size() != count(root, "default_clip") ||
            script.actions.size() != count(root, "actions") || steps != written ||
            (root && !script.attributes_read))
            std::abort();
    }
    return 0;
}
