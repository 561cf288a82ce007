#pragma once
// AndroidChannelCenter: a holder of the channel bridges whose operations do nothing; the first copy is
// _instance, and every copy's object stays across scene changes.

#include <string>

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class ChannelSDKBase;

class AndroidChannelCenter : public engine::Behaviour,
                             public scene_singleton<AndroidChannelCenter, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "AndroidChannelCenter";

    engine::Ref<ChannelSDKBase> _sdkCenter;  // nothing sets it

    void PlatformLoginGame() {}
    void LoginGame() {}
    void Pay(const std::string&, const std::string&, const std::string&, const std::string&) {}
    void PayResult(const std::string&) {}
    void PlatformLoginGameSuccess(const std::string&) {}

    void awake() override;
    void on_destroy() override { (void)release_instance(); }
};
