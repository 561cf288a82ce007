/*
 * Passes each "recharge2" message heard between start() and on_destroy() to the order book and
 * ignores its result.
 */
#include "shop/RechargeCredit.h"

#include "core/cmessage_center.h"
#include "shop/recharge_orders.h"

void RechargeCredit::start() {
    cmessage_center::join(this);
}

void RechargeCredit::on_destroy() {
    cmessage_center::leave(this);
}

void RechargeCredit::message(const std::shared_ptr<s_message>& message) {
    if (message->m_type == "recharge2") (void)recharge_orders::_instance().recharge2(*message);
}
