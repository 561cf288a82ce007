#pragma once
// ChannelSDKBase: the bridge to a store channel's own account and payment SDK, on the host's activity
// (host_classes::kActivity), whose results come back by name to the object "ChannelSDK". The three
// channel bridges (WuKongSDKCenter, YijieAPaymentHelper, DangLeSDKCenter) derive from it and differ
// where the hooks below say.
//
// A Pay opens an order in the order book for the product and hands it to the channel, whose order
// number it becomes; the channel's "SUCCESS" posts that order's credit ("recharge2") once and ends the
// purchase, so a second "SUCCESS" for one Pay, or one with no Pay, credits nothing. Any other answer
// shows "remind_11", hides the busy overlay and gives the order up. A second Pay before the answer
// gives the first one up. A successful login lets the start-up go on (GameLoad.start_game).

#include <string>

#include "engine/host/host_value.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"

class ChannelSDKBase : public engine::Behaviour {
  public:
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::HostObjectPtr jo;  // the host's current activity, taken on first need
    std::string APP_NAME = "Dovreth";
    std::string APP_USER_ID;    // the payer: the analytics device id, from the first Pay
    std::string APP_USER_NAME;  // its first 8 characters
    std::string NOTIFY_URL;
    std::string PRODUCT_ID;  // the item of the payment under way, as decimal text

    virtual void PlatformLoginGame();
    virtual void LoginGame();
    virtual void Pay(const std::string& APP_ORDER_ID, const std::string& PRODUCT_ID,
                     const std::string& PRODUCT_NAME, const std::string& MONEY_AMOUNT);
    virtual void PayResult(const std::string& Result);
    virtual void PlatformLoginGameSuccess(const std::string& Result);

  protected:
    // The channel's name in the order book's log.
    [[nodiscard]] virtual const char* channel_name() const = 0;
    // After a credited "SUCCESS".
    virtual void on_paid() {}
    // A channel login that did not succeed: "label_random_tips57".
    virtual void on_login_failed();
    virtual void on_logged_in() {}
    // Takes the activity's handle when it is not there yet; false when the host has none.
    bool handles();

  private:
    engine::HostValue call_activity(const char* method, engine::HostArgs args = {});
    void give_up_order();

    std::string m_order;  // the order of the payment under way
};
