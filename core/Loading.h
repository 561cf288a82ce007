#pragma once
// Loading: the busy overlay, a full-screen layer with a spinning icon shown while a payment, a
// download or a server request is under way. showGui and hideGui do not count: one hideGui hides it
// whatever number of showGui calls came before.

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class Loading : public engine::Behaviour, public scene_singleton<Loading, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "Loading";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_gui;    // the overlay; visible while active
    engine::Ref<engine::Transform> m_loading;  // the spinning icon

    void showGui();
    void hideGui();

    void awake() override;
    void update() override;
    void on_destroy() override;
};
