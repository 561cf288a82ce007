#pragma once
// DangLeSDKCenter: the bridge of the DangLe channel (10). A failed channel login shows "label_random_tips57".

#include <string>

#include "services/ChannelSDKBase.h"

class DangLeSDKCenter : public ChannelSDKBase {
  public:
    static constexpr const char* component_type_name = "DangLeSDKCenter";

    std::string result_name = "ChannelSDK";  // the object the host answers; the host knows it already

  protected:
    [[nodiscard]] const char* channel_name() const override { return "DangLe"; }
};
