#pragma once
// IsShowNativeAd: tells the bus when its object is shown ("In_Progress_Recording") and hidden
// ("Drop_Out_Recording"); it listens on the bus but acts on nothing.

#include <memory>

#include "core/IMessage.h"
#include "engine/scene/component.h"

class IsShowNativeAd : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "IsShowNativeAd";

    void start() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>&) override {}
};
