/*
 * Parses a face-shape file into plain vectors and checks it on the way. The base list is read
 * first, since its length is what the max and min lists of each face are measured against. A
 * broken rule throws a refusal that read_face_shape_file catches, logs and turns into an empty
 * result, so callers never see half a file. s_edit_face_point::get_point later does the arithmetic
 * on these lists.
 */
#include "editors/face_shape_file.h"

#include <cmath>

#include <pugixml.hpp>

#include "core/table_cells.h"
#include "editors/vec3_text.h"
#include "engine/log.h"

namespace {

// No face has more points than this; a file that does is not one of ours.
constexpr std::size_t kMaxPoints = 1024;
constexpr std::size_t kMaxFaces = 256;

// Carries the reason from any depth of the reading to the single catch in read_face_shape_file,
// and does not leave that function.
struct refusal {
    std::string why;
};

// Reads the index children in document order. An expected count of std::size_t(-1) means that any
// number up to the limit will do, as for the base list, which sets the count for the others.
std::vector<engine::Vec3> read_points(pugi::xml_node list, std::size_t expected, const char* what) {
    std::vector<engine::Vec3> out;
    for (pugi::xml_node index : list.children("index")) {
        const auto pos = vec3_text::parse(index.attribute("pos").as_string());
        if (!pos)
            throw refusal{std::string(what) + " point \"" + index.attribute("name").as_string() +
                          "\" has no x,y,z"};
        out.push_back(*pos);
        // Checked after each point, so an oversized list is dropped at the first point too many
        // instead of being read to its end.
        if (out.size() > kMaxPoints) throw refusal{std::string("too many ") + what + " points"};
    }
    if (expected != out.size() && expected != std::size_t(-1))
        throw refusal{std::string(what) + " has " + std::to_string(out.size()) + " points, not " +
                      std::to_string(expected)};
    return out;
}

}  // namespace

// Only the offset from the base is scaled and then added to the incoming position, which lets
// calls for several faces be chained. At -0.5, a minimum one unit below the base moves the point
// down by 0.5; at 0, or for an index the list lacks, the position comes back unchanged.
engine::Vec3 s_edit_face_point::get_point(std::size_t index, engine::Vec3 pos, engine::Vec3 base,
                                          float value) const {
    if (value > 0 && index < max_points.size()) return pos + (max_points[index] - base) * value;
    if (value < 0 && index < min_points.size()) return pos + (min_points[index] - base) * -value;
    return pos;
}

std::optional<face_shape_file> read_face_shape_file(std::string_view xml, std::string_view name) {
    pugi::xml_document doc;
    if (const auto parsed = doc.load_buffer(xml.data(), xml.size()); !parsed) {
        engine::log_errorf("face shapes {}: {} at byte {}; no face can be shaped", name, parsed.description(),
                           parsed.offset);
        return std::nullopt;
    }
    try {
        const pugi::xml_node root = doc.child("faces");
        if (!root) throw refusal{"no <faces>"};
        face_shape_file out;
        const pugi::xml_node base = root.child("base");
        out.base_points = read_points(base, std::size_t(-1), "base");
        // Walks the same children as read_points did, in the same order, so a name, a radius and a
        // base position with equal index belong together.
        for (pugi::xml_node index : base.children("index")) {
            out.point_names.emplace_back(index.attribute("name").as_string());
            const pugi::xml_attribute radius = index.attribute("radius");
            // The default applies only when the attribute is absent; one that is present but
            // unreadable, infinite or negative refuses the file.
            const auto r = radius ? parse_table_float(radius.as_string()) : face_shape_file::kDefaultRadius;
            if (!r || !std::isfinite(*r) || *r < 0) throw refusal{"a radius is not a distance"};
            out.radii.push_back(*r);
        }
        for (pugi::xml_node face : root.children("face")) {
            const auto id = parse_table_integer<int>(face.attribute("id").as_string());
            // The id must equal the number of faces read so far, which rules out gaps and
            // duplicates. A negative id turns into a huge unsigned number and fails too.
            if (!id || std::size_t(*id) != out.faces.size())
                throw refusal{"faces are not numbered 0, 1, 2, ... in order"};
            if (out.faces.size() == kMaxFaces) throw refusal{"too many faces"};
            s_edit_face_point f;
            f.id = *id;
            f.name = face.attribute("name").as_string();
            f.max_points = read_points(face.child("max"), out.base_points.size(), "max");
            f.min_points = read_points(face.child("min"), out.base_points.size(), "min");
            out.faces.push_back(std::move(f));
        }
        return out;
    } catch (const refusal& r) {
        engine::log_errorf("face shapes {}: {}; no face can be shaped", name, r.why);
        return std::nullopt;
    }
}
