/*
 * Carries login and payment between the game and the host's activity, with at most one order
 * remembered at a time. Pay opens an order in the order book and passes its number to the
 * activity; PayResult then posts that order's credit or abandons it. A successful platform login
 * starts the game.
 */
#include "services/ChannelSDKBase.h"

#include <charconv>

#include "core/GameLoad.h"
#include "core/Loading.h"
#include "core/game_data.h"
#include "core/sys.h"
#include "engine/host/host.h"
#include "engine/log.h"
#include "services/InitTalkingData.h"
#include "services/host_classes.h"
#include "shop/recharge_orders.h"

namespace {

// The item id of a decimal text, or nothing.
std::optional<int> product_of(const std::string& text) {
    int id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number that fits an int: "12" gives 12, while "12a", "" and
    // "99999999999" give nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

}  // namespace

void ChannelSDKBase::describe(engine::Fields& f) {
    f.add("APP_NAME", &ChannelSDKBase::APP_NAME);
    f.add("NOTIFY_URL", &ChannelSDKBase::NOTIFY_URL);
}

void ChannelSDKBase::describe_methods(engine::Methods& m) {
    m.add("PlatformLoginGame", &ChannelSDKBase::PlatformLoginGame);
    m.add("LoginGame", &ChannelSDKBase::LoginGame);
    m.add("PayResult", &ChannelSDKBase::PayResult);
    m.add("PlatformLoginGameSuccess", &ChannelSDKBase::PlatformLoginGameSuccess);
}

bool ChannelSDKBase::handles() {
    // The activity is looked up on first use and then kept; a lookup that found none is repeated
    // at the next call.
    if (!jo) jo = engine::host().get_static(host_classes::kActivity, "currentActivity").as_object();
    return static_cast<bool>(jo);
}

engine::HostValue ChannelSDKBase::call_activity(const char* method, engine::HostArgs args) {
    if (!handles()) {
        engine::log_errorf("{}: the host has no activity to call {} on", channel_name(), method);
        return {};
    }
    return jo->call(method, args);
}

void ChannelSDKBase::PlatformLoginGame() {
    handles();
    engine::log("PlatformLoginGame");
    call_activity("PlatformLoginGame");
}

void ChannelSDKBase::LoginGame() {
    handles();
    engine::log("LoginGame");
    call_activity("WukongLogin", {std::string()});
}

void ChannelSDKBase::Pay(const std::string& /*APP_ORDER_ID*/, const std::string& product_id,
                         const std::string& PRODUCT_NAME, const std::string& MONEY_AMOUNT) {
    handles();
    engine::log("Pay");
    // The device id stands in for a missing user id, and its first eight characters become the
    // name: "a1b2c3d4e5" gives "a1b2c3d4".
    if (APP_USER_ID.empty()) {
        APP_USER_ID = InitTalkingData::run_ids().DeviceId;
        APP_USER_NAME = APP_USER_ID.substr(0, 8);
    }
    PRODUCT_ID = product_id;
    engine::log(PRODUCT_ID);
    // The order left from an earlier payment must go first, because m_order is overwritten below
    // and its number would be lost.
    give_up_order();
    const auto item = product_of(PRODUCT_ID);
    // The order book numbers the order, so that every order number is unique.
    m_order = item ? recharge_orders::_instance().open(*item, channel_name()) : std::string();
    // A product text that is no number and an order the book did not open both end here, before
    // the activity is asked for money.
    if (m_order.empty()) {
        engine::log_warningf("{}: product {} cannot be bought", channel_name(), PRODUCT_ID);
        return;
    }
    call_activity("Pay", {APP_NAME, m_order, APP_USER_ID, APP_USER_NAME, PRODUCT_ID, PRODUCT_NAME,
                          MONEY_AMOUNT, NOTIFY_URL});
    if (Loading::_instance) Loading::_instance->showGui();
}

void ChannelSDKBase::PayResult(const std::string& Result) {
    engine::log("PayResult" + Result);
    if (Result == "SUCCESS") {
        const auto item = product_of(PRODUCT_ID);
        if (!item) return;
        // A repeated "SUCCESS" ends here too, since the first one cleared the order.
        if (m_order.empty()) {
            engine::log_warningf("{}: a \"SUCCESS\" with no payment under way credits nothing",
                                 channel_name());
            return;
        }
        engine::logf("{}", *item);
        (void)recharge_orders::_instance().post_credit(m_order);
        // Left in place, the number would let a second "SUCCESS" post again, and the next Pay
        // would abandon an order already credited.
        m_order.clear();
        on_paid();
        return;
    }
    // Every result other than "SUCCESS" counts as a failed payment.
    sys::prompt_dialog_box(language_text("remind_11"));
    if (Loading::_instance) Loading::_instance->hideGui();
    give_up_order();
}

void ChannelSDKBase::PlatformLoginGameSuccess(const std::string& Result) {
    engine::log("PlatformLoginGameSuccess");
    if (Result != "SUCCESS") {
        on_login_failed();
        return;
    }
    // The login hook runs before the game starts.
    on_logged_in();
    if (GameLoad::_instance) GameLoad::_instance->start_game();
}

void ChannelSDKBase::on_login_failed() {
    sys::prompt_dialog_box(language_text("label_random_tips57"));
}

// With no order open this does nothing, so callers need not check first. The number is forgotten
// whatever the book answers.
void ChannelSDKBase::give_up_order() {
    if (!m_order.empty()) (void)recharge_orders::_instance().abandon(m_order);
    m_order.clear();
}
