/*
 * Sends account requests and reads their replies. Both account_post forms ask
 * account_address_allowed first and give null instead of a request when it refuses, so callers
 * must test the pointer before awaiting it. register_account runs the whole path as a task: it
 * posts the JSON body, waits, reduces the reply to a text code with reply_result and turns that
 * code into one logged outcome, starting a new game on success where the store calls for it.
 */
#include "core/account_server.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/log.h"
#include "engine/net/url.h"
#include "engine/prefs/pref_store.h"

namespace {

// Coins above this mark a store no honest game reaches: a new game starts over it.
constexpr int kImpossibleGold = 100000000;

}  // namespace

bool account_address_allowed(std::string_view url) {
    const std::string scheme = engine::url_scheme(url);
    const std::string host = engine::url_host(url);
    if (host.empty() || !engine::is_web_url(url)) {
        engine::log_error("account server: no address set, or not a web address; nothing sent");
        return false;
    }
    if (scheme == "https" || engine::is_loopback_host(host)) return true;
    // What is left is plain http to another machine; only the host is logged, not the full
    // address.
    engine::log_errorf("account server: refusing plain http to {}; account data goes over https only", host);
    return false;
}

std::shared_ptr<engine::HttpRequest> account_post(const std::string& url, const engine::FormFields& fields) {
    if (!account_address_allowed(url)) return nullptr;
    return engine::HttpRequest::post_form(url, fields);
}

std::shared_ptr<engine::HttpRequest> account_post(const std::string& url, std::string body,
                                                  std::string content_type) {
    if (!account_address_allowed(url)) return nullptr;
    return engine::HttpRequest::post(url, std::move(body), std::move(content_type));
}

std::optional<std::string> reply_result(std::string_view reply) {
    // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing.
    const nlohmann::json doc = nlohmann::json::parse(reply, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    const auto result = doc.find("result");
    if (result == doc.end()) return std::nullopt;
    if (result->is_string()) return result->get<std::string>();
    if (result->is_number_integer()) return std::to_string(result->get<long long>());
    if (result->is_number_float()) {
        // -0 and 0.0 read as "0"; only a whole number in range may be converted.
        const double value = result->get<double>();
        // The bound keeps the cast inside long long: -1.0 becomes "-1", while 1.5 falls through to
        // dump.
        if (std::trunc(value) == value && std::fabs(value) < 1e18) {
            return std::to_string(static_cast<long long>(value));
        }
    }
    // true, null, arrays and objects come out as JSON text too, so they match no result code.
    return result->dump();
}

engine::Task register_account(std::string user_name, std::string password) {
    const nlohmann::json body = {{"username", std::move(user_name)}, {"password", std::move(password)}};
    const auto request =
        account_post(game_data::_instance().m_server_new_url, body.dump(), "application/json");
    std::string outcome;
    if (!request) {
        outcome = "服务器异常";  // the refusal is logged
    } else {
        co_await request;
        if (!request->error().empty()) {
            outcome = "服务器异常" + request->error();
        } else {
            const std::optional<std::string> result = reply_result(request->text());
            if (!result) {
                engine::log_error("registration: the reply is no JSON object with a \"result\"");
            } else if (*result == "-1") {
                outcome = "用户已存在";
            } else if (*result == "-3") {
                outcome = "字符长度错误";
            } else if (*result == "0") {
                outcome = language_text("label_random_tips58");
                engine::PrefStore& store = engine::prefs();
                // A missing launch count is enough by itself. Otherwise the coins decide:
                // 100000000 is still kept, 100000001 starts over.
                if (!store.has_key(game_player::kLaunchCountKey) ||
                    store.get_int(game_player::kGoldKey, 0) > kImpossibleGold) {
                    game_player::_instance().create_new_game();
                }
            }
        }
    }
    // A code not listed above, such as "-2", leaves the outcome empty and logs nothing.
    if (!outcome.empty()) engine::log(outcome);
}
