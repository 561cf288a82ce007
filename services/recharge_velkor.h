#pragma once
// recharge_velkor: a diamond pack bought through Alipay on Android, on the room object "Recharge".
// The pack's card posts "recharge_androidZhifu" [item id]; this opens an order for the pack in the
// order book, asks the host's Alipay bridge for the order's information, has the signing server
// ("/sign") sign it, checks that the reply signs that very order with the key of the settings, hands
// the signed order to the bridge to pay and, on the bridge's "done" for that order, posts the order's
// credit ("recharge2", recharge_orders.h), which shows "remind_10". A cancel, a failure or a refused
// reply shows "remind_11" and gives the order up, so a late "done" for it credits nothing. Every end
// hides the busy overlay.
//
// One purchase is under way at a time, but a new one leaves the old order pending: the bridge's
// result for any pending order of this path settles it, also one the host sends again later. At its
// start the component asks the signing server ("/order") after every order an earlier start left
// pending, and a signed answer settles it: paid is credited, closed or unknown is given up, not paid
// yet stays pending.

#include <memory>
#include <string>

#include "core/IMessage.h"
#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/task.h"

class recharge_velkor : public engine::Behaviour,
                        public IMessage,
                        public scene_singleton<recharge_velkor, singleton_rule::last_wins> {
  public:
    static constexpr const char* component_type_name = "recharge_velkor";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    std::string m_url;      // the signing endpoint; the settings' when the scene gives none
    int m_recharge_id = 0;  // the pack of the purchase under way; 0 when none

    // Calls of the Alipay bridge.
    void do_aliinfo_(const std::string& body, const std::string& subject, const std::string& price);
    void do_alipay_(const std::string& s);
    // The bridge's callbacks.
    void recharge_alipay_info(const std::string& s);
    void recharge_alipay_done(const std::string& s);
    void recharge_alipay_cancel(const std::string& s);
    // The signing request of an order's information.
    engine::Task alipay_info(std::string s, std::string order);
    // Asks the signing server for a pending order's state and settles it by the signed answer.
    engine::Task ask_after(std::string order);

    void awake() override;
    void start() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

  private:
    void start_purchase(int item_id);
    // The purchase ends without payment: "remind_11", the overlay hidden, the order given up.
    void fail_purchase();
    void end_purchase();

    std::string m_order;    // the order of the purchase under way
    std::string m_subject;  // what the order information must say
    std::string m_price;
};
