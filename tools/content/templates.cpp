#include "tools/content/templates.h"

#include <map>

#include "tools/content/face.h"
#include "tools/content/face_morph.h"
#include "tools/content/hair.h"
#include "tools/content/outfits.h"
#include "tools/content/skeleton.h"

namespace content {

using json = nlohmann::ordered_json;

namespace {

// Every bone's parent: the skeleton, the long hair's chains and every part's chains.
const std::map<std::string, std::string>& bone_parents() {
    static const std::map<std::string, std::string> parents = [] {
        std::map<std::string, std::string> out;
        auto take = [&](const std::vector<Bone>& bones) {
            for (const auto& b : bones) out[b.name] = b.parent;
        };
        take(heroine_bones());
        take(long_hair_chains());
        for (const auto& part : part_list()) take(part_chains(part.name));
        return out;
    }();
    return parents;
}

json vec(double x, double y, double z) {
    return json::array({x, y, z});
}

// The first link of each chain among `bones` (its parent is not a chain bone).
std::vector<std::string> chain_roots(const std::vector<Bone>& bones) {
    std::vector<std::string> roots;
    for (const auto& b : bones)
        if (b.name.ends_with("_1")) roots.push_back(b.name);
    return roots;
}

json chain(const TemplateFile& t, const std::string& root, double radius,
           const std::vector<std::string>& colliders, double stiffness) {
    json c = {{"type", "SmoothJoint"}, {"RootObj", t.ref(bone_path(root))}, {"ChildAutoSetOn", true},
              {"RadiusAllOn", true},   {"CollisionRadiusAll", radius},      {"SpringHardness", stiffness},
              {"Centroid", t.ref("")}};
    if (!colliders.empty()) {
        json roots = json::array();
        for (const auto& path : colliders) roots.push_back(t.ref(path));
        c["ColliderRootObj"] = roots;
        c["ColliderAutoSetOn"] = true;
    }
    return c;
}

// A group of spring-bone sphere colliders hung on a bone: centres in the bone's space.
struct ColliderGroup {
    std::string name, bone;
    std::vector<std::pair<json, double>> spheres;  // centre, radius
};

// The body the chains of her hair and skirts keep clear of.
std::vector<ColliderGroup> body_colliders() {
    return {
        {"coll_head", "Bip01 Head", {{vec(0, 0.11, 0.0), 0.105}}},
        {"coll_neck", "Bip01 Neck", {{vec(0, 0.035, 0.0), 0.048}}},
        {"coll_chest", "Bip01 Spine2", {{vec(0, 0.05, 0.015), 0.11}, {vec(0, -0.06, 0.0), 0.1}}},
        {"coll_pelvis", "Bip01 Pelvis", {{vec(0, -0.03, 0.0), 0.125}}},
        {"coll_L_thigh", "Bip01 L Thigh", {{vec(0, -0.1, 0.01), 0.078}, {vec(0, -0.25, 0.01), 0.066}}},
        {"coll_R_thigh", "Bip01 R Thigh", {{vec(0, -0.1, 0.01), 0.078}, {vec(0, -0.25, 0.01), 0.066}}},
        {"coll_L_arm", "Bip01 L UpperArm", {{vec(-0.03, -0.09, -0.004), 0.045}}},
        {"coll_R_arm", "Bip01 R UpperArm", {{vec(0.03, -0.09, -0.004), 0.045}}},
    };
}

std::string collider_path(const ColliderGroup& g) {
    return bone_path(g.bone) + "/" + g.name;
}

json sparkles(json colour, double rate, double size, double speed, double radius) {
    return {{"type", "ParticleSystem"}, {"looping", true},           {"play_on_awake", true},
            {"start_lifetime", 1.2},    {"start_speed", speed},      {"start_size", size},
            {"start_color", colour},    {"rate_over_time", rate},    {"shape", 1},
            {"shape_radius", radius},   {"gravity_modifier", -0.05}, {"blend", 1}};
}

// What every model's unit is given: its shoe bones.
json shoe_bones(const TemplateFile& t) {
    json shoes = json::array();
    for (const char* b : {"Bip01 Pelvis", "Bip01 L Foot", "Bip01 R Foot", "Bip01 L Toe0", "Bip01 R Toe0"})
        shoes.push_back(t.ref(bone_path(b)));
    return shoes;
}

json textures(const std::string& folder, const char* kind) {
    json out = json::array();
    for (int i = 1; i <= 3; ++i) out.push_back(folder + "/" + kind + "0" + std::to_string(i));
    return out;
}

}  // namespace

TemplateFile::TemplateFile(std::string name, std::string model)
    : m_name(std::move(name)), m_doc({{"name", m_name}, {"template", std::move(model)}}) {}

json& TemplateFile::at(const std::string& path) {
    json* entry = &m_doc;
    for (std::size_t from = 0; from < path.size();) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, slash - from);
        json& children = (*entry)["children"];
        if (!children.is_array()) children = json::array();
        json* found = nullptr;
        for (auto& c : children)
            if (c["name"] == name) found = &c;
        if (!found) {
            children.push_back({{"name", name}});
            found = &children.back();
        }
        entry = found;
        from = slash + 1;
    }
    return *entry;
}

void TemplateFile::add(const std::string& path, json component) {
    json& entry = path.empty() ? m_doc : at(path);
    if (!entry["components"].is_array()) entry["components"] = json::array();
    entry["components"].push_back(std::move(component));
}

std::string TemplateFile::ref(const std::string& path, const std::string& type) const {
    std::string out = "@" + m_name + (path.empty() ? "" : "/" + path);
    return type.empty() ? out : out + "#" + type;
}

std::vector<std::uint8_t> TemplateFile::bytes() const {
    const std::string text = m_doc.dump(1) + "\n";
    return {text.begin(), text.end()};
}

std::string bone_path(const std::string& bone) {
    std::string path = bone;
    for (auto it = bone_parents().find(bone); it != bone_parents().end() && !it->second.empty();
         it = bone_parents().find(it->second))
        path = it->second + "/" + path;
    return path;
}

std::vector<std::uint8_t> heroine_template() {
    TemplateFile t("girl01", "models/girl01");
    const auto groups = body_colliders();
    for (const auto& g : groups) {
        json radius = json::array(), centre = json::array();
        for (const auto& [c, r] : g.spheres) {
            centre.push_back(c);
            radius.push_back(r);
        }
        t.add(collider_path(g), {{"type", "SmoothColliderObj"},
                                 {"SJColliderNumber", g.spheres.size()},
                                 {"Radius", radius},
                                 {"Center", centre}});
    }
    // The sway colliders keep the breasts off the arms.
    for (const char* arm : {"Bip01 L UpperArm", "Bip01 R UpperArm"})
        t.add(bone_path(arm),
              {{"type", "SwayBoneCollider"}, {"m_Radius", 0.05}, {"m_Center", vec(0, -0.08, 0)}});
    for (const char* side : {"L", "R"})
        t.add(bone_path(std::string("Bip01 ") + side + " Breast"), {{"type", "SwayBone"},
                                                                    {"m_Damping", 0.18},
                                                                    {"m_Elasticity", 0.07},
                                                                    {"m_Stiffness", 0.3},
                                                                    {"m_Inert", 0.2},
                                                                    {"m_Radius", 0.03},
                                                                    {"m_EndOffset", vec(0, 0, 0.06)}});

    // Hair on chains, clear of her head, neck, chest and arms.
    std::vector<std::string> upper;
    for (const auto& g : groups)
        if (g.name != "coll_pelvis" && g.name.find("thigh") == std::string::npos)
            upper.push_back(collider_path(g));
    for (const auto& root : chain_roots(long_hair_chains()))
        t.add(bone_path(root), chain(t, root, 0.018, upper, 0.12));

    // Effects: hearts rise over her head, sparkles round her, a trail follows her right hand.
    t.add(bone_path("Bip01 Head") + "/fx_heart", sparkles(vec(1, 0.45, 0.62), 6, 0.05, 0.25, 0.12));
    t.at(bone_path("Bip01 Head") + "/fx_heart")["position"] = vec(0, 0.3, 0);
    t.add("fx_sparkle", sparkles(vec(1, 0.92, 0.55), 14, 0.035, 0.1, 0.45));
    t.at("fx_sparkle")["position"] = vec(0, 0.9, 0);
    t.add(bone_path("Bip01 R Hand") + "/fx_trail", {{"type", "TrailRenderer"},
                                                    {"time", 0.4},
                                                    {"start_width", 0.05},
                                                    {"end_width", 0.0},
                                                    {"start_color", json::array({1, 0.8, 0.9, 0.8})},
                                                    {"end_color", json::array({1, 0.8, 0.9, 0.0})},
                                                    {"emitting", false}});
    // Her voice comes from her mouth.
    t.add(bone_path("Bip01 Head") + "/voice",
          {{"type", "AudioSource"}, {"play_on_awake", false}, {"spatial_blend", 0}});
    t.at(bone_path("Bip01 Head") + "/voice")["position"] = vec(0, 0.05, 0.08);

    // Her gaze: the solver turns her head and the eye-look helper toward her look target; it rests
    // until a scene's camera rig gives her one. Her eyes take the helper's turn while it stays near
    // straight ahead.
    const std::string head = bone_path("Bip01 Head");
    t.at(head + "/eye_look")["position"] = vec(0, 0.108, 0.075);
    t.add("", {{"type", "LookAtIK"},
               {"head", t.ref(head)},
               {"eyes", {t.ref(head + "/eye_look")}},
               {"weight", 0},
               {"head_weight", 0},
               {"head_limit", 40},
               {"eyes_limit", 90}});
    t.add("", {{"type", "head_look"},
               {"m_head_root", t.ref("")},
               {"m_head_bone", t.ref(head)},
               {"m_eyes", {t.ref(bone_path("Bip01 L Eye")), t.ref(bone_path("Bip01 R Eye"))}},
               {"m_eye_look", t.ref(head + "/eye_look")},
               {"m_head_look", t.ref(head)},
               {"m_type", 2}});

    json joint_colliders = json::array();
    for (const auto& g : groups) joint_colliders.push_back(t.ref(collider_path(g)));
    const json shoes = shoe_bones(t);
    // Her hairs: the first role's long hair and bob; the second role's own bob.
    const json hairs = {t.ref("hair13"), t.ref("hair21")};
    const json role_two_hairs = {t.ref("varra_hair")};
    const json eyes = {t.ref(bone_path("Bip01 L Eye") + "/eye_L"),
                       t.ref(bone_path("Bip01 R Eye") + "/eye_R")};
    json pupils = json::array();
    for (int i = 1; i <= 6; ++i) pupils.push_back("materials/pupil0" + std::to_string(i));
    t.add("", {{"type", "unit"},
               {"m_config", "girl01"},
               {"m_joint_colliders", joint_colliders},
               {"m_effect_objects",
                {t.ref(bone_path("Bip01 Head") + "/fx_heart"), t.ref("fx_sparkle"),
                 t.ref(bone_path("Bip01 R Hand") + "/fx_trail")}},
               {"m_shoe_add_bones", shoes},
               {"m_mirel_face", t.ref("girl01_head")},
               {"m_varra_face", t.ref("girl04_head")},
               {"m_mirel_head", t.ref("girl01_head")},
               {"m_varra_head", t.ref("girl04_head")},
               {"m_mirel_face_editor_head", t.ref("girl01_head")},
               {"m_varra_face_editor_head", t.ref("girl04_head")},
               {"m_mirel_face_editor_obj", t.ref("girl01_head")},
               {"m_varra_face_editor_obj", t.ref("girl04_head")},
               {"m_mirel_hairs", hairs},
               {"m_varra_hairs", role_two_hairs},
               {"m_mirel_eyes", eyes},
               {"m_varra_eyes", eyes},
               {"m_mirel_eyebrowMaterials", textures("makeup/girl01", "eyebrow")},
               {"m_varra_eyebrowMaterials", textures("makeup/girl04", "eyebrow")},
               {"m_mirel_eyeShadow", textures("makeup/girl01", "eyeshadow")},
               {"m_varra_eyeShadow", textures("makeup/girl04", "eyeshadow")},
               {"m_mirel_LipGlossMaterials", textures("makeup/girl01", "lip")},
               {"m_varra_LipGlossMaterials", textures("makeup/girl04", "lip")},
               {"m_mirel_eye_materials", pupils},
               {"m_varra_eye_materials", pupils},
               {"m_l_breast_bone", t.ref(bone_path("Bip01 L Breast"), "SwayBone")},
               {"m_r_breast_bone", t.ref(bone_path("Bip01 R Breast"), "SwayBone")}});
    // Each role's head carries her face: its blend shapes, the jaw, the irises that glance about and
    // the voice object her lines play on.
    for (const char* head : {"girl01_head", "girl04_head"})
        t.add(head, {{"type", "face"},
                     {"m_face", t.ref(head)},
                     {"m_tooth", t.ref(bone_path("Bip01 Tooth"))},
                     {"m_eyes", eyes},
                     {"m_xml", "unit_config/girl01_face"},
                     {"m_broadcast", t.ref(bone_path("Bip01 Head") + "/voice")}});
    // The face reads her voice from the source on her own object.
    t.add("", {{"type", "AudioSource"}, {"play_on_awake", false}, {"spatial_blend", 0}});
    return t.bytes();
}

std::vector<std::uint8_t> part_template(const std::string& part) {
    TemplateFile t(part, "models/" + part);
    // Skirt panels swing on chains; the model gives them her colliders and centre when she puts them on.
    for (const auto& root : chain_roots(part_chains(part)))
        t.add(bone_path(root), chain(t, root, 0.02, {}, 0.2));
    return t.bytes();
}

std::vector<std::uint8_t> player_template() {
    TemplateFile t("player_m", "models/player_m");
    t.root()["scale"] = vec(0.62, 0.62, 0.62);
    t.add("", {{"type", "unit"}, {"m_config", "player_m"}, {"m_shoe_add_bones", shoe_bones(t)}});
    return t.bytes();
}

std::vector<std::uint8_t> mm_template() {
    // Her own model, small, in the clothes of its own script; the bob is its hair in both roles.
    TemplateFile t("mm", "models/girl01");
    t.root()["scale"] = vec(0.55, 0.55, 0.55);
    const json hairs = {t.ref("hair13"), t.ref("hair21")};
    t.add("", {{"type", "unit"},
               {"m_config", "mm"},
               {"m_shoe_add_bones", shoe_bones(t)},
               {"m_mirel_face", t.ref("girl01_head")},
               {"m_varra_face", t.ref("girl04_head")},
               {"m_mirel_head", t.ref("girl01_head")},
               {"m_varra_head", t.ref("girl04_head")},
               {"m_mirel_hairs", hairs},
               {"m_varra_hairs", hairs}});
    t.at("xuankuang")["active"] = false;
    // The bob is what she shows before a role's set-up hides the other hair (a demo stage has none).
    t.at("hair13")["active"] = false;
    // Its mouth is a mesh-morph face: the unit's "mm_face" steps name the state it plays.
    const std::string mouth = bone_path("Bip01 Head") + "/mm_mouth";
    json meshes = json::array();
    for (std::size_t i = 0; i < mouth_morph_names().size(); ++i) meshes.push_back(mouth_morph_mesh_path(i));
    t.add(mouth, {{"type", "MeshFilter"}, {"mesh", mouth_morph_mesh_path(0)}});
    t.add(mouth,
          {{"type", "MeshRenderer"}, {"materials", {"materials/mm_mouth"}}, {"shadow_casting_mode", 0}});
    t.add(mouth, {{"type", "Animator"}, {"controller", "anim/mm_face"}});
    t.add(mouth, {{"type", "expression"},
                  {"m_Meshes", meshes},
                  {"m_base", t.ref(mouth)},
                  {"m_anims", mouth_morph_states()}});
    return t.bytes();
}

std::vector<std::uint8_t> room_template() {
    TemplateFile t("roomyj", "room/models/roomyj");
    // The sun comes in over the camera's shoulder, so she is lit from the front.
    t.at("Light")["rotation"] = vec(40, 165, 0);
    t.add("Light", {{"type", "Light"},
                    {"light_type", 1},
                    {"color", json::array({1, 0.96, 0.9, 1})},
                    {"intensity", 0.9},
                    {"shadows", 2}});
    t.add("lamp_light", {{"type", "Light"},
                         {"light_type", 2},
                         {"color", json::array({1, 0.86, 0.7, 1})},
                         {"intensity", 0.6},
                         {"range", 4.5}});
    // What she stands on: the layer her ground test casts against.
    t.at("floor")["layer"] = "terrain";
    t.add("floor",
          {{"type", "BoxCollider"}, {"center", vec(0, -0.025, -0.3)}, {"size", vec(4.8, 0.05, 4.6)}});
    return t.bytes();
}

std::vector<std::uint8_t> pupil_material(const std::string& name) {
    const json doc = {{"shader", "Standard"}, {"main_texture", "pupil/" + name}, {"floats", {{"_Mode", 3}}}};
    const std::string text = doc.dump(1) + "\n";
    return {text.begin(), text.end()};
}

}  // namespace content
