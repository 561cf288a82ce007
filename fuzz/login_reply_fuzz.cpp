// Whatever the account server answers, reading it ends without fault: a reply is taken only when it
// is a JSON object with a text "result" and a signature that holds; the same members signed by the
// server's key are taken, with the code and data they carry.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "core/packed_text.h"
#include "engine/log.h"
#include "services/account_reply.h"
#include "services/order_signature.h"

namespace {

const order_signer& signer() {
    static const order_signer s = *order_signer::generate();
    return s;
}

const std::string& key() {
    static const std::string k = signer().public_key();
    return k;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::set_log_to_stderr(false), true);
    (void)quiet;
    const std::string body(reinterpret_cast<const char*>(data), size);
    using account_reply::exchange;
    for (const exchange which : {exchange::sign_in, exchange::registration, exchange::upload}) {
        if (account_reply::read_reply(which, body, "nonce", "player1", key())) {
            const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
            if (!doc.is_object() || !doc["result"].is_string()) __builtin_trap();
        }
    }
    // The members re-signed as the server would: read back as they are.
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (!doc.is_object()) return 0;
    const auto member = [&](const char* name) -> std::string {
        const auto found = doc.find(name);
        if (found == doc.end() || found->is_null()) return {};
        return found->is_string() ? found->get<std::string>()
                                  : found->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    const auto result = doc.find("result");
    if (result == doc.end() || !result->is_string()) return 0;
    const auto code = doc.find("code");
    if (code != doc.end() && !code->is_null() && !code->is_string()) return 0;
    doc["signature"] = packed_text::base64_encode(signer().signature(account_reply::signed_text(
        exchange::sign_in, "nonce", "player1", member("result"), member("code"), member("data"))));
    const auto reply = account_reply::read_reply(
        exchange::sign_in, doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "nonce",
        "player1", key());
    if (!reply || reply->code != member("code")) __builtin_trap();
    return 0;
}
