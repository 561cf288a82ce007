/*
 * Takes a pack from a room message to its credit in asynchronous steps: start_purchase opens an
 * order, the bridge answers with its information, alipay_info gets that signed, and the bridge is
 * called again to pay. m_order runs through them as the current order's id, and the steps compare
 * it with the id they were given, since a newer purchase may have replaced it meanwhile. Payment
 * results are looked up in the order book instead, so an older pending order can still be settled.
 * ask_after settles leftovers of earlier runs without touching m_order.
 */
#include "services/recharge_velkor.h"

#include "core/Loading.h"
#include "core/account_server.h"
#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/sys.h"
#include "engine/host/host.h"
#include "engine/log.h"
#include "services/host_classes.h"
#include "services/order_signature.h"
#include "services/order_text.h"
#include "shop/recharge_orders.h"

namespace {

constexpr const char* kBody = "game_Mirel_android";
constexpr const char* kPath = "alipay";  // the order book's name of this payment path

void show_busy(bool on) {
    if (!Loading::_instance) return;
    if (on) {
        Loading::_instance->showGui();
    } else {
        Loading::_instance->hideGui();
    }
}

void bridge(const char* method, engine::HostArgs args) {
    // A new object of the bridge for every call, as the phone's bridge wants.
    if (auto alipay = engine::host().create(host_classes::kAlipay)) alipay->call(method, args);
}

}  // namespace

void recharge_velkor::describe(engine::Fields& f) {
    f.add("m_url", &recharge_velkor::m_url);
    f.add("m_recharge_id", &recharge_velkor::m_recharge_id);
}

void recharge_velkor::describe_methods(engine::Methods& m) {
    m.add("recharge_alipay_info", &recharge_velkor::recharge_alipay_info);
    m.add("recharge_alipay_done", &recharge_velkor::recharge_alipay_done);
    m.add("recharge_alipay_cancel", &recharge_velkor::recharge_alipay_cancel);
}

void recharge_velkor::awake() {
    (void)claim_instance();
    // A url set in the scene wins; the settings' one fills in only when it is empty.
    if (m_url.empty()) m_url = game_data::_instance().m_sign_url;
}

void recharge_velkor::start() {
    cmessage_center::join(this);
    // Orders the game ended with before their credit (quit right after paying, or a second pack bought
    // meanwhile) are asked after once, at the start.
    for (const recharge_orders::order& o : recharge_orders::_instance().pending_of(kPath))
        (void)start_task(ask_after(o.id));
}

void recharge_velkor::on_destroy() {
    cmessage_center::leave(this);
    (void)release_instance();
}

void recharge_velkor::message(const std::shared_ptr<s_message>& message) {
    if (message->m_type == "recharge_androidZhifu") start_purchase(message->int_at(0));
}

void recharge_velkor::start_purchase(int item_id) {
    const auto row = game_data::_instance().get_t_item(item_id);
    if (!row) {
        engine::log_warningf("recharge_velkor: item {} is not in the item table; nothing is bought", item_id);
        show_busy(false);
        return;
    }
    // An order under way stays pending: its payer's answer, or its state at the next start, still
    // settles it.
    if (!m_order.empty())
        engine::logf("recharge_velkor: order {} stays pending beside the new purchase", m_order);
    // From here m_order names the new order, or is empty when the book opened none; the earlier
    // order can still be found in the book by its id.
    m_order = recharge_orders::_instance().open(row->id, kPath);
    if (m_order.empty()) {
        end_purchase();
        show_busy(false);
        return;
    }
    m_recharge_id = row->id;
    m_price = row->value_1;
    // With a value_1 of "6" this is "Dovreth6元钻石充值". Subject and price are kept because
    // recharge_alipay_info compares the bridge's text with them.
    m_subject = "Dovreth" + row->value_1 + "元钻石充值";
    engine::log(m_subject);
    do_aliinfo_(kBody, m_subject, m_price);
    engine::log(m_subject);
    show_busy(true);
}

void recharge_velkor::do_aliinfo_(const std::string& body, const std::string& subject,
                                  const std::string& price) {
    // The order id goes with them, so that the information names the order the game opened.
    bridge("do_aliinfo", {body, subject, price, m_order});
    engine::log("Call do_aliinfo ");
}

void recharge_velkor::do_alipay_(const std::string& s) {
    bridge("do_alipay", {s});
    engine::log("do_alipay");
}

void recharge_velkor::recharge_alipay_info(const std::string& s) {
    engine::log("recharge_alipay_info  : " + s);
    if (m_order.empty()) {
        engine::log_warning("recharge_velkor: order information with no purchase under way is ignored");
        return;
    }
    const auto order = order_text::read_order_info(s);
    // The text must name this order with the same subject, price and body before it goes to be
    // signed. These are string comparisons, so "6.00" against a price of "6" is refused.
    if (!order || order->out_trade_no != m_order || order->subject != m_subject ||
        order->total_amount != m_price || order->body != kBody) {
        engine::log_errorf("recharge_velkor: the bridge's order information is not that of order {}",
                           m_order);
        fail_purchase();
        return;
    }
    start_task(alipay_info(s, m_order));
}

// Both strings are taken by value, because the task goes on after its caller has returned and
// m_order may change meanwhile.
engine::Task recharge_velkor::alipay_info(std::string s, std::string order) {
    engine::log("Call alipay_info：：" + s);
    const auto request = account_post(m_url, s, "text/plain; charset=utf-8");
    if (!request) {
        fail_purchase();
        co_return;
    }
    while (!request->is_done()) co_await engine::wait_seconds(0.1f);
    // Checked before any failure is handled: fail_purchase works on m_order, so a late reply for
    // an older order would otherwise end the newer purchase.
    if (order != m_order) co_return;  // given up meanwhile
    if (!request->error().empty()) {
        engine::log("http error  :" + request->error());
        fail_purchase();
        co_return;
    }
    const std::string reply(request->text());
    // The reply is checked against s, the very text that was sent, and the settings' public key;
    // without a result nothing goes on to be paid.
    const auto signed_order = checked_signed_order(reply, s, game_data::_instance().m_sign_public_key);
    if (!signed_order) {
        fail_purchase();
        co_return;
    }
    // Logs the reply's size, not its text, which carries the signature.
    engine::logf("recharge_alipay_info1  : order {} signed ({} bytes)", order, reply.size());
    do_alipay_(*signed_order);
}

void recharge_velkor::recharge_alipay_done(const std::string& s) {
    engine::log("recharge_alipay_done : " + s);
    const auto answer = order_text::read_payer_answer(s);
    const recharge_orders::order* o =
        answer ? recharge_orders::_instance().find(answer->out_trade_no) : nullptr;
    // A pending order of another path, such as "ios", counts as not found here.
    if (!o || o->path != kPath) {
        if (answer && recharge_orders::_instance().settled(answer->out_trade_no)) {
            engine::logf("recharge_velkor: order {} is settled already; its repeated result credits nothing",
                         answer->out_trade_no);
        } else {
            engine::log_warning("recharge_velkor: a payment result for no pending order credits nothing");
        }
        if (m_order.empty()) show_busy(false);
        return;
    }
    // Taken before the order is settled, because fail_purchase clears m_order and o is not read
    // after settling.
    const bool under_way = o->id == m_order;
    if (answer->result != order_text::payer_result::paid) {
        if (under_way) {
            fail_purchase();
        } else {
            (void)recharge_orders::_instance().abandon(o->id);
        }
        return;
    }
    // The purchase under way, or an earlier one whose result the host sends again.
    (void)recharge_orders::_instance().post_credit(o->id);
    if (under_way) {
        end_purchase();
        show_busy(false);
    }
}

void recharge_velkor::recharge_alipay_cancel(const std::string& s) {
    engine::log("recharge_alipay_cancel : " + s);
    const auto answer = order_text::read_payer_answer(s);
    const recharge_orders::order* o =
        answer ? recharge_orders::_instance().find(answer->out_trade_no) : nullptr;
    // The order under way fails with its prompt, and an older pending one of this path is given up
    // silently. A cancel that fits neither only hides the overlay, and that only when no purchase
    // is under way.
    if (o && o->path == kPath && o->id == m_order) {
        fail_purchase();
    } else if (o && o->path == kPath) {
        (void)recharge_orders::_instance().abandon(o->id);
    } else if (m_order.empty()) {
        show_busy(false);
    } else {
        engine::log_warningf("recharge_velkor: a cancel that is not order {}'s is ignored", m_order);
    }
}

// Leaves the order pending whenever no answer can be had, so that the next start can ask again;
// only a checked answer settles it.
engine::Task recharge_velkor::ask_after(std::string order) {
    const game_data& data = game_data::_instance();
    if (data.m_order_url.empty() || data.m_sign_public_key.empty()) {
        engine::logf("recharge_velkor: no signing server to ask after order {}; it stays pending", order);
        co_return;
    }
    const auto request = account_post(data.m_order_url, order_text::make_trade_query(order),
                                      "application/x-www-form-urlencoded");
    if (!request) co_return;
    while (!request->is_done()) co_await engine::wait_seconds(0.1f);
    if (!request->error().empty()) {
        engine::logf(
            "recharge_velkor: the signing server could not be asked after order {} ({}); it stays pending",
            order, request->error());
        co_return;
    }
    const auto state = checked_trade_state(request->text(), order, data.m_sign_public_key);
    // The book is asked again after the wait, since the bridge's result may have settled the order
    // while the request ran.
    if (!state || !recharge_orders::_instance().find(order))
        co_return;  // refused (logged), or settled meanwhile
    switch (state->status) {
        case order_text::trade_status::paid:
            engine::logf("recharge_velkor: order {} was paid before the game ended; it is credited now",
                         order);
            (void)recharge_orders::_instance().post_credit(order);
            break;
        case order_text::trade_status::waiting:
            engine::logf("recharge_velkor: order {} is not paid yet; it stays pending", order);
            break;
        case order_text::trade_status::closed:
        case order_text::trade_status::unknown:
            (void)recharge_orders::_instance().abandon(order);
            break;
    }
}

// The order is given up before end_purchase, which clears the id that abandon needs.
void recharge_velkor::fail_purchase() {
    sys::prompt_dialog_box(language_text("remind_11"));
    show_busy(false);
    if (!m_order.empty()) (void)recharge_orders::_instance().abandon(m_order);
    end_purchase();
}

// Only forgets the purchase here; the order in the book is left to the caller. m_subject and
// m_price keep their old values, which recharge_alipay_info does not reach while m_order is empty.
void recharge_velkor::end_purchase() {
    m_order.clear();
    m_recharge_id = 0;
}
