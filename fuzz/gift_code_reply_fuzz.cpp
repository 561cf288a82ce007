// The gift-code server's reply: any body reads to granted, refused or malformed without a crash,
// and a granted one lists each id once with a count the game accepts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shop/gift_code.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const gift_code::reply r = gift_code::read_reply(body);
    for (std::size_t i = 0; i < r.rewards.size(); ++i) {
        if (r.rewards[i].second < 1 || r.rewards[i].second > gift_code::kMaxCount) std::abort();
        for (std::size_t j = 0; j < i; ++j)
            if (r.rewards[j].first == r.rewards[i].first) std::abort();
    }
    if (r.batch && r.batch->size() > 4 + gift_code::kMaxBatchText) std::abort();
    (void)gift_code::clean_code(body);
    return 0;
}
