#pragma once
// WapsOrvixSDK: a static bridge to the Waps service's pay SDK on the host's activity. Nothing in the
// game calls it; before init (Android only) its calls do nothing.

#include <string>

#include "engine/host/host_value.h"

class WapsOrvixSDK {
  public:
    static void init();
    static void pay(const std::string& orderId, const std::string& userId, float price,
                    const std::string& goodsName, const std::string& goodsDesc, const std::string& notifyUrl);
    [[nodiscard]] static std::string getUserID();
    [[nodiscard]] static std::string getSDKVersion();
    static void quit();

  private:
    static engine::HostValue call(const char* method, engine::HostArgs args = {});
    static inline engine::HostObjectPtr mJo;  // the host's current activity, once init has run
};
