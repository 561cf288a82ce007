// The unit's parts: putting pieces on and taking them off, the bone lookup, objects hung on bones,
// effect objects, the queue of parts and the shoe adjustment.
//
// A part's template is read in place: pieces copy only the subtrees they need from it (bone copies,
// the children hung on the model's bones) and the model's own object takes the skinned mesh, so
// nothing of a template runs in the scene.

#include <optional>
#include <unordered_map>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/table_cells.h"
#include "core/table_rows.h"
#include "engine/anim/animation.h"
#include "engine/log.h"
#include "engine/physics/cloth.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/layers.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/unit.h"
#include "springs/SmoothColliderClass.h"
#include "springs/SmoothJoint.h"
#include "springs/SwayBone.h"
#include "springs/SwayBoneCollider.h"

namespace {

// Objects on this layer are never taken as bones (the face editor's handles carry bone names).
constexpr int k_not_a_bone_layer = 11;

// The objects of a template (or of a subtree about to be adopted) that will be active, in hierarchy
// order: active themselves and every ancestor up to `root` active.
void collect_enabled(const engine::SceneObject& object, std::vector<const engine::SceneObject*>& out) {
    if (!object.active_self()) return;
    out.push_back(&object);
    for (const auto& child : object.children()) collect_enabled(*child, out);
}

std::vector<const engine::SceneObject*> enabled_objects(const engine::SceneObject& root) {
    std::vector<const engine::SceneObject*> out;
    collect_enabled(root, out);
    return out;
}

// A copy of `source` and its subtree under `parent`, named `name`, at the source's local placement.
// `prepare` sees the copy before it wakes.
template <class Prepare>
engine::SceneObject& hang_copy(const engine::SceneObject& source, engine::SceneObject* parent,
                               std::string name, Prepare&& prepare) {
    auto copy = engine::clone_tree(source);
    copy->set_name(std::move(name));
    prepare(*copy);
    engine::SceneObject& placed =
        parent ? parent->adopt_child(std::move(copy)) : engine::active_scene().adopt(std::move(copy));
    engine::Transform& t = placed.transform();
    t.set_local_position(source.transform().local_position());
    t.set_local_rotation(source.transform().local_rotation());
    t.set_local_scale(source.transform().local_scale());
    return placed;
}

// Pieces leave at once for every lookup (inactive) and are freed at the frame's end.
void take_away(const engine::Ref<engine::SceneObject>& object) {
    if (engine::SceneObject* o = object.get()) {
        o->set_active(false);
        engine::destroy(o);
    }
}

std::shared_ptr<engine::Prefab> part_template(const std::string& pack) {
    return game_data::_instance().get_asset_res<engine::Prefab>(pack, "unit", "");
}

}  // namespace

// ---- lookups ----

std::vector<engine::SceneObject*> unit::active_objects() const {
    std::vector<engine::SceneObject*> out;
    if (!object().active_in_hierarchy()) return out;
    out.push_back(&object());
    for (engine::SceneObject* o : object().descendants(true)) out.push_back(o);
    return out;
}

engine::SceneObject* unit::get_bone(std::string_view bone_name) const {
    if (bone_name == "accept") return m_accept.get();
    return find_active(bone_name);
}

engine::SceneObject* unit::find_active(std::string_view name) const {
    if (!object().active_in_hierarchy()) return nullptr;
    if (object().name() == name) return &object();
    return object().find_descendant(name, true);
}

engine::Vec3 unit::get_accept_pos() const {
    const engine::SceneObject* point = m_accept.get();
    return (point ? point : &object())->transform().position();
}

std::vector<engine::Ref<SmoothColliderClass>> unit::joint_collider_list() const {
    std::vector<engine::Ref<SmoothColliderClass>> list;
    for (const auto& holder : m_joint_colliders) {
        if (!holder) continue;
        for (SmoothColliderClass* c : holder->get_components<SmoothColliderClass>()) list.emplace_back(c);
    }
    return list;
}

// ---- putting parts on ----

void unit::change_part(const std::string& name, int /*level*/) {
    const pugi::xml_node root = catalogue();
    if (!root) return;
    for (const auto part : root.children("part")) {
        if (name != part.attribute("name").value()) continue;
        for (const auto mesh : part.children("mesh")) {
            const std::string type = mesh.attribute("type").value();
            if (type == "xz") {
                float values[4] = {};
                const char* names[4] = {"shoe_add_height", "shoe_add_rot0", "shoe_add_rot1",
                                        "shoe_add_scale"};
                for (int i = 0; i < 4; ++i) {
                    const auto attribute = mesh.attribute(names[i]);
                    if (!attribute) continue;
                    const auto value = parse_table_float(attribute.value());
                    if (!value) {
                        engine::log_errorf(
                            "part {}: {}=\"{}\" is not a number; the rest of the part stays off", name,
                            names[i], attribute.value());
                        return;
                    }
                    values[i] = *value;
                }
                m_shoe_add_height = values[0];
                m_shoe_add_rot0 = values[1];
                m_shoe_add_rot1 = values[2];
                m_shoe_add_scale = values[3];
            }
            const auto bone = mesh.attribute("bone");
            if (!bone) {
                engine::log_errorf("part {}: a mesh entry without a bone; the rest of the part stays off",
                                   name);
                return;
            }
            if (*bone.value() == '\0')
                change_skin_part(type, mesh.attribute("part").value(), mesh.attribute("pack").value(),
                                 mesh.attribute("bone_root_name").value());
            else
                change_static_part(type, mesh.attribute("pack").value(), bone.value());
        }
    }
}

void unit::change_skin_part(const std::string& type, const std::string& part, const std::string& pack,
                            const std::string& bone_root_name) {
    remove_part(type);
    if (part.empty()) return;
    s_part record{type, {}, {}};

    const auto asset = part_template(pack);
    if (!asset) return;
    const engine::SceneObject& copy = asset->root();
    const engine::SceneObject* source = part == pack ? &copy : copy.find(part);
    if (!source) {
        engine::log_errorf("part {}: {} has no object {}", type, pack, part);
        return;
    }
    const auto* renderer = source->get_component<engine::SkinnedMeshRenderer>();
    if (!renderer) {
        engine::log_errorf("part {}: {} in {} has no skinned mesh", type, part, pack);
        return;
    }
    if (!bone_root_name.empty()) {
        if (const engine::SceneObject* bone_root = copy.find(bone_root_name))
            add_part_bone(*bone_root, record);
    }

    // The model's bones by name, and the template's objects by name.
    std::unordered_map<std::string_view, engine::SceneObject*> model_bones;
    for (engine::SceneObject* o : active_objects())
        if (o->layer() != k_not_a_bone_layer) model_bones.try_emplace(o->name(), o);
    std::unordered_multimap<std::string_view, const engine::SceneObject*> template_objects;
    for (const engine::SceneObject* o : enabled_objects(copy)) template_objects.emplace(o->name(), o);

    // A bone the model lacks keeps its place as an empty entry, so the bones after it still pose the
    // vertices weighted to them.
    std::vector<engine::Ref<engine::Transform>> bones;
    bones.reserve(renderer->bones.size());
    for (const auto& bone : renderer->bones) {
        engine::Transform* wanted = bone.get();
        const auto found = wanted ? model_bones.find(wanted->object().name()) : model_bones.end();
        if (found == model_bones.end()) {
            engine::log_warningf("part {}: the model has no bone {}", type,
                                 wanted ? wanted->object().name() : "(none)");
            bones.emplace_back();
            continue;
        }
        engine::SceneObject& model_bone = *found->second;
        bones.emplace_back(&model_bone.transform());
        const auto [first, last] = template_objects.equal_range(model_bone.name());
        for (auto it = first; it != last; ++it) {
            for (const auto& child : it->second->children()) {
                if (model_bone.find_child(child->name())) continue;
                record.add_bones(hang_copy(*child, &model_bone, type, [](engine::SceneObject&) {}));
            }
        }
    }

    // Made at the world's origin and kept there as it joins the model, as a new object would be.
    engine::SceneObject& piece = engine::active_scene().adopt(engine::SceneObject::create_detached(type));
    piece.set_parent(&object(), true);
    record.obj = &piece;

    auto& skin = piece.add_component<engine::SkinnedMeshRenderer>();
    skin.quality = renderer->quality;
    skin.receive_shadows = false;
    skin.set_shared_mesh(renderer->shared_mesh());
    skin.bones = std::move(bones);
    if (const engine::Transform* root_bone = renderer->root_bone.get()) {
        if (engine::SceneObject* b = get_bone(root_bone->object().name())) skin.root_bone = &b->transform();
    }
    skin.update_when_offscreen = true;
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const auto& m : renderer->shared_materials())
        materials.push_back(m ? std::make_shared<engine::Material>(*m) : nullptr);
    // New pieces come in at the model's fade.
    if (!materials.empty() && materials.front()) materials.front()->set_float("_alpha", m_alpha);
    skin.set_shared_materials(std::move(materials));
    piece.set_layer(source->layer());
    skin.shadow_casting_mode = renderer->shadow_casting_mode;
    skin.local_bounds = renderer->local_bounds;

    if (const auto* cloth = source->get_component<engine::Cloth>()) {
        if (const int layer = engine::name_to_layer("cloth"); layer >= 0) piece.set_layer(layer);
        auto& own = piece.add_component<engine::Cloth>();
        for (std::size_t i = 0; i + 1 < m_cloth_colliders.size(); i += 2)
            own.sphere_colliders.push_back({m_cloth_colliders[i], m_cloth_colliders[i + 1]});
        own.coefficients = cloth->coefficients;
        own.copy_settings_from(*cloth);
    }
    m_parts.push_back(std::move(record));
}

// The model's active objects by name (the first in hierarchy order), kept up to date as bone copies
// join it, and the colliders the copies' chains and sway bones are given.
struct unit::bone_index {
    explicit bone_index(unit& model) : model(model) {
        for (engine::SceneObject* o : model.active_objects()) by_name.try_emplace(o->name(), o);
    }
    [[nodiscard]] engine::SceneObject* find(std::string_view name) const {
        const auto found = by_name.find(name);
        return found == by_name.end() ? nullptr : found->second;
    }
    void add(engine::SceneObject& copy) {
        for (engine::SceneObject* o : copy.descendants(true)) by_name.try_emplace(o->name(), o);
        by_name.try_emplace(copy.name(), &copy);
    }
    // Before the copy wakes, so its chains set themselves up with the model's colliders.
    void give_colliders(engine::SceneObject& copy) {
        for (const engine::SceneObject* o : enabled_objects(copy)) {
            for (auto* chain : o->get_components<SmoothJointBase>()) {
                if (!chain->enabled()) continue;
                if (!joint_colliders) joint_colliders = model.joint_collider_list();
                chain->Centroid = &model.object();
                chain->CollList = *joint_colliders;
            }
            for (auto* sway : o->get_components<SwayBone>()) {
                if (!sway->enabled()) continue;
                for (SwayBoneCollider* c : model.object().get_components_in_children<SwayBoneCollider>())
                    if (c->enabled()) sway->m_Colliders.emplace_back(c);
            }
        }
    }

    unit& model;
    std::unordered_map<std::string_view, engine::SceneObject*> by_name;
    std::optional<std::vector<engine::Ref<SmoothColliderClass>>> joint_colliders;
};

void unit::add_part_bone(const engine::SceneObject& bone_root, s_part& part) {
    bone_index bones(*this);
    add_part_bone(bone_root, part, bones);
}

void unit::add_part_bone(const engine::SceneObject& bone_root, s_part& part, bone_index& bones) {
    for (const auto& child : bone_root.children()) {
        if (!bones.find(child->name())) {
            engine::SceneObject& copy =
                hang_copy(*child, bones.find(bone_root.name()), child->name(),
                          [&bones](engine::SceneObject& c) { bones.give_colliders(c); });
            bones.add(copy);
            part.add_bones(copy);
        }
        add_part_bone(*child, part, bones);
    }
}

void unit::add_part_coll(engine::SceneObject& obj) {
    const auto colliders = joint_collider_list();
    for (auto* chain : obj.get_components_in_children<SmoothJointBase>())
        chain->CollList.insert(chain->CollList.end(), colliders.begin(), colliders.end());
}

void unit::change_static_part(const std::string& type, const std::string& pack,
                              const std::string& bone_name) {
    if (type == "hair") {
        for (const auto& hair : m_hairs)
            if (hair) hair->set_active(pack.find(hair->name()) != std::string::npos);
        return;
    }
    // The bone first: without it the piece worn now stays on.
    engine::SceneObject* bone = get_bone(bone_name);
    if (!bone) {
        engine::log_warning("找到不到骨骼" + bone_name);
        return;
    }
    remove_part(type);
    const auto asset = part_template(pack);
    if (!asset) return;
    engine::SceneObject& copy = engine::instantiate(*asset, bone);
    // A model's mesh sits on a child of its template's root, so the whole copy is meant.
    for (auto* renderer : copy.get_components_in_children<engine::Renderer>(true))
        renderer->receive_shadows = false;
    copy.transform().set_local_position(engine::Vec3(0.0f));
    copy.transform().set_local_euler_angles(engine::Vec3(0.0f));
    copy.transform().set_local_scale(engine::Vec3(1.0f));
    m_parts.push_back({type, &copy, {}});
}

// ---- taking parts off ----

void unit::remove_part(const std::string& type) {
    std::erase_if(m_parts, [&](const s_part& part) {
        if (part.type != type) return false;
        take_away(part.obj);
        for (const auto& bone : part.bones) take_away(bone);
        return true;
    });
}

void unit::remove_part_name(const std::string& name) {
    const pugi::xml_node root = catalogue();
    if (!root) return;
    for (const auto part : root.children("part")) {
        if (name != part.attribute("name").value()) continue;
        for (const auto mesh : part.children("mesh")) remove_part(mesh.attribute("type").value());
    }
}

void unit::load_default_parts() {
    if (m_default_parts.empty()) return;
    // A part change may queue more; those wait for the next drain.
    const auto queued = std::exchange(m_default_parts, {});
    for (const auto& name : queued) change_part(name);
}

// ---- objects hung on the model ----

void unit::clear_bone_object() {
    for (const auto& obj : m_bone_object) engine::destroy(obj);
    m_bone_object.clear();
}

engine::SceneObject* unit::get_effect_object(std::string_view name) const {
    for (const auto& effect : m_effect_objects)
        if (effect && effect->name() == name) return effect.get();
    return nullptr;
}

void unit::show_effect_object(std::string_view name, bool show) {
    for (const auto& effect : m_effect_objects) {
        if (!effect || effect->name() != name) continue;
        if (auto* particles = effect->get_component<engine::ParticleSystem>()) {
            particles->clear();
            if (show) particles->play();
        }
        effect->set_active(show);
    }
}

void unit::remove_effect(std::string_view name) {
    engine::destroy(object().find(name));
}

void unit::ReplaceClothing() {
    for (const int slot : {5}) {
        const int id = game_player::_instance().get_value_int("sz_" + std::to_string(slot));
        if (const auto item = game_data::_instance().get_t_item(id))
            change_part(item->res);
        else
            engine::logf("{}   {}", slot, id);
    }
}

// ---- shoes ----

void unit::shoe_adjustment() {
    if (m_shoe_add_bones.size() < 5) return;
    const auto* animation = object().get_component<engine::Animation>();
    if (!animation || !animation->enabled() || !animation->is_playing()) return;
    // The additions go on this frame's pose: the animated one where a clip wrote the bone, else the
    // pose they were first added to, so a bone no clip moves does not drift frame after frame.
    auto turn_z = [](engine::Transform& t, bones::PoseOffset& pose, float degrees) {
        const engine::Quat base = pose.frame_pose(t.local_rotation());
        engine::Vec3 angles = engine::euler_from_quat(base);
        angles.z += degrees;
        t.set_local_euler_angles(angles);
        pose.wrote(base, t.local_rotation());
    };
    for (std::size_t i = 0; i < 5; ++i) {
        engine::SceneObject* bone = m_shoe_add_bones[i].get();
        if (!bone) continue;
        engine::Transform& t = bone->transform();
        shoe_pose& pose = m_shoe_poses[i];
        if (i == 0) {
            const engine::Vec3 base = pose.position.frame_pose(t.local_position());
            t.set_local_position(base + engine::Vec3(0, m_shoe_add_height, 0));
            pose.position.wrote(base, t.local_position());
        } else if (i <= 2) {
            turn_z(t, pose.rotation, m_shoe_add_rot0);
        } else {
            turn_z(t, pose.rotation, m_shoe_add_rot1);
            const engine::Vec3 base = pose.scale.frame_pose(t.local_scale());
            t.set_local_scale(base + engine::Vec3(0, 0, m_shoe_add_scale));
            pose.scale.wrote(base, t.local_scale());
        }
    }
}
