#pragma once
// The motion pad scene's watcher: while the head mode runs it logs, every m_every steps, where the
// marker stands on the pad and where the head's look-at object has gone ("motion: step 20 marker 31.2
// -4.0 head 0.10 -0.01"), and it logs the recording's length when it is saved or loaded. A recording
// and its replay after a restart log the same marker lines, which is what a headless run can tell.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/ref.h"

class head_mode;

namespace demo {

class MotionPadWatch : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "DemoMotionPadWatch";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<head_mode> m_mode;
    int m_every = 10;

    void update() override;
    // Bound after the pad's Save and Load buttons.
    void saved();
    void loaded();

  private:
    int m_logged = -1;  // the step last logged
};

}  // namespace demo
