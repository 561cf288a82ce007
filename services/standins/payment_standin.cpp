#include "services/standins/payment_standin.h"

#include <string>

#include <fmt/format.h>

#include "core/account_server.h"
#include "core/game_data.h"
#include "engine/clock.h"
#include "engine/host/host.h"
#include "services/host_classes.h"
#include "services/order_text.h"
#include "services/standins/HostPaymentPanel.h"

namespace standins {

namespace {

using answer = HostPaymentPanel::answer;

std::string text_at(const engine::HostArgs& a, std::size_t i) {
    return i < a.size() ? a[i].as_string() : "";
}

std::string now_text() {
    const engine::DateTime t = engine::device_clock().local_now();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                       t.second);
}

// Charges through the cashier and tells `done` the answer; failed at once when the cashier cannot show.
void charge(const HostPaymentPanel::bill& what, const std::function<void(answer)>& done) {
    if (!HostPaymentPanel::charge(what, done)) done(answer::failed);
}

order_text::payer_result result_of(answer a) {
    return a == answer::paid        ? order_text::payer_result::paid
           : a == answer::cancelled ? order_text::payer_result::cancelled
                                    : order_text::payer_result::failed;
}

// Sends an order's result, "done" when paid, else "cancel", as the Alipay bridge and the iOS store do.
void answer_order(const char* object, const char* done, const char* cancel, const std::string& order,
                  answer a) {
    engine::host().send_callback(object, a == answer::paid ? done : cancel,
                                 order_text::make_payer_answer({result_of(a), order}));
}

}  // namespace

void register_payment_standins() {
    using engine::HostArgs;
    using engine::HostObject;
    using engine::HostValue;

    engine::host()
        .register_class(host_classes::kAlipay)
        .on_method("do_aliinfo",
                   [](HostObject&, const HostArgs& a) {
                       const order_text::order_info order{text_at(a, 3), text_at(a, 1), text_at(a, 0),
                                                          text_at(a, 2)};
                       engine::host().send_callback(host_classes::kRechargeObject, "recharge_alipay_info",
                                                    order_text::make_order_info(order, now_text()));
                       return HostValue();
                   })
        .on_method("do_alipay", [](HostObject&, const HostArgs& a) {
            const auto split = order_text::split_signed_order(text_at(a, 0));
            const auto order = split ? order_text::read_order_info(split->info) : std::nullopt;
            const std::string id = order ? order->out_trade_no : std::string();
            const auto reply = [id](answer how) {
                answer_order(host_classes::kRechargeObject, "recharge_alipay_done", "recharge_alipay_cancel",
                             id, how);
            };
            if (!order) {
                reply(answer::failed);
                return HostValue();
            }
            // The money goes to the payment service, which this machine's local server stands in for.
            const std::string signed_order = text_at(a, 0);
            const auto collect = [signed_order] {
                return account_post(game_data::_instance().m_pay_url, signed_order,
                                    "text/plain; charset=utf-8");
            };
            charge({order->subject, order->total_amount, order->out_trade_no,
                    language_text("pay_payee_alipay"), collect},
                   reply);
            return HostValue();
        });

    engine::host()
        .register_class(host_classes::kActivity)
        .static_field("currentActivity",
                      [] { return HostValue(engine::host().create(host_classes::kActivity)); })
        .on_method("PlatformLoginGame",
                   [](HostObject&, const HostArgs&) {
                       engine::host().send_callback(host_classes::kChannelSdkObject,
                                                    "PlatformLoginGameSuccess", "SUCCESS");
                       return HostValue();
                   })
        .on_method("WukongLogin",
                   [](HostObject&, const HostArgs&) {
                       engine::host().send_callback(host_classes::kChannelSdkObject,
                                                    "PlatformLoginGameSuccess", "SUCCESS");
                       return HostValue();
                   })
        .on_method("Pay", [](HostObject&, const HostArgs& a) {
            // APP_NAME, APP_ORDER_ID, APP_USER_ID, APP_USER_NAME, PRODUCT_ID, PRODUCT_NAME, MONEY_AMOUNT,
            // NOTIFY_URL
            charge({text_at(a, 5), text_at(a, 6), text_at(a, 1), text_at(a, 0)}, [](answer how) {
                const char* result = how == answer::paid        ? "SUCCESS"
                                     : how == answer::cancelled ? "CANCEL"
                                                                : "FAILURE";
                engine::host().send_callback(host_classes::kChannelSdkObject, "PayResult", result);
            });
            return HostValue();
        });

    engine::host().register_class(host_classes::kAppStore).on_static("purchase", [](const HostArgs& a) {
        const std::string order = text_at(a, 1);
        charge({text_at(a, 2), text_at(a, 3), order, "App Store"}, [order](answer how) {
            answer_order(host_classes::kRechargeIosObject, "recharge_iphone_done", "recharge_iphone_cancel",
                         order, how);
        });
        return HostValue();
    });
}

}  // namespace standins
