/*
 * Builds a face_script from a parsed `faces` element by one pass over its children per kind. The
 * passes for the shape lists come before those for the poses, since a speak pose is seeded from
 * the collected speak_indexs. The `reader` helper keeps references to the caller's lookup and to
 * the result under construction, so unknown names and the problem text land in the result
 * directly. When read_pose returns false the half-read pose is dropped and the result goes back as
 * it stands.
 */
#include "heroine/face_script.h"

#include <string_view>

#include "core/table_cells.h"

namespace {

// A missing attribute reads 0.
bool read_number(const pugi::xml_attribute& attribute, float& out) {
    out = 0;
    if (!attribute) return true;
    const auto value = parse_table_float(attribute.value());
    if (value) out = *value;
    return value.has_value();
}

// With keep_empty "a  ni" gives "a", "", "ni", without it "a", "ni"; an empty text gives one empty
// piece or none.
std::vector<std::string> split_on_spaces(std::string_view text, bool keep_empty) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (true) {
        const std::size_t space = text.find(' ', from);
        const std::string_view piece =
            text.substr(from, space == std::string_view::npos ? std::string_view::npos : space - from);
        if (keep_empty || !piece.empty()) pieces.emplace_back(piece);
        if (space == std::string_view::npos) return pieces;
        from = space + 1;
    }
}

class reader {
  public:
    reader(const blend_index_of& blend_index, face_script& out) : m_blend_index(blend_index), m_out(out) {}

    int index_of(const std::string& name) {
        const int index = m_blend_index(name);
        if (index < 0) m_out.unknown_shapes.push_back(name);
        return index;
    }

    // The pose's tooth and blends; false (with the problem said) at a value that is not a number.
    bool read_pose(const pugi::xml_node& element, s_face_data& pose) {
        if (!read_number(element.attribute("tooth"), pose.m_tooth)) return fail(element, "tooth");
        for (const pugi::xml_node blend : element.children("blend")) {
            float value = 0;
            // The value is checked before the name is looked up, so a bad number stops the reading
            // even on a shape the mesh lacks.
            if (!read_number(blend.attribute("value"), value)) return fail(element, "value");
            const int index = index_of(blend.attribute("name").value());
            if (index >= 0) pose.set_data(index, value);
        }
        return true;
    }

  private:
    bool fail(const pugi::xml_node& element, const char* attribute) {
        m_out.problem = std::string("<") + element.name() + " type=\"" + element.attribute("type").value() +
                        "\">: " + attribute + " is not a number";
        return false;
    }

    const blend_index_of& m_blend_index;
    face_script& m_out;
};

}  // namespace

face_script read_face_script(const pugi::xml_node& faces, const blend_index_of& blend_index) {
    face_script out;
    reader read(blend_index, out);
    out.types = split_on_spaces(faces.attribute("type").value(), true);

    for (const pugi::xml_node group : faces.children("speak_indexs"))
        for (const pugi::xml_node index : group.children("index")) {
            const std::string name = index.attribute("name").value();
            const int found = read.index_of(name);
            // Set ahead of the filter below so that a -1 gets through; if the name occurs twice
            // the last one counts.
            if (name == "MouthOpen") out.mouth_open = found;
            if (found >= 0) out.speak_indexs.push_back(found);
        }
    for (const pugi::xml_node group : faces.children("blink_indexs"))
        for (const pugi::xml_node index : group.children("index"))
            if (const int found = read.index_of(index.attribute("name").value()); found >= 0)
                out.blink_indexs.push_back(found);

    for (const pugi::xml_node speak : faces.children("speak")) {
        s_face_data pose;
        for (int index : out.speak_indexs) pose.set_data(index, 0);
        if (!read.read_pose(speak, pose)) return out;
        // Keys split from one element get equal copies of the pose, and a key met again in a later
        // element replaces the earlier pose.
        for (const auto& key : split_on_spaces(speak.attribute("type").value(), false))
            out.speak_datas[key] = pose;
    }
    for (const pugi::xml_node expression : faces.children("expression")) {
        s_face_data pose;
        if (!read.read_pose(expression, pose)) return out;
        // A repeated type overwrites here but still appends below, so the numbered list can be
        // longer than the map.
        out.expressions[expression.attribute("type").value()] = pose;
        out.numbered_expressions.push_back(pose);
    }
    return out;
}
