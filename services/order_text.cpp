#include "services/order_text.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/packed_text.h"

namespace order_text {

namespace {

using fields = std::vector<std::pair<std::string, std::string>>;

constexpr std::string_view kSignField = "&sign=";
constexpr const char* kHex = "0123456789ABCDEF";

bool is_unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string escape(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (is_unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "%XX" escapes and "+" for a blank, as forms write them; nothing for a broken escape.
std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            if (i + 2 >= text.size()) return std::nullopt;
            const int hi = hex_digit(text[i + 1]), lo = hex_digit(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

const std::string* value_of(const fields& form, std::string_view name) {
    const auto found = std::find_if(form.begin(), form.end(), [&](const auto& f) { return f.first == name; });
    return found == form.end() ? nullptr : &found->second;
}

std::optional<std::string> json_text(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

}  // namespace

std::string form_text(const fields& form) {
    std::string out;
    for (const auto& [name, value] : form) {
        if (!out.empty()) out += '&';
        out += escape(name);
        out += '=';
        out += escape(value);
    }
    return out;
}

std::optional<fields> read_form(std::string_view text) {
    if (text.empty() || text.size() > kMaxTextBytes) return std::nullopt;
    fields form;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('&', start), text.size());
        const std::string_view field = text.substr(start, end - start);
        const std::size_t eq = field.find('=');
        if (eq == std::string_view::npos || eq == 0) return std::nullopt;
        auto name = unescape(field.substr(0, eq));
        auto value = unescape(field.substr(eq + 1));
        if (!name || !value || value_of(form, *name)) return std::nullopt;
        form.emplace_back(std::move(*name), std::move(*value));
        start = end + 1;
    }
    return form;
}

std::string make_order_info(const order_info& order, std::string_view timestamp) {
    const nlohmann::ordered_json biz = {{"out_trade_no", order.out_trade_no},
                                        {"subject", order.subject},
                                        {"body", order.body},
                                        {"total_amount", order.total_amount},
                                        {"product_code", "QUICK_MSECURITY_PAY"}};
    return form_text({{"app_id", "roomlife"},
                      {"biz_content", biz.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)},
                      {"charset", "utf-8"},
                      {"method", "alipay.trade.app.pay"},
                      {"sign_type", "RSA2"},
                      {"timestamp", std::string(timestamp)},
                      {"version", "1.0"}});
}

std::optional<order_info> read_order_info(std::string_view text) {
    const auto form = read_form(text);
    if (!form) return std::nullopt;
    const std::string* biz = value_of(*form, "biz_content");
    const std::string* sign_type = value_of(*form, "sign_type");
    if (!biz || !sign_type || *sign_type != "RSA2") return std::nullopt;
    const nlohmann::json object = nlohmann::json::parse(*biz, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    order_info order;
    auto id = json_text(object, "out_trade_no"), subject = json_text(object, "subject"),
         body = json_text(object, "body"), amount = json_text(object, "total_amount");
    if (!id || id->empty() || !subject || !body || !amount || amount->empty()) return std::nullopt;
    return order_info{std::move(*id), std::move(*subject), std::move(*body), std::move(*amount)};
}

std::string make_signed_order(std::string_view info, std::string_view signature) {
    return std::string(info) + std::string(kSignField) + escape(packed_text::base64_encode(signature));
}

std::optional<signed_order> split_signed_order(std::string_view reply) {
    if (reply.size() > kMaxTextBytes) return std::nullopt;
    const std::size_t at = reply.rfind(kSignField);
    if (at == std::string_view::npos) return std::nullopt;
    const auto code = unescape(reply.substr(at + kSignField.size()));
    if (!code || code->empty()) return std::nullopt;
    auto signature = packed_text::base64_decode(*code);
    if (!signature || signature->empty()) return std::nullopt;
    return signed_order{std::string(reply.substr(0, at)), std::move(*signature)};
}

std::string make_payer_answer(const payer_answer& answer) {
    const char* status = answer.result == payer_result::paid        ? "9000"
                         : answer.result == payer_result::cancelled ? "6001"
                                                                    : "4000";
    return form_text({{"result_status", status}, {"out_trade_no", answer.out_trade_no}});
}

std::optional<payer_answer> read_payer_answer(std::string_view text) {
    const auto form = read_form(text);
    if (!form) return std::nullopt;
    const std::string* status = value_of(*form, "result_status");
    const std::string* id = value_of(*form, "out_trade_no");
    if (!status || !id || id->empty()) return std::nullopt;
    payer_answer answer;
    answer.out_trade_no = *id;
    if (*status == "9000") {
        answer.result = payer_result::paid;
    } else if (*status == "6001") {
        answer.result = payer_result::cancelled;
    } else if (*status == "4000") {
        answer.result = payer_result::failed;
    } else {
        return std::nullopt;
    }
    return answer;
}

namespace {

constexpr std::pair<trade_status, std::string_view> kTradeStatuses[] = {
    {trade_status::paid, "TRADE_SUCCESS"},
    {trade_status::waiting, "WAIT_BUYER_PAY"},
    {trade_status::closed, "TRADE_CLOSED"},
    {trade_status::unknown, "TRADE_NOT_EXIST"},
};

}  // namespace

std::string_view trade_status_name(trade_status status) {
    for (const auto& [kind, name] : kTradeStatuses)
        if (kind == status) return name;
    return {};
}

std::optional<trade_status> trade_status_named(std::string_view name) {
    for (const auto& [kind, text] : kTradeStatuses)
        if (text == name) return kind;
    return std::nullopt;
}

std::string make_trade_query(std::string_view out_trade_no) {
    return form_text({{"out_trade_no", std::string(out_trade_no)}});
}

std::optional<std::string> read_trade_query(std::string_view text) {
    const auto form = read_form(text);
    if (!form || form->size() != 1) return std::nullopt;
    const std::string* id = value_of(*form, "out_trade_no");
    if (!id || id->empty()) return std::nullopt;
    return *id;
}

std::string make_trade_state(const trade_state& state) {
    return form_text({{"out_trade_no", state.out_trade_no},
                      {"trade_status", std::string(trade_status_name(state.status))}});
}

std::optional<trade_state> read_trade_state(std::string_view text) {
    const auto form = read_form(text);
    if (!form || form->size() != 2) return std::nullopt;
    const std::string* id = value_of(*form, "out_trade_no");
    const std::string* status = value_of(*form, "trade_status");
    if (!id || id->empty() || !status) return std::nullopt;
    const auto kind = trade_status_named(*status);
    if (!kind) return std::nullopt;
    return trade_state{*id, *kind};
}

}  // namespace order_text
