#pragma once
// RechargeCredit: a scene's one listener for the diamond credit "recharge2", which it hands to the
// order book (recharge_orders.h). It comes with the payment paths (the template "payments"), so a
// scene with payments credits them whether or not it has a shop; a second one would see every
// credit refused as already paid.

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
