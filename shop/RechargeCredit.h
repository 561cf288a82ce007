#pragma once
// RechargeCredit: the room scene's listener for the diamond credit "recharge2", which it hands to the
// order book (recharge_orders.h). The shop controller takes this over when the room has one; until
// then the scene carries this component beside the payment paths.

#include <memory>

#include "core/IMessage.h"
#include "engine/scene/component.h"

class RechargeCredit : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "RechargeCredit";

    void start() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;
};
