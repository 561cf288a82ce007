// Whatever the account server answers, reading its "result" ends without fault, and a reply that is
// no JSON object gives no result.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "core/account_server.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    const auto result = reply_result(reply);
    const nlohmann::json doc = nlohmann::json::parse(reply, nullptr, false);
    if (result && (doc.is_discarded() || !doc.is_object())) __builtin_trap();
    return 0;
}
