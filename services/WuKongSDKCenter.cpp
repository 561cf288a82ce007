/*
 * Calls handles() on Android and reports paid orders.
 */
#include "services/WuKongSDKCenter.h"

#include "engine/device/device.h"
#include "services/InitTalkingData.h"
#include "services/game_analytics.h"

void WuKongSDKCenter::awake() {
    if (engine::device().platform() == engine::Platform::Android) handles();
}

void WuKongSDKCenter::on_paid() {
    // A reference: clearing it empties the shared order id, so the report comes first.
    std::string& order = InitTalkingData::run_ids().orderId;
    game_analytics::charge_success(order);
    order.clear();
}
