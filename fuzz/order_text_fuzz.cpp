// Whatever a payment bridge or a signing server sends, the payment texts read without fault: what
// reads as an order information, a signed order, a payer answer, a trade query or a trade state
// writes back to a text that reads the same, and a signed order or state is never taken under a key
// that did not sign it.

#include <cstdint>
#include <string>

#include "engine/log.h"
#include "services/order_signature.h"

namespace {
std::string g_public_key;  // of a key the fuzzer never sees
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    g_public_key = order_signer::generate()->public_key();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace order_text;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto order = read_order_info(text)) {
        if (read_order_info(make_order_info(*order, "2024-03-05 07:08:09")) != order) __builtin_trap();
    }
    if (const auto answer = read_payer_answer(text)) {
        const auto again = read_payer_answer(make_payer_answer(*answer));
        if (!again || again->result != answer->result || again->out_trade_no != answer->out_trade_no)
            __builtin_trap();
    }
    if (const auto id = read_trade_query(text)) {
        if (read_trade_query(make_trade_query(*id)) != id) __builtin_trap();
    }
    if (const auto state = read_trade_state(text)) {
        if (read_trade_state(make_trade_state(*state)) != state) __builtin_trap();
    }
    if (const auto split = split_signed_order(text)) {
        if (!split_signed_order(make_signed_order(split->info, split->signature))) __builtin_trap();
        if (checked_signed_order(text, split->info, g_public_key)) __builtin_trap();
        if (const auto state = read_trade_state(split->info)) {
            if (checked_trade_state(text, state->out_trade_no, g_public_key)) __builtin_trap();
        }
    }
    return 0;
}
