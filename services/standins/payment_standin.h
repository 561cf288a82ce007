#pragma once
// The payment SDKs on this machine, each showing the cashier (HostPaymentPanel) and answering as the
// player or the stand-in settings decide:
//   the Alipay bridge (host_classes::kAlipay): "do_aliinfo" (body, subject, price, order id) answers
//   "recharge_alipay_info" with the order information; "do_alipay" (the signed order) charges, taking
//   the money at the payment service ("/pay" of the local server, game_data::m_pay_url), and answers
//   "recharge_alipay_done" or "recharge_alipay_cancel" with the payer's result, to "Recharge";
//   the app's activity (host_classes::kActivity, "currentActivity"): the channel SDKs' logins answer
//   "PlatformLoginGameSuccess" "SUCCESS", "Pay" (eight texts) answers "PayResult" "SUCCESS", "CANCEL"
//   or "FAILURE", to "ChannelSDK";
//   the iOS store (host_classes::kAppStore): "purchase" (product, order id, title, price) answers
//   "recharge_iphone_done" or "recharge_iphone_cancel" with the payer's result, to "RechargeIOS".

namespace standins {

void register_payment_standins();

}  // namespace standins
