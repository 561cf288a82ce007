/*
 * Builds a jointed chain from the objects below a hair component and, separately, a skinned mesh
 * on another skeleton. The chain is made depth first while the links still hang in their old
 * hierarchy, because a link's depth is counted through its parents; moving the links under the new
 * root comes last. The list of links filled on the way down drives that move, and the kept root
 * lets the chain be destroyed together with the component. The cloth switch and the part builder
 * share no state with the chain.
 */
#include "heroine/hair_chain.h"

#include "core/game_data.h"
#include "engine/log.h"
#include "engine/physics/cloth.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

// ---- hair ----

void hair::describe(engine::Fields& f) {
    f.add("m_depth", &hair::m_depth);
}

void hair::start() {
    engine::SceneObject& root = engine::create_object(name() + " hair root");
    // The root is not a child of this object, so it has to be remembered here for on_destroy to
    // remove it.
    m_hair_root = &root;
    m_joint.clear();
    // The children list changes as links move away: walk a copy.
    std::vector<engine::SceneObject*> children;
    for (const auto& c : object().children()) children.push_back(c.get());
    for (engine::SceneObject* child : children) {
        set_up_joint(*child, &object());
        m_joint.emplace_back(child);
    }
    // Descendants come first in the list, so a link has left its parent before that parent moves.
    // All links end up side by side under the root, held together by their joints alone.
    for (const auto& link : m_joint) {
        if (link) link->set_parent(&root, true);
    }
}

void hair::on_destroy() {
    if (m_hair_root) engine::destroy(m_hair_root.get());
}

void hair::set_up_joint(engine::SceneObject& link, engine::SceneObject* anchor) {
    // 1.5 and one for every jointed ancestor in a row above the link.
    float depth = 1.5f;
    // A first link hangs under the hair object, which has no joint, so it keeps 1.5; its child
    // gets 2.5 and its grandchild 3.5. With m_depth at 2.5 the colliders start at the child.
    for (const engine::SceneObject* a = link.parent(); a && a->get_component<engine::ConfigurableJoint>();
         a = a->parent())
        depth += 1;
    auto& joint = link.add_component<engine::ConfigurableJoint>();
    engine::Rigidbody* body = link.get_component<engine::Rigidbody>();
    // Without a body the branch ends here: the objects below this link get no joint and stay out
    // of m_joint.
    if (!body) return;
    joint.set_enable_preprocessing(false);
    engine::Renderer* renderer = link.get_component<engine::Renderer>();
    // The renderer's state must be read before it is switched off below, since a link that was not
    // drawn gets no collider. A link with its own box collider keeps that and its mass.
    if (depth >= m_depth && renderer && renderer->enabled() && !link.get_component<engine::BoxCollider>()) {
        link.add_component<engine::BoxCollider>().fit_to_renderer();
        body->set_mass(0.2f);
    }
    if (renderer) renderer->set_enabled(false);
    if (anchor) joint.set_connected_body(anchor->get_component<engine::Rigidbody>());
    using engine::JointMotion;
    // The link keeps its place relative to the anchor; it can tilt up to 10 degrees either way
    // about x and z and cannot twist about y.
    joint.set_linear_motion(JointMotion::locked, JointMotion::locked, JointMotion::locked);
    joint.set_angular_motion(JointMotion::limited, JointMotion::locked, JointMotion::limited);
    joint.set_angular_x_limits({-10, 0}, {10, 0});
    joint.set_angular_z_limit({10, 0});
    std::vector<engine::SceneObject*> children;
    for (const auto& c : link.children()) children.push_back(c.get());
    for (engine::SceneObject* child : children) {
        set_up_joint(*child, &link);
        m_joint.emplace_back(child);
    }
}

// ---- hair_ex ----

void hair_ex::on_enable() {
    if (auto* cloth = object().get_component<engine::Cloth>()) cloth->set_enabled(true);
}

void hair_ex::on_disable() {
    if (auto* cloth = object().get_component<engine::Cloth>()) cloth->set_enabled(false);
}

// ---- part ----

void part::describe(engine::Fields& f) {
    f.add("m_target", &part::m_target);
}

void part::start() {
    const auto prefab = game_data::_instance().get_object_res<engine::Prefab>("Pal_m_050a04");
    if (!prefab) {
        engine::log("空值");
        return;
    }
    engine::SceneObject& copy = engine::instantiate(*prefab);
    engine::SceneObject* body = copy.find_descendant("Pal_m_050a04_Bod");
    const engine::SkinnedMeshRenderer* source =
        body ? body->get_component<engine::SkinnedMeshRenderer>() : nullptr;
    if (!source) {
        engine::log("空值");
        return;
    }
    engine::Transform* target = m_target.get();
    if (!target) return;
    std::vector<engine::SceneObject*> nodes = target->object().descendants(true);
    // The root goes in front so that its own name can match too; of several nodes with one name
    // the first in this list wins.
    nodes.insert(nodes.begin(), &target->object());
    // One bone for every bone of the source, in its order, so the mesh's weights still name the right
    // bones: one the target lacks is stood in for by the target's root (its vertices ride with it).
    std::vector<engine::Ref<engine::Transform>> bones;
    for (const auto& bone : source->bones) {
        engine::Transform* found = target;
        for (engine::SceneObject* node : nodes) {
            if (bone && node->name() == bone->object().name()) {
                found = &node->transform();
                engine::log(node->name());
                break;
            }
        }
        bones.emplace_back(found);
    }
    engine::SceneObject& built = engine::create_object("test_part", &target->object());
    auto& skin = built.add_component<engine::SkinnedMeshRenderer>();
    skin.set_shared_mesh(source->shared_mesh());
    skin.bones = std::move(bones);
    skin.set_shared_materials(source->shared_materials());
    // The source renderer sits on this object, so it can go only after the mesh, bones and
    // materials have been read.
    engine::destroy(body);
}
