// The order book comes back from the preference store at every start, where a damaged file or an older
// build may have left anything. Whatever the stored text, reading it must not crash; a book it refuses
// is set aside and leaves nothing pending, and every order it accepts is found by its id.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "shop/recharge_orders.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::set_prefs(nullptr);
    engine::prefs().set_string(recharge_orders::kStoreKey,
                               std::string(reinterpret_cast<const char*>(data), size));
    const recharge_orders read;
    for (const recharge_orders::order& o : read.pending_of("alipay")) {
        const recharge_orders::order* found = read.find(o.id);
        if (!found || found->item_id != o.item_id) std::abort();
    }
    // An accepted book was not set aside; a refused one was, whole.
    const bool set_aside = engine::prefs().has_key(std::string(recharge_orders::kStoreKey) + "_broken");
    if (set_aside && read.pending() != 0) std::abort();
    return 0;
}
