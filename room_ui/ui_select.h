#pragma once
// ui_select: a choice button that starts a story script ("file,label") and hides its root.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

class ui_select : public engine::Behaviour {
  public:
    std::string m_director;                   // "file,label"; empty plays nothing
    engine::Ref<engine::SceneObject> m_root;  // hidden on click; this object by default

    void click();

    void start() override;

    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);
};
