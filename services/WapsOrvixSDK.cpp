/*
 * Forwards payment, user id, version and quit calls to named methods of the host's current
 * activity, which init stores in mJo.
 */
#include "services/WapsOrvixSDK.h"

#include "engine/device/device.h"
#include "engine/host/host.h"
#include "services/host_classes.h"

void WapsOrvixSDK::init() {
    if (engine::device().platform() != engine::Platform::Android) return;
    mJo = engine::host().get_static(host_classes::kActivity, "currentActivity").as_object();
    call("connectInit");
}

engine::HostValue WapsOrvixSDK::call(const char* method, engine::HostArgs args) {
    // Without an activity the result is a default HostValue, which getUserID and getSDKVersion
    // then convert to text, so no caller has to test mJo.
    return mJo ? mJo->call(method, args) : engine::HostValue();
}

void WapsOrvixSDK::pay(const std::string& orderId, const std::string& userId, float price,
                       const std::string& goodsName, const std::string& goodsDesc,
                       const std::string& notifyUrl) {
    call("payOrder", {orderId, userId, price, goodsName, goodsDesc, notifyUrl});
}

std::string WapsOrvixSDK::getUserID() {
    return call("getUserid").as_string();
}

std::string WapsOrvixSDK::getSDKVersion() {
    return call("getSDKVersion").as_string();
}

void WapsOrvixSDK::quit() {
    call("quit");
}
