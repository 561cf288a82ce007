#pragma once
// The spring-bone doll scene's button panel. DemoDataSet holds a named group of chains (the doll's
// "SHEffect" group takes the wind). DemoButtonSet's AnimatorSet takes a button's text: "WindEffect"
// switches that group's wind, "CamOperation" and "ObjOperation" choose what a drag in the scene does
// (pan the camera or turn the doll), and the animation names cross-fade the doll's animator, coming
// out of its turn-around through the "RotationB-FTo..." states and switching its gaze rig to suit.
// Every 4 s of real time the doll may glance at the camera while it stands, walks, runs or dances.

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
class UILabel;
}  // namespace engine
class CameraOperation;
class RotationTest;
class SmoothJointBase;
class TargetLookSetBase;

class DemoDataSet : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoDataSet";
    static void describe(engine::Fields& f);

    std::vector<engine::Ref<engine::SceneObject>> DataComponent;
    std::string EffectName;

    [[nodiscard]] const std::vector<engine::Ref<SmoothJointBase>>& sjClass() const { return sjo; }

    void awake() override;

  private:
    std::vector<engine::Ref<SmoothJointBase>> sjo;
};

class DemoButtonSet : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoButtonSet";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> AnimatorObject;
    engine::Ref<engine::SceneObject> LookTarget;
    engine::Ref<engine::SceneObject> TLSObject;
    engine::Vec3 WindEffectVec{0.0f};
    engine::Vec3 WindPendulum{0.1f};
    float WindEffectSp = 0;

    void AnimatorSet(const std::string& hit);
    // A panel button: its object's name is what it asks for.
    void click(engine::SceneObject* button);
    void StopLE(bool slef);
    [[nodiscard]] const std::string& animation() const { return animMode; }
    [[nodiscard]] bool wind() const { return windOnOff; }
    [[nodiscard]] bool looking_at_camera() const { return LookMode; }

    void start() override;
    void update() override;

  private:
    void gaze_to_camera();
    void gaze_back();
    void set_wind(bool on);

    bool LookMode = false;
    bool windOnOff = false;
    engine::Ref<engine::Animator> animator;
    std::string animMode;
    engine::Ref<CameraOperation> CamOpe;
    engine::Ref<RotationTest> RotTes;
    engine::Ref<engine::UILabel> infoText;
    float expression = 0;
    double timeData = 0;
    std::vector<engine::Ref<SmoothJointBase>> sjWco;
    std::vector<engine::Ref<DemoDataSet>> ddSst;
    engine::Vec3 oldLookPos{0.0f};
    engine::Ref<engine::Transform> camTra;
    engine::Ref<TargetLookSetBase> targetlS;
};
