/*
 * Posts one bus message whenever the object is enabled and another when it is disabled, staying
 * joined to the bus from start until destruction.
 */
#include "services/IsShowNativeAd.h"

#include "core/cmessage_center.h"
#include "engine/log.h"

void IsShowNativeAd::start() {
    cmessage_center::join(this);
}

void IsShowNativeAd::on_destroy() {
    cmessage_center::leave(this);
}

void IsShowNativeAd::on_enable() {
    engine::logf("IsShowNativeAd: {} shown", name());
    cmessage_center::post("In_Progress_Recording");
}

void IsShowNativeAd::on_disable() {
    engine::logf("IsShowNativeAd: {} hidden", name());
    cmessage_center::post("Drop_Out_Recording");
}
