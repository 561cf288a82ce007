/*
 * Registers the record's stored fields and binds the record to a sphere's transform together with
 * that object's name.
 */
#include "springs/SmoothColliderClass.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void SmoothColliderClass::describe(engine::Fields& f) {
    f.add("SCOName", &SmoothColliderClass::SCOName);
    f.add("ThisNumber", &SmoothColliderClass::ThisNumber);
    f.add("ThisRadius", &SmoothColliderClass::ThisRadius);
    f.add("ThisTransform", &SmoothColliderClass::ThisTransform);
    f.add("ThisHitNormal", &SmoothColliderClass::ThisHitNormal);
    f.add("ThisHitNumber", &SmoothColliderClass::ThisHitNumber);
}

void SmoothColliderClass::SJCCTransform(engine::Transform* sphere) {
    ThisTransform = sphere;
    // A null sphere clears the transform but leaves the previous name in place.
    if (sphere) SCOName = sphere->object().name();
}
