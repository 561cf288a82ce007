/*
 * Maps sliders to object rotations every frame, and button clicks to toggles. awake looks up the
 * components and saves the two starting rotations that update builds on. A part whose reference is
 * empty is passed over, so a panel with some pieces unset still works.
 */
#include "springs/IKSampleEventSet.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/progress_bar.h"
#include "springs/MoveLPosSet.h"

void IKSampleEventSet::describe(engine::Fields& f) {
    using C = IKSampleEventSet;
    f.add("MLPaObj", &C::MLPaObj);
    f.add("MLPbObj", &C::MLPbObj);
    f.add("OpaObj", &C::OpaObj);
    f.add("OpbObj", &C::OpbObj);
    f.add("sliderA", &C::sliderA);
    f.add("sliderB", &C::sliderB);
    f.add("OpcObj", &C::OpcObj);
}

void IKSampleEventSet::describe_methods(engine::Methods& m) {
    m.add("StartMLPSet", &IKSampleEventSet::StartMLPSet);
    m.add("StopRigidbody", &IKSampleEventSet::StopRigidbody);
    m.add("click", &IKSampleEventSet::click);
}

void IKSampleEventSet::awake() {
    mplaf = mplbf = false;
    if (MLPaObj) mlpa = MLPaObj->get_component<MoveLPosSetBase>();
    if (MLPbObj) mlpb = MLPbObj->get_component<MoveLPosSetBase>();
    if (OpaObj) oldqa = OpaObj->transform().rotation();
    if (OpbObj) oldqb = OpbObj->transform().rotation();
    if (sliderA) slia = sliderA->get_component<engine::UIProgressBar>();
    if (sliderB) slib = sliderB->get_component<engine::UIProgressBar>();
    if (OpcObj) rig = OpcObj->get_component<engine::Rigidbody>();
}

void IKSampleEventSet::update() {
    auto turn = [](engine::SceneObject* o, engine::Quat base, const engine::UIProgressBar* slider) {
        // The turn starts from the rotation saved in awake, so it does not add up from frame to
        // frame, and any other change to the object's rotation is overwritten. A slider at 0 gives
        // -20 degrees, 0.5 gives none and 1 gives +20.
        if (o && slider)
            o->transform().set_rotation(base *
                                        engine::angle_axis(40 * (slider->value() - 0.5f), engine::vec3_up));
    };
    turn(OpaObj.get(), oldqa, slia.get());
    turn(OpbObj.get(), oldqb, slib.get());
}

void IKSampleEventSet::StartMLPSet(bool bf) {
    MoveLPosSetBase* pull = bf ? mlpb.get() : mlpa.get();
    if (!pull) return;
    // A reference, so the flip is stored in the member and the next press reverses it.
    bool& out = bf ? mplbf : mplaf;
    out = !out;
    pull->StartMPS = out;
}

void IKSampleEventSet::StopRigidbody() {
    // The body's own setting is read back, so there is no separate flag to fall out of step.
    if (engine::Rigidbody* body = rig.get()) body->set_use_gravity(!body->use_gravity());
}

void IKSampleEventSet::click(engine::SceneObject* button) {
    if (!button) return;
    if (button->name() == "PullA") StartMLPSet(false);
    if (button->name() == "PullB") StartMLPSet(true);
    if (button->name() == "Gravity") StopRigidbody();
}
