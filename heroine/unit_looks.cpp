// The unit's looks: the role's makeup, pupils and hair, the breast springs, the fade, the flash and
// back colour, shadows, the hair tint and the skin tone.

#include <algorithm>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/table_cells.h"
#include "core/table_rows.h"
#include "engine/files/resources.h"
#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "heroine/face.h"
#include "heroine/unit.h"
#include "springs/SwayBone.h"

namespace {

// Applies the chosen role's appearance to the model's renderers and bones. choose_role() comes
// first: it fills the hair, texture, material, eye and head members that the makeup, pupil, hair
// colour and skin tone methods then read. alpha() and white() are stepped by frame time and carry
// their progress in m_alpha and m_while between calls. The remaining setters write their values
// straight to renderers or sway bones, and input that cannot be read or found leaves the present
// look in place.
template <class Asset>
std::vector<std::shared_ptr<Asset>> load_all(const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<Asset>> out;
    // Assets that fail to load are left out, so the list holds no null, and set_makeup() and
    // get_eye_mat() can read names unchecked. Its positions may therefore differ from those in
    // `paths`.
    for (const auto& path : paths)
        if (auto asset = engine::Resources::load<Asset>(path)) out.push_back(std::move(asset));
    return out;
}

// The renderers of the model's direct children: what the fade switches and the flash lights.
template <class Each>
void each_child_renderer(engine::SceneObject& model, Each&& each) {
    for (const auto& child : model.children())
        if (auto* renderer = child->get_component<engine::Renderer>()) each(*renderer);
}

// "r,g,b" or "r,g,b,a", each 0..255.
std::optional<engine::Color> parse_colour(std::string_view text) {
    // Alpha starts at 255, so three fields give an opaque colour: "255,0,0" becomes 1, 0, 0, 1.
    float c[4] = {0, 0, 0, 255};
    int count = 0;
    // The last field ends at the text's end, which puts `from` one past the size and stops the
    // loop. A trailing comma leaves `from` equal to the size, so an empty field is still handed to
    // the parser.
    for (std::size_t from = 0; from <= text.size(); ++count) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const auto value = parse_table_integer<int>(text.substr(from, comma - from));
        // The count is tested before the write below, as a fifth field would land outside the
        // array.
        if (count == 4 || !value || *value < 0 || *value > 255) return std::nullopt;
        c[count] = static_cast<float>(*value);
        from = comma + 1;
    }
    if (count < 3) return std::nullopt;
    return engine::Color{c[0] / 255, c[1] / 255, c[2] / 255, c[3] / 255};
}

}  // namespace

// ---- the role ----

void unit::choose_role() {
    // Any role name other than "Mirel" selects the Varra members. Run it again when the role
    // changes, since the other methods keep using the lists copied here.
    const bool mirel = game_player::_instance().role_name == "Mirel";
    if (auto* face = m_mirel_face.get()) face->set_active(mirel);
    if (auto* face = m_varra_face.get()) face->set_active(!mirel);
    m_hairs = mirel ? m_mirel_hairs : m_varra_hairs;
    // The other role's own hair goes with her face: hairstyles show only the hairs of the role.
    for (const auto& hair : mirel ? m_varra_hairs : m_mirel_hairs) {
        // A hair object listed for both roles stays as it is; only those missing from the new list
        // are hidden.
        if (hair && std::find(m_hairs.begin(), m_hairs.end(), hair) == m_hairs.end()) hair->set_active(false);
    }
    m_eyebrowMaterials =
        load_all<engine::Texture>(mirel ? m_mirel_eyebrowMaterials : m_varra_eyebrowMaterials);
    m_eyeShadow = load_all<engine::Texture>(mirel ? m_mirel_eyeShadow : m_varra_eyeShadow);
    m_LipGlossMaterials =
        load_all<engine::Texture>(mirel ? m_mirel_LipGlossMaterials : m_varra_LipGlossMaterials);
    m_eye_materials = load_all<engine::Material>(mirel ? m_mirel_eye_materials : m_varra_eye_materials);
    m_eyes = mirel ? m_mirel_eyes : m_varra_eyes;
    m_girl01head = mirel ? m_mirel_head : m_varra_head;
    m_gril_face_editor_head = mirel ? m_mirel_face_editor_head : m_varra_face_editor_head;
    engine::SceneObject* editor = (mirel ? m_mirel_face_editor_obj : m_varra_face_editor_obj).get();
    // m_girl_face becomes null when the role has no editor object, so it has to be tested before
    // use.
    m_girl_face = editor ? editor->get_component<face>() : nullptr;
}

// ---- makeup and pupils ----

void unit::setEyeBrow(const std::string& name) {
    set_makeup(m_eyebrowMaterials, name, "_eyeBrow");
}
void unit::setEyeShadow(const std::string& name) {
    set_makeup(m_eyeShadow, name, "_eyeShadow");
}
void unit::setLipGloss(const std::string& name) {
    set_makeup(m_LipGlossMaterials, name, "_lips");
}

// Puts the texture called `name` into one property of the head's material. The name must match
// exactly, and a failed search for texture or material is logged and changes nothing.
void unit::set_makeup(const std::vector<std::shared_ptr<engine::Texture>>& list, const std::string& name,
                      const char* property) {
    const auto texture =
        std::find_if(list.begin(), list.end(), [&](const auto& t) { return t->name() == name; });
    if (texture == list.end()) {
        engine::log("No FInd Tex " + name);
        return;
    }
    engine::SceneObject* head = m_girl01head.get();
    auto* skin = head ? head->get_component<engine::SkinnedMeshRenderer>() : nullptr;
    if (skin) {
        for (const auto& material : skin->materials()) {
            // The head's material is recognised by containing the head object's name, so a longer
            // material name still matches. Only the first match gets the texture.
            if (material->name().find(head->name()) == std::string::npos) continue;
            material->set_texture(property, *texture);
            return;
        }
    }
    engine::log("No Find Mat");
}

std::shared_ptr<engine::Material> unit::get_eye_mat(const std::string& mat) const {
    for (const auto& material : m_eye_materials)
        if (material->name() == mat) return material;
    return nullptr;
}

// Gives all present eyes the same shared material. An unknown name returns before the loop, so the
// pupils stay as they are.
void unit::set_mei_tong(const std::string& mat) {
    const auto material = get_eye_mat(mat);
    if (!material) return;
    for (const auto& eye : m_eyes) {
        if (auto* renderer = eye ? eye->get_component<engine::Renderer>() : nullptr)
            renderer->set_shared_material(material);
    }
}

// ---- body ----

void unit::set_breast_level(int level) {
    SwayBone* left = m_l_breast_bone.get();
    SwayBone* right = m_r_breast_bone.get();
    // Both bones and a table row are required before anything is written, so the two sides cannot
    // end up on different levels.
    if (!left || !right || level < 0) return;
    const auto row = game_data::_instance().get_t_breast(level);
    if (!row) return;
    for (SwayBone* bone : {left, right}) {
        bone->m_add_sacle = engine::Vec3(row->size);
        // The x angle is mirrored for the right side, while z is the same for both.
        bone->m_add_angle = engine::Vec3(bone == left ? row->x : -row->x, 0, row->z);
        bone->m_Damping = row->damping;
        bone->m_Elasticity = row->elasticity;
    }
    // Stored only after both bones are set, so the member names the last level that was really
    // applied.
    m_breast_level = level;
}

// ---- fade, flash, back colour, shadows ----

void unit::alpha(bool scale) {
    if (m_alpha != m_target_alpha) {
        const float step = engine::time().delta() * 5;
        // The last step lands exactly on the target. Otherwise the value would swing around it,
        // and the inequality test above would never end the fade.
        if (std::abs(m_target_alpha - m_alpha) <= step)
            m_alpha = m_target_alpha;
        else
            m_alpha += m_target_alpha > m_alpha ? step : -step;
        // Every piece shows the fade, so one that went on halfway through it does not keep its value.
        for (auto* renderer : object().get_components_in_children<engine::Renderer>(true))
            for (const auto& material : renderer->materials()) material->set_float("_alpha", m_alpha);
        if (scale) {
            // Only x and z follow the fade, scaled from m_base_scale, so she narrows to nothing at
            // full height. Taking the present scale as the base would shrink it further with each
            // frame.
            const engine::Vec3 s = transform().local_scale();
            transform().set_local_scale({m_alpha * m_base_scale, s.y, m_alpha * m_base_scale});
        }
    }
    // Runs even when no fade is under way, so a child's renderer that was switched on or off
    // elsewhere is brought back in line with m_alpha.
    each_child_renderer(object(), [this](engine::Renderer& r) {
        if ((m_alpha > 0) != r.enabled()) r.set_enabled(m_alpha > 0);
    });
}

void unit::white() {
    if (m_while <= 0) return;
    // The flash fades by 1 per second and is held at 0. The early return tests the value before
    // this step, so the final 0 still reaches the materials.
    m_while = std::max(0.0f, m_while - engine::time().delta());
    each_child_renderer(object(), [this](engine::Renderer& r) { r.material().set_float("_while", m_while); });
}

void unit::set_back_color(float back, engine::Color c) {
    each_child_renderer(object(), [&](engine::Renderer& r) {
        r.material().set_float("_back", back);
        r.material().set_color("_BackColor", c);
    });
}

void unit::off_receive_shadows(engine::SceneObject& t) {
    // Starts at the children, so a renderer on `t` itself keeps its setting.
    for (const auto& child : t.children())
        for (auto* renderer : child->get_components_in_children<engine::Renderer>(true))
            renderer->receive_shadows = false;
}

// ---- hair and skin ----

void unit::set_hair_color(const std::string& color, int /*now*/) {
    const auto colour = parse_colour(color);
    if (!colour) {
        if (!color.empty())
            engine::log_warning("hair colour \"" + color + "\" is not r,g,b; the hair keeps its colour");
        return;
    }
    // Only the current role's hairs are tinted. After choose_role() has swapped the list, the
    // colour has to be set again for the new hairs.
    for (const auto& hair : m_hairs)
        if (hair) set_hair_color(*hair, *colour);
}

// Colours every material of the renderers found under `obj`, so hair made of several pieces gets
// one even tint.
void unit::set_hair_color(engine::SceneObject& obj, engine::Color color) {
    for (auto* renderer : obj.get_components_in_children<engine::Renderer>(true))
        for (const auto& material : renderer->materials()) material->set_color(color);
}

// Writes the player's stored skin tone to the face editor head that choose_role() selected.
// Without that head or its skinned renderer, it returns before the stored value is read.
void unit::apply_skin_tone() {
    engine::SceneObject* head = m_gril_face_editor_head.get();
    auto* skin = head ? head->get_component<engine::SkinnedMeshRenderer>() : nullptr;
    if (!skin) return;
    const std::string stored = game_player::_instance().get_value_string(game_player::kSkinColourKey);
    const auto tone = parse_table_float(stored);
    if (!tone) {
        // An empty or broken value must not cost her the outfit and face shape that follow.
        if (!stored.empty())
            engine::log_warning("stored skin colour \"" + stored +
                                "\" is not a number; the head keeps its tone");
        else
            engine::log("no stored skin colour; the head keeps its tone");
        return;
    }
    for (const auto& material : skin->materials()) {
        const std::string& name = material->name();
        // Either head name is accepted whatever the role, and the renderer's other materials keep
        // their value.
        if (name.find("girl01_head") != std::string::npos || name.find("girl04_head") != std::string::npos)
            material->set_float("_Tex_Power", *tone);
    }
}
