/*
 * Takes a gift code from typed text to paid rewards. clean_code checks the text, address_allowed
 * and request_body prepare the request, read_reply turns the answer into a reply value, and redeem
 * pays it out. The lasting state is the preference marks, which is_redeemed reads and redeem
 * writes along with the grant. redeem does not look at the reply's kind, so it must be given only
 * a granted one.
 */
#include "shop/gift_code.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/game_player.h"
#include "core/json_text.h"
#include "engine/log.h"
#include "engine/net/url.h"
#include "engine/prefs/pref_store.h"

namespace gift_code {

namespace {

// Compares plain ASCII ranges, so the result does not depend on the locale and accented letters
// fail.
bool code_character(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
}

// A whole number in int range, from a JSON number (or, where allowed, a numeric string).
std::optional<long long> whole_number(const nlohmann::json& v, bool text_allowed) {
    if (v.is_number_integer()) return v.get<long long>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Accepts 5.0 but not 5.5. Below 1e15 a double holds every whole number exactly and the
        // cast cannot overflow.
        if (std::trunc(d) == d && std::fabs(d) < 1e15) return static_cast<long long>(d);
        return std::nullopt;
    }
    if (text_allowed && v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        // At most 18 characters always fit a long long, so stoll below cannot throw for range.
        if (s.empty() || s.size() > 18) return std::nullopt;
        std::size_t at = s[0] == '-' ? 1 : 0;
        // A lone "-" has no digits.
        if (at == s.size()) return std::nullopt;
        for (std::size_t i = at; i < s.size(); ++i)
            if (s[i] < '0' || s[i] > '9') return std::nullopt;
        return std::stoll(s);
    }
    return std::nullopt;
}

// One [kind, sub, count, extra] element as (id, count), or nothing.
std::optional<std::pair<int, int>> reward_of(const nlohmann::json& element) {
    if (!element.is_array() || element.size() != 4) return std::nullopt;
    long long parts[4];
    for (std::size_t i = 0; i < 4; ++i) {
        // Numeric strings are not accepted here, unlike in "res". The fourth number must be whole
        // too, although it is not used afterwards.
        const auto n = whole_number(element[i], false);
        if (!n) return std::nullopt;
        parts[i] = *n;
    }
    const long long kind = parts[0], sub = parts[1], count = parts[2];
    // Checked while still a long long, so the narrowing to int below loses nothing.
    if (count < 1 || count > kMaxCount) return std::nullopt;
    if (kind == 1 && sub == 1) return std::pair{game_player::kDiamondsReward, int(count)};
    if (kind == 1 && sub == 2) return std::pair{game_player::kAffectionReward, int(count)};
    // The upper bound also keeps the id within int.
    if (kind == 2 && sub > 0 && sub <= 99999999) return std::pair{int(sub), int(count)};
    return std::nullopt;
}

reply refused(reply::kind what, std::string why) {
    reply r;
    r.what = what;
    r.why = std::move(why);
    return r;
}

}  // namespace

std::optional<std::string> clean_code(std::string_view typed) {
    const auto first = typed.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    // Cannot be npos, since a character other than white space was found above. "  AB-1 " becomes
    // "AB-1", while "AB 1" is refused for its inner space.
    const auto last = typed.find_last_not_of(" \t\r\n");
    const std::string_view code = typed.substr(first, last - first + 1);
    if (code.size() > kMaxCodeLength || !std::all_of(code.begin(), code.end(), code_character))
        return std::nullopt;
    return std::string(code);
}

std::string request_body(const std::string& code) {
    json_text w;
    w.begin_object();
    w.key("code");
    w.value(std::string_view(code));
    w.end_object();
    return w.take();
}

bool address_allowed(std::string_view url) {
    const std::string host = engine::url_host(url);
    if (host.empty() || !engine::is_web_url(url)) {
        engine::log_error(
            "gift code: no gift-code server is set, or its address is no web address; nothing sent");
        return false;
    }
    // Past the first check the address is a web one with a host, so what is not https passes only
    // for a loopback host.
    if (engine::url_scheme(url) == "https" || engine::is_loopback_host(host)) return true;
    engine::log_errorf("gift code: refusing plain http to {}; codes go over https only", host);
    return false;
}

std::string code_mark(const std::string& code) {
    // Changing this prefix would hide the marks already stored, and redeemed codes would pass
    // again.
    return "Gift" + code;
}

bool is_redeemed(const std::string& code) {
    return engine::prefs().has_key(code_mark(code));
}

reply read_reply(std::string_view body) {
    if (body.empty() || body == "error") return refused(reply::kind::refused, "the server refused the code");
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return refused(reply::kind::malformed, "the reply is no JSON object");
    if (const auto res = doc.find("res"); res != doc.end()) {
        // Both 0 and "0" let the reply through; a missing "res" does too.
        const auto value = whole_number(*res, true);
        if (!value) return refused(reply::kind::malformed, "\"res\" is no whole number");
        if (*value != 0)
            return refused(reply::kind::refused, "the server answered res " + std::to_string(*value));
    }
    reply r;
    r.what = reply::kind::granted;
    if (const auto pre = doc.find("pre"); pre != doc.end()) {
        // Compact text, with the replace handler so that invalid UTF-8 does not throw. A string
        // keeps its quotes: "B7" is marked as Gift"B7", while the number 7 gives Gift7.
        std::string text = pre->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (text.size() > kMaxBatchText)
            return refused(reply::kind::malformed, "\"pre\" is too long for a batch");
        r.batch = "Gift" + std::move(text);
    }
    const auto reward = doc.find("reward");
    // No list is still a granted reply; redeem then marks the code and reports it as empty.
    if (reward == doc.end()) return r;
    if (!reward->is_array()) return refused(reply::kind::malformed, "\"reward\" is no list");
    for (const nlohmann::json& element : *reward) {
        const auto one = reward_of(element);
        if (!one) {
            engine::log_warning(
                "gift code: a reward that is not [kind, sub, count, extra] of ours is skipped");
            continue;
        }
        // Compares the mapped ids, so the first count listed for an id is the one kept.
        const bool listed = std::any_of(r.rewards.begin(), r.rewards.end(),
                                        [&](const auto& have) { return have.first == one->first; });
        if (listed) {
            engine::log_warningf("gift code: reward {} is listed twice; the second is skipped", one->first);
            continue;
        }
        r.rewards.push_back(*one);
    }
    return r;
}

redemption redeem(const std::string& code, const reply& granted) {
    redemption done;
    engine::PrefStore& store = engine::prefs();
    // Opened before the first write and held until the function returns, so that the marks and the
    // grant are saved together.
    engine::PrefBatch batch(store);
    // Both marks are tested before either is written. `done` starts as already_redeemed, so
    // returning it unchanged reports just that.
    if (store.has_key(code_mark(code)) || (granted.batch && store.has_key(*granted.batch))) return done;
    store.set_int(code_mark(code), 1);
    if (granted.batch) store.set_int(*granted.batch, 1);
    done.granted = game_player::_instance().GrantRewards(granted.rewards);
    // The marks stay even when nothing was paid, so an empty grant uses the code up as well.
    done.what = done.granted.empty() ? outcome::empty : outcome::granted;
    return done;
}

}  // namespace gift_code
