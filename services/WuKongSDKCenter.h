#pragma once
// WuKongSDKCenter: the bridge of the WuKong channel (7). It takes the host's activity as soon as it is
// made on Android, keeps whether the channel login succeeded, and reports each credited charge to the
// game-analytics SDK with the analytics' order id, which it then clears. A failed login shows nothing.

#include "services/ChannelSDKBase.h"

class WuKongSDKCenter : public ChannelSDKBase {
  public:
    static constexpr const char* component_type_name = "WuKongSDKCenter";

    bool isLogin = false;

    void awake() override;

  protected:
    [[nodiscard]] const char* channel_name() const override { return "WuKong"; }
    void on_paid() override;
    void on_login_failed() override { isLogin = false; }
    void on_logged_in() override { isLogin = true; }
};
