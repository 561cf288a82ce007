/*
 * Computes the control points of the face and the sliders that move them, then writes both as one
 * XML file per heroine. Points are placed by angle and height and projected onto the head, while a
 * shared table says which points each slider pulls and how far. The two role lists pick sliders
 * from that table, and their order becomes the ids in the file. Only her left side and the centre
 * line are written by hand; the right side is mirrored from them. Everything stays in glTF space
 * until the XML text is made, where x changes sign.
 */
#include "tools/content/face_shapes.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/files/file_io.h"
#include "tools/content/face.h"
#include "tools/content/figure.h"

namespace content {
namespace {

// One feature's change: how far each of its points goes at the slider's right end (glTF space, her
// left at +x); the left end goes as far the other way. Points named with "_L" move their "_R" twin
// mirrored.
struct Pull {
    // Must match a name in placed_points(): the XML writer joins the two by name, and a pull on an
    // unknown point would change nothing.
    std::string point;
    vec3 by;
};

// The key serves three ends: it is looked up by the role lists, written as the face's name in the
// XML, and used as the key of the label.
struct Feature {
    std::string key;
    std::string zh_cn, en, zh_tw;
    std::vector<Pull> pulls;
};

// The length test asks for at least one character before the suffix. Points on the centre line,
// such as "chin" and "nose_tip", carry no suffix and so get no twin.
bool paired(const std::string& name) {
    return name.size() > 2 && name.compare(name.size() - 2, 2, "_L") == 0;
}
// Call it only when paired() holds, since it cuts the last two characters unchecked: "cheek_L"
// becomes "cheek_R".
std::string twin(const std::string& name) {
    return name.substr(0, name.size() - 2) + "_R";
}

// Both heads are one shape, so both files share the points, placed from the first face's features.
struct Placed {
    // Angle in radians around the head, positive to her left, and height in metres; the radius
    // passes through to the file unchanged.
    std::string name;
    float angle, height, radius;
};

// The order here is the order of the points in the file. Features that are painted on the face
// follow the landmarks, so they move along when the style changes, while forehead, cheek, jaw,
// chin and nose bridge sit at fixed places.
std::vector<Placed> placed_points() {
    const FaceLandmarks f = face_landmarks(role_one_face());
    // Halfway between the brow's ends by angle; the point itself is then raised 0.003 above the
    // brow line, with both ends set slightly below it.
    const float brow_mid = (f.brow_inner_angle + f.brow_outer_angle) / 2;
    // Angles grow towards her left, so the inner corner of the left eye is the centre minus the
    // half width and the outer corner is the centre plus it. The lid points use 1.1 and 0.85 of
    // the half height, which puts the upper one further from the centre than the lower.
    return {
        {"forehead", 0.0f, 1.565f, 0.045f},
        {"cheek_L", 0.62f, 1.425f, 0.035f},
        {"jaw_L", 0.78f, 1.37f, 0.04f},
        {"chin_L", 0.28f, 1.345f, 0.025f},
        {"chin", 0.0f, 1.33f, 0.03f},
        {"brow_in_L", f.brow_inner_angle, f.brow_y - 0.001f, 0.012f},
        {"brow_mid_L", brow_mid, f.brow_y + 0.003f, 0.012f},
        {"brow_out_L", f.brow_outer_angle, f.brow_y - 0.002f, 0.012f},
        {"eye_in_L", f.eye_angle - f.eye_half_width, f.eye_y - 0.001f, 0.011f},
        {"eye_out_L", f.eye_angle + f.eye_half_width, f.eye_y + 0.003f, 0.011f},
        {"eye_top_L", f.eye_angle, f.eye_y + f.eye_half_height * 1.1f, 0.011f},
        {"eye_bot_L", f.eye_angle, f.eye_y - f.eye_half_height * 0.85f, 0.010f},
        {"nose_bridge", 0.0f, 1.465f, 0.014f},
        {"nose_tip", 0.0f, f.nose_y, 0.014f},
        {"nostril_L", 0.075f, f.nose_y - 0.006f, 0.010f},
        {"lip_up", 0.0f, f.mouth_y + 0.005f, 0.009f},
        {"lip_down", 0.0f, f.mouth_y - 0.006f, 0.009f},
        {"mouth_L", f.mouth_half_angle, f.mouth_y + 0.0015f, 0.010f},
    };
}

// Every feature a slider can change, by key.
const std::map<std::string, Feature>& features() {
    // Built on the first call and kept for the whole run, so references into it stay valid.
    static const std::map<std::string, Feature> all = [] {
        // Equal pulls shift a feature whole, as eye spacing does with 0.004 on all four eye
        // points; opposite pulls resize it, as eye size does with -0.002 at the inner corner and
        // 0.003 at the outer. A centre point has no twin, so a sideways pull would push it off the
        // middle: bridge width therefore pulls nose_bridge back in z instead.
        const std::vector<Feature> list = {
            {"face_edit_jaw_width", "下颌宽度", "Jaw width", "下頜寬度", {{"jaw_L", {0.009f, 0, -0.002f}}}},
            {"face_edit_chin_length",
             "下巴长度",
             "Chin length",
             "下巴長度",
             {{"chin", {0, -0.009f, 0.002f}}, {"chin_L", {0, -0.005f, 0}}}},
            {"face_edit_cheek", "脸颊宽度", "Cheeks", "臉頰寬度", {{"cheek_L", {0.007f, 0.001f, 0.002f}}}},
            {"face_edit_chin_width", "下巴宽度", "Chin width", "下巴寬度", {{"chin_L", {0.007f, 0, 0}}}},
            {"face_edit_face_length",
             "脸型长度",
             "Face length",
             "臉型長度",
             {{"forehead", {0, 0.008f, 0}}, {"chin", {0, -0.005f, 0}}}},
            {"face_edit_chin_point", "下巴尖翘", "Chin point", "下巴尖翹", {{"chin", {0, -0.002f, 0.008f}}}},
            {"face_edit_brow_height",
             "眉毛高低",
             "Brow height",
             "眉毛高低",
             {{"brow_in_L", {0, 0.005f, 0}}, {"brow_mid_L", {0, 0.005f, 0}}, {"brow_out_L", {0, 0.005f, 0}}}},
            {"face_edit_brow_tilt",
             "眉毛角度",
             "Brow angle",
             "眉毛角度",
             {{"brow_in_L", {0, -0.003f, 0}}, {"brow_out_L", {0, 0.004f, 0}}}},
            {"face_edit_brow_spacing",
             "眉间距离",
             "Brow spacing",
             "眉間距離",
             {{"brow_in_L", {0.004f, 0, 0}}, {"brow_mid_L", {0.003f, 0, 0}}}},
            {"face_edit_brow_arch",
             "眉峰弧度",
             "Brow arch",
             "眉峰弧度",
             {{"brow_mid_L", {0, 0.004f, 0.001f}}}},
            {"face_edit_brow_depth",
             "眉骨高度",
             "Brow ridge",
             "眉骨高度",
             {{"brow_in_L", {0, 0, 0.004f}}, {"brow_mid_L", {0, 0, 0.004f}}, {"brow_out_L", {0, 0, 0.003f}}}},
            {"face_edit_eye_size",
             "眼睛大小",
             "Eye size",
             "眼睛大小",
             {{"eye_in_L", {-0.002f, 0, 0}},
              {"eye_out_L", {0.003f, 0.001f, 0}},
              {"eye_top_L", {0, 0.003f, 0}},
              {"eye_bot_L", {0, -0.002f, 0}}}},
            {"face_edit_eye_spacing",
             "眼距",
             "Eye spacing",
             "眼距",
             {{"eye_in_L", {0.004f, 0, 0}},
              {"eye_out_L", {0.004f, 0, -0.001f}},
              {"eye_top_L", {0.004f, 0, 0}},
              {"eye_bot_L", {0.004f, 0, 0}}}},
            {"face_edit_eye_height",
             "眼睛高低",
             "Eye height",
             "眼睛高低",
             {{"eye_in_L", {0, 0.004f, 0}},
              {"eye_out_L", {0, 0.004f, 0}},
              {"eye_top_L", {0, 0.004f, 0}},
              {"eye_bot_L", {0, 0.004f, 0}}}},
            {"face_edit_eye_tilt",
             "眼角角度",
             "Eye tilt",
             "眼角角度",
             {{"eye_in_L", {0, -0.002f, 0}}, {"eye_out_L", {0, 0.004f, 0}}}},
            {"face_edit_eye_width",
             "眼睛长度",
             "Eye width",
             "眼睛長度",
             {{"eye_in_L", {-0.002f, 0, 0}}, {"eye_out_L", {0.003f, 0, 0}}}},
            {"face_edit_eye_open",
             "眼睛开合",
             "Eye opening",
             "眼睛開合",
             {{"eye_top_L", {0, 0.003f, 0}}, {"eye_bot_L", {0, -0.002f, 0}}}},
            {"face_edit_eye_depth",
             "眼窝深浅",
             "Eye depth",
             "眼窩深淺",
             {{"eye_in_L", {0, 0, -0.003f}}, {"eye_top_L", {0, 0, -0.003f}}, {"eye_bot_L", {0, 0, -0.003f}}}},
            {"face_edit_nose_height",
             "鼻子高低",
             "Nose height",
             "鼻子高低",
             {{"nose_tip", {0, 0.005f, 0}}, {"nostril_L", {0, 0.005f, 0}}}},
            {"face_edit_nose_width", "鼻翼宽度", "Nose width", "鼻翼寬度", {{"nostril_L", {0.004f, 0, 0}}}},
            {"face_edit_nose_bridge",
             "鼻梁高度",
             "Nose bridge",
             "鼻樑高度",
             {{"nose_bridge", {0, 0, 0.005f}}}},
            {"face_edit_nose_tip", "鼻尖挺翘", "Nose tip", "鼻尖挺翹", {{"nose_tip", {0, 0.002f, 0.006f}}}},
            {"face_edit_nostril",
             "鼻孔大小",
             "Nostrils",
             "鼻孔大小",
             {{"nostril_L", {0.002f, -0.002f, 0.001f}}}},
            {"face_edit_nose_length",
             "鼻子长度",
             "Nose length",
             "鼻子長度",
             {{"nose_tip", {0, -0.005f, 0.001f}}, {"nostril_L", {0, -0.004f, 0}}}},
            {"face_edit_bridge_width",
             "鼻梁宽度",
             "Bridge width",
             "鼻樑寬度",
             {{"nose_bridge", {0, 0, -0.003f}}}},
            {"face_edit_mouth_width", "嘴巴宽度", "Mouth width", "嘴巴寬度", {{"mouth_L", {0.005f, 0, 0}}}},
            {"face_edit_mouth_height",
             "嘴巴高低",
             "Mouth height",
             "嘴巴高低",
             {{"lip_up", {0, 0.004f, 0}}, {"lip_down", {0, 0.004f, 0}}, {"mouth_L", {0, 0.004f, 0}}}},
            {"face_edit_upper_lip", "上唇厚度", "Upper lip", "上唇厚度", {{"lip_up", {0, 0.002f, 0.002f}}}},
            {"face_edit_lower_lip",
             "下唇厚度",
             "Lower lip",
             "下唇厚度",
             {{"lip_down", {0, -0.002f, 0.002f}}}},
            {"face_edit_mouth_corner",
             "嘴角上扬",
             "Mouth corners",
             "嘴角上揚",
             {{"mouth_L", {0, 0.003f, 0}}}},
            {"face_edit_mouth_forward",
             "嘴唇前后",
             "Lips forward",
             "嘴唇前後",
             {{"lip_up", {0, 0, 0.003f}}, {"lip_down", {0, 0, 0.003f}}, {"mouth_L", {0, 0, 0.002f}}}},
        };
        // The map sorts by key, so the order of the list above is lost. If a key appears twice,
        // emplace keeps the first entry and drops the later one.
        std::map<std::string, Feature> by_key;
        for (const auto& f : list) by_key.emplace(f.key, f);
        return by_key;
    }();
    return all;
}

// The features above are written at a scale a designer reads easily; a slider's end goes this much
// further, so a change shows at the editor's close-up.
constexpr float kReach = 2.5f;

// Turns keys into sliders in the order given, and that order matters because the position becomes
// the id. A key missing from the table throws std::out_of_range.
std::vector<FaceControl> controls_of(const std::vector<std::string>& keys) {
    std::vector<FaceControl> out;
    for (const auto& key : keys) {
        FaceControl control{key, {}};
        for (const Pull& pull : features().at(key).pulls) {
            // For jaw width, {0.009, 0, -0.002} becomes {0.0225, 0, -0.005}.
            const vec3 by = pull.by * kReach;
            control.moves.push_back({pull.point, by, -by});
            if (paired(pull.point)) {
                // Only x flips, so both sides move outward or inward together and rise or fall
                // together. With jaw width at its right end, jaw_L goes 0.0225 towards +x and
                // jaw_R 0.0225 towards -x, while both go back by 0.005.
                const vec3 mirrored(-by.x, by.y, by.z);
                control.moves.push_back({twin(pull.point), mirrored, -mirrored});
            }
        }
        out.push_back(std::move(control));
    }
    return out;
}

// Up to seven significant digits, without trailing zeros. The comparison also catches negative
// zero, which would otherwise print as "-0"; game_pos() can make one by negating the x of a point
// on the centre line.
std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", double(v) == 0.0 ? 0.0 : double(v));
    return text;
}

// The game's space is glTF's mirrored across x = 0.
std::string game_pos(vec3 p) {
    // Her left, at +x in glTF, lands at -x here; y and z keep their signs.
    return number(-p.x) + "," + number(p.y) + "," + number(p.z);
}

}  // namespace

// Each right-hand point follows its left one directly, taken from the head surface at the negated
// angle with the same height and radius. The 18 placed points, 12 of them paired, give 30.
std::vector<FacePoint> face_points() {
    std::vector<FacePoint> out;
    for (const Placed& p : placed_points()) {
        out.push_back({p.name, head_surface_point(p.angle, p.height, 0), p.radius});
        if (paired(p.name))
            out.push_back({twin(p.name), head_surface_point(-p.angle, p.height, 0), p.radius});
    }
    return out;
}

// Ids in order; the first heroine's 14 and 16 have no slider in the editor.
std::vector<FaceControl> role_one_controls() {
    // Nose bridge is 14 and nostril is 16; they must keep their places although the editor doesn't
    // show them, or each later id would shift. Chin width, face length and chin point come last,
    // as 25 to 27, and the eye width, opening and depth sliders are left out.
    return controls_of({"face_edit_jaw_width",     "face_edit_chin_length", "face_edit_cheek",
                        "face_edit_brow_height",   "face_edit_brow_tilt",   "face_edit_brow_spacing",
                        "face_edit_brow_arch",     "face_edit_brow_depth",  "face_edit_eye_size",
                        "face_edit_eye_spacing",   "face_edit_eye_height",  "face_edit_eye_tilt",
                        "face_edit_nose_height",   "face_edit_nose_width",  "face_edit_nose_bridge",
                        "face_edit_nose_tip",      "face_edit_nostril",     "face_edit_nose_length",
                        "face_edit_bridge_width",  "face_edit_mouth_width", "face_edit_mouth_height",
                        "face_edit_upper_lip",     "face_edit_lower_lip",   "face_edit_mouth_corner",
                        "face_edit_mouth_forward", "face_edit_chin_width",  "face_edit_face_length",
                        "face_edit_chin_point"});
}

// Uses all 31 features in an order of its own, so an id means different things for the two
// heroines: brow height is 6 here but 3 for the first.
std::vector<FaceControl> role_two_controls() {
    return controls_of({"face_edit_jaw_width",    "face_edit_chin_length", "face_edit_cheek",
                        "face_edit_chin_width",   "face_edit_face_length", "face_edit_chin_point",
                        "face_edit_brow_height",  "face_edit_brow_tilt",   "face_edit_brow_spacing",
                        "face_edit_brow_arch",    "face_edit_brow_depth",  "face_edit_eye_size",
                        "face_edit_eye_spacing",  "face_edit_eye_height",  "face_edit_eye_tilt",
                        "face_edit_eye_width",    "face_edit_eye_open",    "face_edit_eye_depth",
                        "face_edit_nose_height",  "face_edit_nose_width",  "face_edit_nose_bridge",
                        "face_edit_nose_tip",     "face_edit_nostril",     "face_edit_nose_length",
                        "face_edit_bridge_width", "face_edit_mouth_width", "face_edit_mouth_height",
                        "face_edit_upper_lip",    "face_edit_lower_lip",   "face_edit_mouth_corner",
                        "face_edit_mouth_forward"});
}

// One label per feature, sorted by key rather than by slider id, so a label has to be found by its
// key and not by its position.
std::vector<FaceLabel> face_labels() {
    std::vector<FaceLabel> out;
    for (const auto& [key, f] : features()) out.push_back({key, f.zh_cn, f.en, f.zh_tw});
    return out;
}

// Lists the base points first, then a block per slider with its right end before its left. Names
// and keys go in unescaped, so they must stay free of quotes, ampersands and angle brackets.
std::string face_shape_xml(const std::vector<FaceControl>& controls) {
    const auto points = face_points();
    std::string xml = "<faces>\n  <base>\n";
    for (const auto& p : points)
        xml += "    <index name=\"" + p.name + "\" pos=\"" + game_pos(p.base) + "\" radius=\"" +
               number(p.radius) + "\" />\n";
    xml += "  </base>\n";
    // The id is the position in the list, counted from 0.
    for (std::size_t id = 0; id < controls.size(); ++id) {
        xml += "  <face id=\"" + std::to_string(id) + "\" name=\"" + controls[id].key + "\">\n";
        for (const bool max : {true, false}) {
            xml += max ? "    <max>" : "    <min>";
            // Each end lists every point, including those the slider leaves alone, so an end can
            // be read without consulting the base list.
            for (const auto& p : points) {
                // Starts from the base, so a point with no matching move is written where it
                // rests, and several moves on one point add up. The sum is made in glTF space and
                // mirrored only when printed: jaw_L at the right end of jaw width gains 0.0225 in
                // x here, which lowers its x in the file by the same amount.
                vec3 at = p.base;
                for (const auto& move : controls[id].moves)
                    if (move.point == p.name) at += max ? move.at_max : move.at_min;
                xml += "<index name=\"" + p.name + "\" pos=\"" + game_pos(at) + "\" />";
            }
            xml += max ? "</max>\n" : "</min>\n";
        }
        xml += "  </face>\n";
    }
    xml += "</faces>\n";
    return xml;
}

// Both texts are made afresh on each call from the tables above; the base block is the same in the
// two files, and only the faces differ.
std::vector<FaceShapeFile> face_shape_files() {
    return {{"config/face_data_mirel.xml", face_shape_xml(role_one_controls())},
            {"config/face_data_varra.xml", face_shape_xml(role_two_controls())}};
}

// A failed write doesn't stop the loop, so the other file is still attempted and each failure gets
// its own message. The result is true only if both were written.
bool write_face_shape_files(const std::filesystem::path& data) {
    bool ok = true;
    for (const auto& file : face_shape_files()) {
        const auto path = data / "streaming" / file.path;
        if (!engine::write_file_atomic(path, std::vector<std::uint8_t>(file.text.begin(), file.text.end()))) {
            std::fprintf(stderr, "roomlife-content: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace content
