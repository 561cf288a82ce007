#pragma once
// recharge_ios: the iOS store's purchase of a diamond pack, on the object "RechargeIOS". StartPay opens
// an order for the pack in the order book and asks the store (through the host) to charge it; the
// store's "done" for that order posts its credit ("recharge2", recharge_orders.h), once; its "cancel"
// shows "remind_11" and gives the order up. Both hide the busy overlay. Nothing in the game starts a
// store purchase yet.

#include <string>

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/methods.h"

struct s_t_item;

class recharge_ios : public engine::Behaviour,
                     public scene_singleton<recharge_ios, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "recharge_ios";
    static void describe_methods(engine::Methods& m);

    int m_recharge_id = 0;  // the pack of the purchase under way

    void StartPay(const s_t_item& _item);
    void recharge_iphone_done(const std::string& s);
    void recharge_iphone_cancel(const std::string& s);

    void awake() override;
    void start() override;
    void on_destroy() override;

  private:
    // Whether the store's answer is for the purchase under way (and, with `paid`, says it was paid).
    [[nodiscard]] bool names_this_purchase(const std::string& s, bool paid) const;
    std::string m_order;
};
