#pragma once
// YijieAPaymentHelper: the bridge of the Yijie channel (9). A failed channel login shows
// "label_random_tips57".

#include <string>

#include "services/ChannelSDKBase.h"

class YijieAPaymentHelper : public ChannelSDKBase {
  public:
    static constexpr const char* component_type_name = "YijieAPaymentHelper";

    std::string result_name = "ChannelSDK";  // the object the host answers; the host knows it already

  protected:
    [[nodiscard]] const char* channel_name() const override { return "Yijie"; }
};
