/*
 * Runs one store purchase at a time: StartPay opens an order and hands its id to the store through
 * the host, and the store's answer comes back later as text. m_order ties the two halves together.
 * It is set before the store is called, compared with the id in the answer, and cleared once the
 * order is credited or given up, so a repeated answer finds nothing to settle.
 */
#include "services/recharge_ios.h"

#include "core/Loading.h"
#include "core/game_data.h"
#include "core/sys.h"
#include "core/table_rows.h"
#include "engine/host/host.h"
#include "engine/log.h"
#include "services/host_classes.h"
#include "services/order_text.h"
#include "shop/recharge_orders.h"

namespace {
void hide_busy_overlay() {
    if (Loading::_instance) Loading::_instance->hideGui();
}
}  // namespace

void recharge_ios::describe_methods(engine::Methods& m) {
    m.add("recharge_iphone_done", &recharge_ios::recharge_iphone_done);
    m.add("recharge_iphone_cancel", &recharge_ios::recharge_iphone_cancel);
}

void recharge_ios::awake() {
    (void)claim_instance();
}

void recharge_ios::start() {
    set_enabled(false);
}  // no work of its own each frame

void recharge_ios::on_destroy() {
    (void)release_instance();
}

void recharge_ios::StartPay(const s_t_item& _item) {
    // A purchase still open is given up first, since m_order holds one id and the old order's
    // answer would no longer match.
    if (!m_order.empty()) (void)recharge_orders::_instance().abandon(m_order);
    m_recharge_id = _item.id;
    m_order = recharge_orders::_instance().open(_item.id, "ios");
    if (m_order.empty()) {
        m_recharge_id = 0;
        return;
    }
    if (Loading::_instance) Loading::_instance->showGui();
    engine::host().call_static(host_classes::kAppStore, "purchase",
                               {std::to_string(_item.id), m_order, _item.name, _item.value_1});
}

// With m_order "A", a cancelled result for "A" passes when paid is false and fails when it is
// true; unreadable text, another id or no open purchase fails both ways.
bool recharge_ios::names_this_purchase(const std::string& s, bool paid) const {
    const auto answer = order_text::read_payer_answer(s);
    return !m_order.empty() && answer && answer->out_trade_no == m_order &&
           (!paid || answer->result == order_text::payer_result::paid);
}

void recharge_ios::recharge_iphone_done(const std::string& s) {
    engine::log("recharge_iphone_done : " + s);
    if (names_this_purchase(s, true)) {
        (void)recharge_orders::_instance().post_credit(m_order);
        m_order.clear();
        m_recharge_id = 0;
    } else {
        engine::log_warning("recharge_ios: a store result for no purchase under way credits nothing");
    }
    hide_busy_overlay();
}

void recharge_ios::recharge_iphone_cancel(const std::string& s) {
    engine::log("recharge_iphone_cancel : " + s);
    sys::prompt_dialog_box(language_text("remind_11"));
    hide_busy_overlay();
    if (names_this_purchase(s, false)) {
        (void)recharge_orders::_instance().abandon(m_order);
        m_order.clear();
        m_recharge_id = 0;
    }
}
