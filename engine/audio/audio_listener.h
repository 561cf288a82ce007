#pragma once
// AudioListener: the ear. Its object's Transform gives where spatial sources are heard from and which
// way is right. One listener is active: the one enabled last; a second enabled listener is logged.

#include "engine/scene/component.h"

namespace engine {

class AudioListener final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "AudioListener";

    void on_enable() override;
    void on_disable() override;
};

}  // namespace engine
