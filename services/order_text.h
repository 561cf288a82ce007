#pragma once
// The texts of a money purchase as the payment bridge, the signing server and the game pass them.
//
// Order information, built by the payment bridge for the game's order and signed by the signing
// server: form fields in a fixed order,
//     app_id=roomlife&biz_content=<JSON>&charset=utf-8&method=alipay.trade.app.pay&sign_type=RSA2
//     &timestamp=<yyyy-MM-dd HH:mm:ss>&version=1.0
// each value percent-escaped, where the JSON object carries "out_trade_no" (the game's order id),
// "subject", "body", "total_amount" (yuan, as the pack's price text) and "product_code".
//
// Signed order, the signing server's reply: the order information exactly as sent, then
// "&sign=" and the percent-escaped Base64 of its RSA signature (SHA-256, PKCS #1 v1.5).
//
// Trade states, the signing server's answer to the game's question about an order it opened (the form
// "out_trade_no=<id>" posted to "/order"): form fields "out_trade_no" and "trade_status"
// (TRADE_SUCCESS paid, WAIT_BUYER_PAY not paid yet, TRADE_CLOSED given up unpaid, TRADE_NOT_EXIST never
// signed), signed like an order: the fields, then "&sign=" and the signature of the text before it.
//
// Payer results, from the bridge's "done" and "cancel" callbacks: form fields "result_status" (9000
// paid, 6001 cancelled by the player, 4000 failed) and "out_trade_no".
//
// Everything here comes from outside the game; the readers accept only texts of these forms, at most
// kMaxTextBytes long, and give nothing for anything else.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace order_text {

inline constexpr std::size_t kMaxTextBytes = 4096;

struct order_info {
    std::string out_trade_no;
    std::string subject;
    std::string body;
    std::string total_amount;
    bool operator==(const order_info&) const = default;
};

// Form fields in their order, each name and value percent-escaped (unreserved characters kept).
[[nodiscard]] std::string form_text(const std::vector<std::pair<std::string, std::string>>& fields);
// The fields of a form text, or nothing for a text that is no such form (empty, a field without
// "=", a bad escape, a name twice, over the size limit).
[[nodiscard]] std::optional<std::vector<std::pair<std::string, std::string>>> read_form(
    std::string_view text);

// The bridge's order information for an order, at a time stamp.
[[nodiscard]] std::string make_order_info(const order_info& order, std::string_view timestamp);
// The order of an order information text; nothing when the text is not one.
[[nodiscard]] std::optional<order_info> read_order_info(std::string_view text);

// A signed order split into its order information and its signature (decoded from Base64).
struct signed_order {
    std::string info;
    std::string signature;
};
[[nodiscard]] std::string make_signed_order(std::string_view info, std::string_view signature);
[[nodiscard]] std::optional<signed_order> split_signed_order(std::string_view reply);

// The payer's result of an order.
enum class payer_result { paid, cancelled, failed };
struct payer_answer {
    payer_result result = payer_result::failed;
    std::string out_trade_no;
};
[[nodiscard]] std::string make_payer_answer(const payer_answer& answer);
// Nothing for a text that is not a result of one of the three kinds with an order id.
[[nodiscard]] std::optional<payer_answer> read_payer_answer(std::string_view text);

// An order's state at the signing server.
enum class trade_status { paid, waiting, closed, unknown };
struct trade_state {
    std::string out_trade_no;
    trade_status status = trade_status::unknown;
    bool operator==(const trade_state&) const = default;
};
// "TRADE_SUCCESS" and the others; a name of no state gives nothing.
[[nodiscard]] std::string_view trade_status_name(trade_status status);
[[nodiscard]] std::optional<trade_status> trade_status_named(std::string_view name);
// The question about an order, and the (unsigned) answer's fields; the server signs the answer.
[[nodiscard]] std::string make_trade_query(std::string_view out_trade_no);
[[nodiscard]] std::optional<std::string> read_trade_query(std::string_view text);
[[nodiscard]] std::string make_trade_state(const trade_state& state);
// Nothing for a text that is no state of one of the four kinds with an order id.
[[nodiscard]] std::optional<trade_state> read_trade_state(std::string_view text);

}  // namespace order_text
