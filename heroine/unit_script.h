#pragma once
// Reading a unit script: the XML document that names what a character model wears by default, the
// clips it is given, its action sets and its catalogue of parts.
//
//   <unit name_height="2.3" accept="Bip01 Spine1" speed="2">
//     <default_part name="body33"/>            parts worn when nobody asked for others
//     <default_clip name="anim/ready"/>         clip paths added to the model
//     <actions name="wave" speed="1" probability="1" step="0">
//       <atcion type="anim" name="girl01_wave" time="0"/>   (the step element is spelt so)
//       <atcion type="action_wait" v0="2" time="1"/>          later steps of the set fire 2 s later
//     </actions>
//     <part name="body33"><mesh type="body" bone="" pack="unit/body33" part="body33_mesh"/></part>
//   </unit>
//
// The reader takes the kinds in a fixed order: default parts, default clips, the root's attributes,
// then the action sets. A missing required attribute or a number that does not parse stops it there:
// what came before stays, the set being read is dropped, and `problem` says where. The parts
// catalogue is not read here; the part changer looks its entries up when it needs them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "heroine/s_action.h"

struct unit_script {
    std::vector<std::string> default_parts;
    std::vector<std::string> default_clips;
    // The root's attributes, once the reader got that far (`attributes_read`); each is absent when the
    // document leaves it out.
    bool attributes_read = false;
    std::optional<float> name_height;  // as written; an empty text counts as given but empty
    bool name_height_given = false;
    std::optional<std::string> accept;
    std::optional<int> speed;
    std::vector<s_action_set> actions;
    // Fire times of the last "skill_end" step of a set named "attack", and of any other set.
    std::optional<float> attack_end_time;
    std::optional<float> skill_end_time;
    std::string problem;  // empty when the whole document was read
};

// A user text by its language key ("mm_talk" steps keep the texts of the language active now).
using unit_script_texts = std::function<std::string(const std::string& key)>;

// Reads the root element `unit` (its kinds as above).
[[nodiscard]] unit_script read_unit_script(const pugi::xml_node& root, const unit_script_texts& texts);
