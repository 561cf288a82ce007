#pragma once
// The fixture of the heroine's tests: a fresh run with the bus (test_hub), unit scripts written into
// the writable folder's "unit_config" bundle, a small model built in code with the bone names the unit
// looks up, and part templates made in code and handed to the resources as "unit/<name>".

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/test_hub.h"
#include "engine/files/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/unit.h"
#include "springs/SmoothColliderClass.h"
#include "springs/SmoothJoint.h"
#include "springs/SwayBone.h"
#include "springs/SwayBoneCollider.h"

namespace test_heroine {

struct bone_spec {
    std::string name;
    std::string parent;  // empty: under the root
    engine::Vec3 at;     // local position
};

// The bones the unit and its content name, placed like a small figure.
inline const std::vector<bone_spec>& skeleton() {
    static const std::vector<bone_spec> bones = {
        {"Bip01", "", {0, 0, 0}},
        {"Bip01 Pelvis", "Bip01", {0, 0.9f, 0}},
        {"Bip01 Spine", "Bip01 Pelvis", {0, 0.1f, 0}},
        {"Bip01 Spine1", "Bip01 Spine", {0, 0.15f, 0}},
        {"Bip01 Head", "Bip01 Spine1", {0, 0.4f, 0}},
        {"Bip01 L Breast", "Bip01 Spine1", {0.08f, 0.05f, 0.1f}},
        {"Bip01 R Breast", "Bip01 Spine1", {-0.08f, 0.05f, 0.1f}},
        {"Bip01 L Foot", "Bip01 Pelvis", {0.1f, -0.8f, 0}},
        {"Bip01 R Foot", "Bip01 Pelvis", {-0.1f, -0.8f, 0}},
        {"Bip01 L Toe0", "Bip01 L Foot", {0, -0.05f, 0.1f}},
        {"Bip01 R Toe0", "Bip01 R Foot", {0, -0.05f, 0.1f}},
    };
    return bones;
}

// Makes the bones under `root` (in a scene or detached); by name.
inline std::map<std::string, engine::SceneObject*> make_bones(engine::SceneObject& root,
                                                              const std::vector<bone_spec>& bones) {
    std::map<std::string, engine::SceneObject*> made;
    for (const auto& b : bones) {
        engine::SceneObject& parent = b.parent.empty() ? root : *made.at(b.parent);
        engine::SceneObject& bone = parent.create_child(b.name);
        bone.transform().set_local_position(b.at);
        made[b.name] = &bone;
    }
    return made;
}

// A skinned piece's mesh: vertex i sits on bone i of `bones` (world rest positions relative to the
// template's root) and weighs on it alone.
inline std::shared_ptr<engine::Mesh> mesh_on_bones(const std::vector<engine::SceneObject*>& bones,
                                                   const engine::SceneObject& root) {
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Mat4> bind_poses;
    std::vector<engine::BoneWeight> weights;
    const engine::Mat4 to_root = root.transform().world_to_local();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const engine::Mat4 rest = to_root * bones[i]->transform().local_to_world();
        vertices.push_back(engine::Vec3(rest[3]) + engine::Vec3(0, 0, 0.05f));
        bind_poses.push_back(glm::inverse(rest));
        engine::BoneWeight w;
        w.bone[0] = static_cast<std::uint16_t>(i);
        w.weight[0] = 1;
        weights.push_back(w);
    }
    while (vertices.size() % 3) {
        vertices.push_back(vertices.back());
        weights.push_back(weights.back());
    }
    std::vector<std::uint32_t> triangles(vertices.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) triangles[i] = static_cast<std::uint32_t>(i);
    auto mesh = std::make_shared<engine::Mesh>("test_mesh");
    EXPECT_TRUE(mesh->set(vertices, triangles));
    EXPECT_TRUE(mesh->set_bind_poses(bind_poses));
    EXPECT_TRUE(mesh->set_bone_weights(weights));
    return mesh;
}

class HeroineTest : public test_hub::HubTest {
  protected:
    HeroineTest() { engine::Resources::reset(); }
    ~HeroineTest() override { engine::Resources::reset(); }

    // "unit_config/<name>" of the writable folder, where the store looks first.
    void write_script(const std::string& name, const std::string& xml) {
        const auto folder = writable() / "unit_config";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (name + ".xml")) << xml;
    }

    // The model in the active scene: its skeleton, the built-in hair "hair13" and "hair21" on the head,
    // a joint-collider object with two chain spheres, a sway collider on the spine and sway bones on the
    // breasts.
    unit& make_model(const std::string& name = "girl01", const std::string& config = "test_girl") {
        engine::SceneObject& root = make_object(name);
        bones = make_bones(root, skeleton());
        auto& u = root.add_component<unit>();
        u.m_config = config;
        for (const char* hair : {"hair13", "hair21"}) {
            engine::SceneObject& h = bones.at("Bip01 Head")->create_child(hair);
            h.add_component<engine::MeshRenderer>().set_shared_material(
                std::make_shared<engine::Material>(hair));
            u.m_mirel_hairs.emplace_back(&h);
            u.m_hairs.emplace_back(&h);
        }
        engine::SceneObject& colliders = bones.at("Bip01 Spine1")->create_child("joint_colliders");
        for (int i = 0; i < 2; ++i) colliders.add_component<SmoothColliderClass>().ThisNumber = i;
        u.m_joint_colliders.emplace_back(&colliders);
        bones.at("Bip01 Spine")->add_component<SwayBoneCollider>();
        u.m_l_breast_bone = &bones.at("Bip01 L Breast")->add_component<SwayBone>();
        u.m_r_breast_bone = &bones.at("Bip01 R Breast")->add_component<SwayBone>();
        for (const char* shoe :
             {"Bip01 Pelvis", "Bip01 L Foot", "Bip01 R Foot", "Bip01 L Toe0", "Bip01 R Toe0"})
            u.m_shoe_add_bones.emplace_back(bones.at(shoe));
        return u;
    }

    // A skinned part "unit/<name>": root <name> holding the skeleton plus `extra` bones, and the mesh
    // object "<name>_mesh" whose vertices sit on `skinned` (names of bones of the template; a name the
    // template lacks makes a bone outside its skeleton, as a bone the model may lack).
    std::shared_ptr<engine::Prefab> add_skinned_part(const std::string& name,
                                                     const std::vector<std::string>& skinned,
                                                     const std::vector<bone_spec>& extra = {}) {
        auto root = engine::SceneObject::create_detached(name);
        std::vector<bone_spec> all = skeleton();
        all.insert(all.end(), extra.begin(), extra.end());
        auto made = make_bones(*root, all);
        std::vector<engine::SceneObject*> used;
        for (const auto& b : skinned) {
            if (!made.count(b)) made[b] = &root->create_child(b);
            used.push_back(made.at(b));
        }
        engine::SceneObject& mesh_object = root->create_child(name + "_mesh");
        auto& skin = mesh_object.add_component<engine::SkinnedMeshRenderer>();
        skin.set_shared_mesh(mesh_on_bones(used, *root));
        for (auto* b : used) skin.bones.emplace_back(&b->transform());
        skin.root_bone = &made.at("Bip01 Pelvis")->transform();
        skin.set_shared_material(std::make_shared<engine::Material>(name + "_mat"));
        auto prefab = std::make_shared<engine::Prefab>(name, std::move(root));
        engine::Resources::add<engine::Prefab>("unit/" + name, prefab);
        return prefab;
    }

    // A rigid part "unit/<name>": one mesh object.
    void add_static_part(const std::string& name) {
        auto root = engine::SceneObject::create_detached(name);
        root->add_component<engine::MeshRenderer>().set_shared_material(
            std::make_shared<engine::Material>(name));
        engine::Resources::add<engine::Prefab>("unit/" + name,
                                               std::make_shared<engine::Prefab>(name, std::move(root)));
    }

    std::map<std::string, engine::SceneObject*> bones;  // of the last model made
};

}  // namespace test_heroine
