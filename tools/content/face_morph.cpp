/*
 * Builds the mouth's meshes, material, clips and state machine as JSON text and returns the bytes,
 * writing nothing to disk. The table in clip_of() ties each state to a source mesh, a target mesh
 * and the keys of the factor between them. The clips and the controller both read it, so their
 * loop settings agree. A state added to the list in mouth_morph_states() needs its own row there,
 * or it plays as the rest mouth.
 */
#include "tools/content/face_morph.h"

#include <nlohmann/json.hpp>

#include "tools/content/face.h"
#include "tools/content/skeleton.h"

namespace content {

using json = nlohmann::ordered_json;

namespace {

// The ordered JSON type keeps keys as inserted, so equal input gives equal bytes.
std::vector<std::uint8_t> bytes_of(const json& doc) {
    const std::string text = doc.dump(1) + "\n";
    return {text.begin(), text.end()};
}

// One clip of the mouth: the source and target meshes and the factor's keys.
struct morph_clip {
    // Indices into mouth_morph_meshes(), the same numbers that end the mesh paths.
    int src, dst;
    std::vector<std::pair<double, double>> lerp;  // time, factor
    bool loop;
};

// Any name not listed gets the rest mouth. Talk starts and ends at factor 0, so its loop repeats
// without a jump.
morph_clip clip_of(const std::string& state) {
    if (state == "smile") return {0, 1, {{0, 0}, {0.3, 1}}, false};
    if (state == "talk")
        return {0, 2, {{0, 0}, {0.12, 0.9}, {0.24, 0.2}, {0.36, 0.7}, {0.48, 0.05}, {0.6, 0}}, true};
    if (state == "sad") return {0, 3, {{0, 0}, {0.4, 1}}, false};
    if (state == "surprise") return {0, 4, {{0, 0}, {0.15, 1}}, false};
    return {0, 0, {{0, 0}}, false};  // normal
}

}  // namespace

const std::vector<std::string>& mouth_morph_states() {
    static const std::vector<std::string> states = {"normal", "smile", "talk", "sad", "surprise"};
    return states;
}

std::string mouth_morph_mesh_path(std::size_t index) {
    return "meshes/mm_mouth_" + std::to_string(index);
}

// An index past the last outline throws std::out_of_range.
std::vector<std::uint8_t> mouth_morph_mesh_file(std::size_t index) {
    // The outline in model space, carried into the head bone's space (its rest has no turn).
    const MeshData m = mouth_morph_meshes().at(index);
    const vec3 head = bone_head("Bip01 Head");
    json vertices = json::array();
    for (const vec3& p : m.positions) vertices.push_back({p.x - head.x, p.y - head.y, p.z - head.z});
    return bytes_of({{"vertices", vertices}, {"triangles", m.indices}});
}

std::vector<std::uint8_t> mouth_morph_material() {
    return bytes_of({{"shader", "Standard"}, {"color", {0.62, 0.22, 0.27, 1}}});
}

std::vector<std::uint8_t> mouth_morph_clip(const std::string& state) {
    const morph_clip c = clip_of(state);
    json lerp_keys = json::array();
    for (const auto& [t, v] : c.lerp) lerp_keys.push_back({t, v});
    // A mesh id is an index with nothing between two values, hence one key and step interpolation.
    auto constant = [](const char* property, int value) {
        return json{{"path", ""},
                    {"component", "expression"},
                    {"property", property},
                    {"interpolation", "step"},
                    {"keys", {{0, value}}}};
    };
    json lerp = {{"path", ""},
                 {"component", "expression"},
                 {"property", "m_lerp"},
                 {"interpolation", "linear"},
                 {"keys", lerp_keys}};
    // The clip ends at its last key, 0.6 for talk; the floor gives "normal", whose only key is at
    // 0, a length of 0.05.
    return bytes_of({{"length", std::max(0.05, c.lerp.back().first)},
                     {"wrap", c.loop ? "loop" : "clamp_forever"},
                     {"curves", {constant("m_src_id", c.src), constant("m_dst_id", c.dst), lerp}}});
}

std::vector<std::uint8_t> mouth_morph_controller() {
    json states = json::array();
    for (const auto& s : mouth_morph_states())
        states.push_back({{"name", s}, {"clip", "anim/mm_face/" + s}, {"loop", clip_of(s).loop}});
    // Talking stops after four rounds of the mouth; the other faces hold until the next is asked for.
    const json back = {
        {{"from", "talk"}, {"to", "normal"}, {"has_exit_time", true}, {"exit_time", 4.0}, {"duration", 0.2}}};
    return bytes_of({{"default_state", "normal"}, {"states", states}, {"transitions", back}});
}

}  // namespace content
