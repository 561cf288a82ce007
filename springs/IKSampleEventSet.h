#pragma once
// The IK sample panel: two sliders turn two objects up to 20 degrees either way about the vertical,
// two buttons each shoot a chain pull out and bring it back (StartMLPSet false: pull A, true: pull B),
// and a third switches a rigid body's gravity.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class Rigidbody;
class SceneObject;
class UIProgressBar;
}  // namespace engine
class MoveLPosSetBase;

class IKSampleEventSet : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "IKSampleEventSet";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> MLPaObj, MLPbObj;
    engine::Ref<engine::SceneObject> OpaObj, OpbObj;
    engine::Ref<engine::SceneObject> sliderA, sliderB;
    engine::Ref<engine::SceneObject> OpcObj;

    void StartMLPSet(bool bf);
    void StopRigidbody();
    // A panel button by its object's name: "PullA", "PullB", "Gravity".
    void click(engine::SceneObject* button);

    void awake() override;
    void update() override;

  private:
    engine::Ref<MoveLPosSetBase> mlpa, mlpb;
    bool mplaf = false, mplbf = false;
    engine::Quat oldqa = engine::quat_identity, oldqb = engine::quat_identity;
    engine::Ref<engine::UIProgressBar> slia, slib;
    engine::Ref<engine::Rigidbody> rig;
};
