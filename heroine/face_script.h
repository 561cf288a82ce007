#pragma once
// Reading a face script: the XML document that names the face mesh's blend shapes for mouth shapes,
// blinking and expressions.
//
//   <faces type="src a o e i ni hao">                 syllables a speak text may use, in order
//     <speak_indexs><index name="MouthOpen"/><index name="mouth_a"/></speak_indexs>
//     <blink_indexs><index name="blink"/></blink_indexs>
//     <speak type="a ha" tooth="-8"><blend name="mouth_a" value="80"/></speak>   one pose, many keys
//     <expression type="girl01_smile" tooth="0"><blend name="mouth_smile" value="70"/></expression>
//   </faces>
//
// The kinds are read in a fixed order whatever their order in the document: syllables, mouth shapes,
// eyelid shapes, mouth poses, expressions. A mouth pose first lists every mouth shape at 0, so a
// syllable closes the shapes it does not name. A blend-shape name the mesh lacks is skipped and listed
// in `unknown_shapes`. A `tooth` or `value` that is not a number stops reading there: what came before
// stays and `problem` says where.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "heroine/s_face.h"

struct face_script {
    std::vector<std::string> types;  // the syllable list, empty pieces kept (they never match)
    std::vector<int> speak_indexs;
    int mouth_open = 0;  // shape 0 unless the script names "MouthOpen"; -1 when it names one the mesh lacks
    std::vector<int> blink_indexs;
    std::map<std::string, s_face_data> speak_datas;
    std::map<std::string, s_face_data> expressions;  // by whole name
    std::vector<s_face_data> numbered_expressions;   // the same poses in document order
    std::vector<std::string> unknown_shapes;         // names the mesh lacks, as met
    std::string problem;                             // empty when the whole document was read
};

// The mesh's blend-shape index of a name, -1 when it has none.
using blend_index_of = std::function<int(const std::string& name)>;

// Reads the root element `faces`.
[[nodiscard]] face_script read_face_script(const pugi::xml_node& faces, const blend_index_of& blend_index);
