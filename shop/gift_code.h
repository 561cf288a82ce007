#pragma once
// Gift codes: the code a player types, the request sent to the gift-code server, the server's reply
// and the redemption it grants. A code and the batch it belongs to are redeemed once on this device:
// the marks of both and every grant are one save point, so a stop in the middle keeps all or none,
// and a code redeemed once is refused before anything is sent, across restarts too.
//
// Request: POST of {"code": "<code>"} (application/json). Reply: "error" or empty (refused), or a
// JSON object with "res" (0 granted, anything else refused; a number or a numeric string), "pre" (the
// batch; its JSON text names the mark "Gift" + text) and "reward", a list of [kind, sub, count, extra]:
// [1, 1, n, _] n diamonds, [1, 2, n, _] n affection, [2, id, n, _] n of the item.
//
// The server and what it says are outside input: the code is checked before it is sent, and a
// reply that is not what is described above grants nothing and is logged.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gift_code {

inline constexpr std::size_t kMaxCodeLength = 32;
// The most a reply may grant of one reward; a larger count is no gift of ours.
inline constexpr int kMaxCount = 100000;
// A batch whose JSON text is longer than this is not a batch of ours.
inline constexpr std::size_t kMaxBatchText = 64;

// The typed code without spaces around it, when it is 1 to kMaxCodeLength letters, digits or '-'.
[[nodiscard]] std::optional<std::string> clean_code(std::string_view typed);
[[nodiscard]] std::string request_body(const std::string& code);
// Where codes may go: https, or plain http to this machine only (the code is a secret).
[[nodiscard]] bool address_allowed(std::string_view url);

// The preference mark of a redeemed code, and of a batch by its JSON text.
[[nodiscard]] std::string code_mark(const std::string& code);
[[nodiscard]] bool is_redeemed(const std::string& code);

struct reply {
    enum class kind { granted, refused, malformed };
    kind what = kind::malformed;
    std::string why;                           // for the log: what made it refused or malformed
    std::optional<std::string> batch;          // the mark of the batch ("Gift" + its JSON text)
    std::vector<std::pair<int, int>> rewards;  // (id, count): diamonds 6000001, affection 6000002, items
};
// Reads a reply body. Elements of "reward" that are not four whole numbers of a known kind with a
// count of 1 to kMaxCount, and repeats of an id already listed, are skipped (logged).
[[nodiscard]] reply read_reply(std::string_view body);

enum class outcome { granted, already_redeemed, empty };
struct redemption {
    outcome what = outcome::already_redeemed;
    std::vector<std::pair<int, int>> granted;  // what was paid, as the reward panel lists it
};
// Applies a granted reply to the code: refused when the code or its batch is marked redeemed;
// otherwise both are marked and the rewards (items without a row skipped) granted in one save point.
redemption redeem(const std::string& code, const reply& granted);

}  // namespace gift_code
