#pragma once
// Test hierarchies for the spring bones: chains of joints, sphere collider groups and component types
// registered by name, built in code on the engine test fixture.

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"
#include "springs/SmoothColliderClass.h"
#include "springs/SmoothColliderObj.h"
#include "springs/spring_bone_components.h"

namespace spring_test {

class SpringTest : public engine::testing::EngineTest {
  protected:
    SpringTest() { register_spring_bone_components(); }

    // `count` joints, each `segment` further along `direction` from its parent; the first sits at
    // `at` under `parent` (a new root "<name>" when none). Names "<name>0", "<name>1", ...
    std::vector<engine::SceneObject*> make_chain(const std::string& name, int count, float segment = 0.1f,
                                                 engine::Vec3 direction = {0, -1, 0},
                                                 engine::Vec3 at = {0, 0, 0},
                                                 engine::SceneObject* parent = nullptr) {
        engine::SceneObject* holder = parent ? parent : &make_object(name);
        std::vector<engine::SceneObject*> joints;
        engine::SceneObject* up = holder;
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& j = make_object(name + std::to_string(i), up);
            j.transform().set_local_position(i == 0 ? at : direction * segment);
            joints.push_back(&j);
            up = &j;
        }
        return joints;
    }

    // A collider group of one sphere of radius r at a world position; returns its record.
    SmoothColliderClass& make_sphere(const std::string& name, engine::Vec3 at, float r,
                                     SmoothColliderObj** group_out = nullptr) {
        engine::SceneObject& g = make_object(name);
        g.transform().set_position(at);
        auto& group = g.add_component<SmoothColliderObj>();  // wakes with one sphere and its record
        group.Radius[0] = r;
        group.SetSJCollider = false;
        group.ReSetDeta();
        if (group_out) *group_out = &group;
        return *group.SCCObjList.at(0);
    }
};

[[nodiscard]] inline std::vector<engine::Ref<engine::SceneObject>> refs(
    const std::vector<engine::SceneObject*>& objects) {
    return {objects.begin(), objects.end()};
}

}  // namespace spring_test
