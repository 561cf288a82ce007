/*
 * Hands each component type of the spring tools to the engine's component registry, one template
 * call per type, so that the types can be looked up when a scene is built. It holds no state of
 * its own; what it adds lives in the registry. The headers are needed in full here because the
 * types are passed as template arguments.
 */
#include "springs/spring_bone_components.h"

#include "engine/scene/component_type.h"
#include "springs/DemoButtonSet.h"
#include "springs/DynamicalSetup.h"
#include "springs/IKSampleEventSet.h"
#include "springs/MoveLPosSet.h"
#include "springs/PhysicalBone.h"
#include "springs/PhysicalBoneCollider.h"
#include "springs/PhysicalBoneManager.h"
#include "springs/PhysicalBoneWindZone.h"
#include "springs/RopeController.h"
#include "springs/SmoothColliderClass.h"
#include "springs/SmoothColliderObj.h"
#include "springs/SmoothJoint.h"
#include "springs/SmoothJointCatch.h"
#include "springs/SwayBone.h"
#include "springs/SwayBoneCollider.h"
#include "springs/TargetLookSet.h"
#include "springs/camera_drag.h"

// The spring test fixture calls this from its constructor, so one process with several tests runs
// it several times. A new component type needs its own line here.
void register_spring_bone_components() {
    engine::ComponentRegistry::add<SmoothColliderClass>();
    engine::ComponentRegistry::add<SmoothColliderObj>();
    engine::ComponentRegistry::add<SmoothColliderObj_j>();
    engine::ComponentRegistry::add<SmoothJoint>();
    engine::ComponentRegistry::add<SmoothJoint_j>();
    engine::ComponentRegistry::add<SmoothJointCatch>();
    engine::ComponentRegistry::add<SmoothJointCatch_j>();
    engine::ComponentRegistry::add<MoveLPosSet>();
    engine::ComponentRegistry::add<MoveLPosSet_j>();
    engine::ComponentRegistry::add<SwayBone>();
    engine::ComponentRegistry::add<SwayBoneCollider>();
    engine::ComponentRegistry::add<TargetLookSet>();
    engine::ComponentRegistry::add<TargetLookSet_j>();
    engine::ComponentRegistry::add<Farhold::PhysicalBoneManager>();
    engine::ComponentRegistry::add<Farhold::PhysicalBone>();
    engine::ComponentRegistry::add<Farhold::PhysicalBoneCollider>();
    engine::ComponentRegistry::add<Farhold::PhysicalBoneWindZone>();
    engine::ComponentRegistry::add<Farhold::DynamicalSetup>();
    // DemoDataSet, like RotationTest and CameraOperation below, has no included header of its own
    // name; its declaration arrives through one of the others.
    engine::ComponentRegistry::add<DemoDataSet>();
    engine::ComponentRegistry::add<DemoButtonSet>();
    engine::ComponentRegistry::add<RotationTest>();
    engine::ComponentRegistry::add<CameraOperation>();
    engine::ComponentRegistry::add<RopeController>();
    engine::ComponentRegistry::add<IKSampleEventSet>();
}
