/*
 * Runs a doll demo from button names and a timer. DemoDataSet::awake gathers the spring chains,
 * and DemoButtonSet::start copies the wind group's list, so the gathering has to come first.
 * AnimatorSet then changes the wind, the drag mode or the animation and records the animation in
 * animMode, which update reads to decide whether a glance at the camera is allowed. Glances move
 * the shared LookTarget, while StopLE switches the rig that follows it.
 */
#include "springs/DemoButtonSet.h"

#include <array>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_queries.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "springs/SmoothJoint.h"
#include "springs/TargetLookSet.h"
#include "springs/camera_drag.h"

using engine::Vec3;

void DemoDataSet::describe(engine::Fields& f) {
    f.add("DataComponent", &DemoDataSet::DataComponent);
    f.add("EffectName", &DemoDataSet::EffectName);
}

// The list is rebuilt, not added to, so a second run makes no duplicates. One object may give
// several chains, and empty slots are skipped.
void DemoDataSet::awake() {
    if (DataComponent.empty()) return;
    sjo.clear();
    for (const auto& o : DataComponent) {
        if (!o) continue;
        for (SmoothJointBase* chain : o->get_components<SmoothJointBase>()) sjo.emplace_back(chain);
    }
}

void DemoButtonSet::describe(engine::Fields& f) {
    f.add("AnimatorObject", &DemoButtonSet::AnimatorObject);
    f.add("LookTarget", &DemoButtonSet::LookTarget);
    f.add("TLSObject", &DemoButtonSet::TLSObject);
    f.add("WindEffectVec", &DemoButtonSet::WindEffectVec);
    f.add("WindPendulum", &DemoButtonSet::WindPendulum);
    f.add("WindEffectSp", &DemoButtonSet::WindEffectSp);
}

void DemoButtonSet::describe_methods(engine::Methods& m) {
    m.add("AnimatorSet", &DemoButtonSet::AnimatorSet);
    m.add("click", &DemoButtonSet::click);
    m.add("StopLE", &DemoButtonSet::StopLE);
}

namespace {
// The doll's animations, and whether its gaze rig follows the target during each.
struct Anim {
    const char* name;
    bool look;
};
constexpr std::array<Anim, 9> kAnims = {{{"Jump", true},
                                         {"BaseWait", true},
                                         {"Walk", true},
                                         {"HipHop", true},
                                         {"WaggleHead", false},
                                         {"LookRightAndLeft", false},
                                         {"ToStrokeUpward", true},
                                         {"Run", true},
                                         {"RotationF-B", false}}};
// update lets the doll glance during these only. "ToStrokeUpward" keeps the gaze rig on too, but
// is left out here, so the target goes back to its own place.
constexpr std::array<const char*, 5> kGlancing = {"BaseWait", "Jump", "HipHop", "Walk", "Run"};
}  // namespace

// A scene object or component that is not found leaves its reference empty, and the later methods
// test for that. The target's position is saved here, before any glance has moved it, because
// gaze_back restores exactly this value.
void DemoButtonSet::start() {
    LookMode = windOnOff = false;
    timeData = engine::time().real_time_since_startup();
    expression = 0;
    oldLookPos = LookTarget ? LookTarget->transform().position() : Vec3(0.0f);
    engine::SceneObject* camera = engine::find_with_tag("MainCamera");
    engine::SceneObject* info = engine::find_object("CanvasInfo/info");
    engine::UILabel* label = info ? info->get_component<engine::UILabel>() : nullptr;
    infoText = label;
    if (!label) engine::log("InfoObj Null!");
    if (AnimatorObject) animator = AnimatorObject->get_component<engine::Animator>();
    if (!camera) {
        engine::log("CameraObj Null!");
    } else {
        CamOpe = camera->get_component<CameraOperation>();
        RotTes = camera->get_component<RotationTest>();
        camTra = &camera->transform();
        if (!CamOpe) engine::log("CameraOperation Null!");
        if (!RotTes) engine::log("RotationTest Null!");
    }
    if (!TLSObject) {
        engine::log("TLSObject Null!");
    } else {
        for (TargetLookSetBase* rig : TLSObject->get_components<TargetLookSetBase>()) {
            for (const auto& o : rig->OperationObj) {
                // With more than one rig driving a "Head", the last one found is kept.
                if (o && o->name() == "Head") targetlS = rig;
            }
        }
    }
    if (engine::SceneObject* events = engine::find_object("DollEventSystem")) {
        for (DemoDataSet* d : events->get_components<DemoDataSet>()) {
            ddSst.emplace_back(d);
            // This is a copy of the group's list, so chains the group gathers later do not reach
            // it. A later group of the same name replaces an earlier one.
            if (d->EffectName == "SHEffect") sjWco = d->sjClass();
        }
    }
}

void DemoButtonSet::update() {
    const double now = engine::time().real_time_since_startup();
    if (now - timeData <= 4) return;
    // A roll of 0.16 gives 1.6, rounds to 2 and allows a glance; 0.14 rounds to 1 and does not.
    expression = std::nearbyint(engine::random().value() * 10);  // halves to even
    timeData = now;
    const bool glancing = std::find(kGlancing.begin(), kGlancing.end(), animMode) != kGlancing.end();
    // animMode is empty until the first animation is chosen, so no glance happens before that. A
    // further successful roll aims again, which picks up a camera that has moved since.
    if (glancing && expression > 1) {
        gaze_to_camera();
        LookMode = true;
    } else if (LookMode) {
        gaze_back();
        LookMode = false;
    }
}

void DemoButtonSet::gaze_to_camera() {
    if (!LookTarget || !camTra || !AnimatorObject) return;
    const engine::Transform& doll = AnimatorObject->transform();
    const Vec3 v = doll.inverse_transform_point(camTra->position()) - doll.position();
    // Just the direction of v counts, not the camera's distance: the target lands 3 units from (0,
    // 0.8, 0), so a v along +z puts it at (0, 0.8, 3).
    LookTarget->transform().set_position(engine::normalize(v) * 3.0f + Vec3(0, 0.8f, 0));
}

void DemoButtonSet::gaze_back() {
    if (LookTarget) LookTarget->transform().set_position(oldLookPos);
}

// Turning the wind off writes fixed still-air values; what a chain had before the wind was first
// switched on is not kept. SJDataReset comes after the four settings, once they are complete.
void DemoButtonSet::set_wind(bool on) {
    for (const auto& ref : sjWco) {
        SmoothJointBase* chain = ref.get();
        if (!chain) continue;
        chain->WindOn = on;
        chain->Wind = on ? WindEffectVec : Vec3(0.0f);
        chain->WindPendulum = on ? WindPendulum : Vec3(0.1f);
        chain->WindSpeed = on ? WindEffectSp : 0.0f;
        chain->SJDataReset();
    }
}

void DemoButtonSet::AnimatorSet(const std::string& hit) {
    if (hit == "WindEffect") {
        windOnOff = !windOnOff;
        set_wind(windOnOff);
    }
    // Both components are needed, since each mode switches one on and the other off; with one
    // missing, neither button changes anything.
    if (CamOpe && RotTes) {
        if (hit == "CamOperation") {
            CamOpe->CameraModeF(true);
            RotTes->RotationTestF(false);
            if (infoText) infoText->set_text("Camera move by a click and drag in the scene");
        } else if (hit == "ObjOperation") {
            CamOpe->CameraModeF(false);
            RotTes->RotationTestF(true);
            if (infoText) infoText->set_text("Object rotation by a click and drag in the scene");
        }
    }
    engine::Animator* a = animator.get();
    if (!a) return;
    for (const Anim& anim : kAnims) {
        if (hit != anim.name) continue;
        // After "RotationF-B", a press of "Walk" plays "RotationB-FToWalk"; from any other
        // animation it plays "Walk". animMode keeps the button's name, not the state's, so that
        // this comparison and the kGlancing lookup work next time.
        const std::string state = animMode == "RotationF-B" ? "RotationB-FTo" + hit : hit;
        a->cross_fade(state, 0.5f);
        StopLE(anim.look);
        animMode = hit;
        return;
    }
}

void DemoButtonSet::click(engine::SceneObject* button) {
    if (button) AnimatorSet(button->name());
}

void DemoButtonSet::StopLE(bool slef) {
    if (TargetLookSetBase* rig = targetlS.get()) rig->TargetLook = slef;
}
