/*
 * Parses the pose definition XML into expression sliders grouped by tab and a list of bones with
 * their ranges. Bones are read in one pass and rest angles in a later one, which looks each bone
 * up by name. Only bad XML or a missing root loses the whole result; a bad element costs just
 * itself. Each accepted bone leaves here with its sliders at rest and no scene object bound.
 */
#include "editors/pose_definition.h"

#include <algorithm>
#include <cmath>

#include <pugixml.hpp>

#include "core/table_cells.h"
#include "editors/vec3_text.h"
#include "engine/log.h"

namespace {

// Far more than any editor shows; a file with more is not one of ours.
constexpr std::size_t kMaxEntries = 512;
// This limits both the axis letters and the attributes looked for, v0 to v3.
constexpr std::size_t kMaxRanges = 4;

// "upper,lower", two finite numbers, the upper bound first.
std::optional<pose_range> read_range(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto upper = parse_table_float(text.substr(0, comma));
    const auto lower = parse_table_float(text.substr(comma + 1));
    // Equal bounds pass, giving a range without span; "-40,40" is refused because the upper bound
    // must come first.
    if (!upper || !lower || !std::isfinite(*upper) || !std::isfinite(*lower) || *upper < *lower)
        return std::nullopt;
    return pose_range(*upper, *lower, 0.0f);
}

// An empty text passes too, which allows a bone without sliders as long as it has no ranges
// either.
bool axis_letters(std::string_view type) {
    return type.size() <= kMaxRanges && std::all_of(type.begin(), type.end(), [](char c) {
               return c == 'x' || c == 'y' || c == 'z' || c == 'w';
           });
}

std::optional<pose_value> read_bone(pugi::xml_node bone, std::string_view file) {
    pose_value entry;
    entry.m_name = bone.attribute("name").as_string();
    entry.m_range_name = bone.attribute("type").as_string();
    if (entry.m_name.empty() || !axis_letters(entry.m_range_name)) {
        engine::log_errorf(
            "pose definition {}: the bone \"{}\" has no name or axis letters \"{}\"; it is skipped", file,
            entry.m_name, entry.m_range_name);
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kMaxRanges; ++i) {
        // Gaps are closed up: with only v0 and v2 present, v2 becomes range 1 and belongs to the
        // second axis letter.
        const pugi::xml_attribute v = bone.attribute(("v" + std::to_string(i)).c_str());
        if (!v) continue;
        const auto range = read_range(v.as_string());
        if (!range) {
            engine::log_errorf(
                "pose definition {}: range v{} of \"{}\" is not \"upper,lower\"; the bone is skipped", file,
                i, entry.m_name);
            return std::nullopt;
        }
        entry.m_range.push_back(*range);
    }
    // Letters and ranges are paired by index from here on, so their counts must match; "xyz" with
    // only v0 and v1 is refused.
    if (entry.m_range.size() != entry.m_range_name.size()) {
        engine::log_errorf("pose definition {}: \"{}\" has {} ranges for the axes \"{}\"; it is skipped",
                           file, entry.m_name, entry.m_range.size(), entry.m_range_name);
        return std::nullopt;
    }
    // Places the sliders from the ranges just read, so it must come after them. For "10,-70" the
    // span is 80, the slider goes to 70 / 80 = 0.875 and the offset is -70 + 80 * 0.875 = 0.
    entry.reset();
    return entry;
}

}  // namespace

std::optional<pose_definition> read_pose_definition(std::string_view xml, std::string_view name) {
    pugi::xml_document doc;
    if (const auto parsed = doc.load_buffer(xml.data(), xml.size()); !parsed) {
        engine::log_errorf("pose definition {}: {} at byte {}; the pose editor has no bones", name,
                           parsed.description(), parsed.offset);
        return std::nullopt;
    }
    const pugi::xml_node root = doc.child("bones");
    if (!root) {
        engine::log_errorf("pose definition {}: no <bones>; the pose editor has no bones", name);
        return std::nullopt;
    }
    pose_definition out;
    std::size_t faces = 0;
    for (pugi::xml_node face : root.children("face")) {
        const auto type = parse_table_integer<int>(face.attribute("type").as_string());
        const auto index = parse_table_integer<int>(face.attribute("index").as_string());
        if (!type || !index || *index < 0) {
            engine::log_errorf(
                "pose definition {}: the expression \"{}\" has no tab or blend shape; it is skipped", name,
                face.attribute("name").as_string());
            continue;
        }
        // Only accepted expressions count towards the limit, and the first one past 512 ends the
        // loop.
        if (++faces > kMaxEntries) break;
        out.tabs[*type].push_back({*index, *type, face.attribute("name").as_string()});
    }
    for (pugi::xml_node bone : root.children("bone")) {
        auto entry = read_bone(bone, name);
        if (!entry) continue;
        auto same = std::find_if(out.bones.begin(), out.bones.end(),
                                 [&](const pose_value& b) { return b.m_name == entry->m_name; });
        // A replacement keeps the earlier bone's place in the list and is still accepted when the
        // list is full. A later bone that fails its checks never gets here, so the earlier one
        // stays.
        if (same != out.bones.end()) {
            *same = std::move(*entry);
        } else if (out.bones.size() < kMaxEntries) {
            out.bones.push_back(std::move(*entry));
        }
    }
    // Running after all bones are in, this lets a <base> stand before its <bone> in the file, and
    // a replaced bone still gets its rest angle. Of several valid ones for the same bone, the last
    // wins.
    for (pugi::xml_node base : root.children("base")) {
        const std::string bone = base.attribute("name").as_string();
        auto entry = std::find_if(out.bones.begin(), out.bones.end(),
                                  [&](const pose_value& b) { return b.m_name == bone; });
        if (entry == out.bones.end()) {
            engine::log_warningf("Pose Dic No Have:{}", bone);
            continue;
        }
        const auto angle = vec3_text::parse(base.attribute("angle").as_string());
        if (!angle) {
            engine::log_errorf("pose definition {}: the rest angle of \"{}\" is not x,y,z; it stays 0,0,0",
                               name, bone);
            continue;
        }
        entry->m_base = *angle;
    }
    return out;
}
