#include "services/game_analytics.h"

#include "engine/host/host.h"
#include "services/host_classes.h"

namespace game_analytics {

namespace {
engine::HostValue call(const char* method, engine::HostArgs args = {}) {
    return engine::host().call_static(host_classes::kAnalytics, method, args);
}
}  // namespace

void start_tracking(const std::string& app_key, const std::string& channel) {
    call("onStart", {app_key, channel});
}

void end_tracking() {
    call("onEnd");
}

std::string device_id() {
    return call("getDeviceId").as_string();
}

engine::HostObjectPtr set_account(const std::string& account_id) {
    return call("setAccount", {account_id}).as_object();
}

void set_game_server(const engine::HostObjectPtr& account, const std::string& server) {
    if (account) account->call("setGameServer", {server});
}

void set_level(const engine::HostObjectPtr& account, int level) {
    if (account) account->call("setLevel", {level});
}

void virtual_currency_reward(double amount, const std::string& reason) {
    call("onReward", {amount, reason});
}

void charge_success(const std::string& order_id) {
    call("onChargeSuccess", {order_id});
}

void custom_event(const std::string& name, const parameters& values) {
    engine::HostValue::List pairs;
    for (const auto& [key, value] : values) pairs.emplace_back(engine::HostValue::List{key, value});
    call("onEvent", {name, std::move(pairs)});
}

}  // namespace game_analytics
