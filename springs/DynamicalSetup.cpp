/*
 * Assembles a physical-bone test scene in one update. The manager reference doubles as the done
 * mark, so a manager already assigned through the fields means nothing here is built. Each tagged
 * object is optional, and a missing one just leaves its part out.
 */
#include "springs/DynamicalSetup.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_queries.h"
#include "springs/PhysicalBone.h"
#include "springs/PhysicalBoneCollider.h"
#include "springs/PhysicalBoneManager.h"
#include "springs/PhysicalBoneWindZone.h"

namespace Farhold {

void DynamicalSetup::describe(engine::Fields& f) {
    f.add("manager", &DynamicalSetup::manager);
}

void DynamicalSetup::update() {
    if (manager) return;
    auto& m = object().add_component<PhysicalBoneManager>();
    manager = engine::Ref<PhysicalBoneManager>(&m);
    if (engine::SceneObject* hair = engine::find_with_tag("HairTest")) {
        auto& root = hair->add_component<PhysicalBone>();
        hairRoot = engine::Ref<PhysicalBone>(&root);
        root.Initialize();
        m.addBoneRoot(&root);
        root.stiffness = 10;
        root.airFriction = 14;
        root.radius = 0.04f;
        attribute = root.getBoneAttribute("hairPlait_L");
        // A newly made attribute belongs to no chain yet, so it reaches the bone through
        // setBoneAttribute below, under the same name.
        if (!attribute) attribute = std::make_shared<BoneAttribute>();
        attribute->freezed = true;
        root.setBoneAttribute("hairPlait_L", attribute);
    }
    if (engine::SceneObject* s = engine::find_with_tag("Sphere")) {
        sphere = s;
        auto& collider = s->add_component<engine::SphereCollider>();
        collider.set_radius(0.5f);
        sphereCollider = engine::Ref<engine::SphereCollider>(&collider);
        auto& phy = s->add_component<PhysicalBoneCollider>();
        spherePhyCollider = engine::Ref<PhysicalBoneCollider>(&phy);
        m.addGlobalCollider(&phy);
    }
    // The zone is just added to its object; unlike the chain and the sphere's collider, it is not
    // handed to the manager here.
    if (engine::SceneObject* w = engine::find_with_tag("Wind")) {
        wind = w;
        w->add_component<PhysicalBoneWindZone>();
    }
}

}  // namespace Farhold
