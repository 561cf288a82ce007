/*
 * Keeps a stored book of purchase orders, so that a pack is paid only against an order that is
 * still pending. An order enters through open, post_credit announces it as a "recharge2" message,
 * and recharge2 checks such a message against the book, settles the order and adds the diamonds.
 * abandon settles without paying. Changes to the book are written to the preference store at once,
 * and the constructor reads them back.
 */
#include "shop/recharge_orders.h"
#include "shop/ShopManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <nlohmann/json.hpp>

#include "core/Loading.h"
#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/timer.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/run_local.h"

namespace {

// The pack whose credit shows no reminder.
constexpr int kSilentPack = 80000;

std::string random_hex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) {
        // Unique is what matters most; the counter below still tells orders apart.
        engine::log_error("recharge_orders: no random bytes for an order id");
    }
    std::string hex;
    // Two digits per byte, zero-padded, so 16 bytes give 32 characters and the byte 10 gives "0a".
    for (unsigned char c : raw) hex += fmt::format("{:02x}", c);
    return hex;
}

std::string new_order_id() {
    static std::uint64_t counter = 0;
    const engine::DateTime t = timer::dtnow();
    // "RL", 14 digits of time and 32 random hex digits, then the counter in unpadded hex: the
    // tenth id of a run ends in "a". The counter restarts with the process, so the time and the
    // random digits keep runs apart.
    return fmt::format("RL{:04}{:02}{:02}{:02}{:02}{:02}{}{:x}", t.year, t.month, t.day, t.hour, t.minute,
                       t.second, random_hex(16), ++counter);
}

// The diamonds of a pack's "value_0", or nothing when it is no whole number of at least 0.
std::optional<int> pack_diamonds(const std::string& text) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The number must fill the whole text: "300" gives 300 and "0" gives 0, while "300x", "-5" and
    // a value too large for int give nothing.
    if (ec != std::errc() || end != text.data() + text.size() || n < 0) return std::nullopt;
    return n;
}

}  // namespace

recharge_orders& recharge_orders::_instance() {
    static engine::RunLocal<recharge_orders> book;
    return book.get();
}

recharge_orders::recharge_orders() {
    engine::PrefStore& store = engine::prefs();
    if (!store.has_key(kStoreKey)) return;
    const std::string text = store.get_string(kStoreKey);
    // Parsing without exceptions turns malformed text into a discarded value, which the is_object
    // test below rejects.
    const nlohmann::json book = nlohmann::json::parse(text, nullptr, false);
    const auto broken = [&] {
        // Kept aside, not lost: a person can still see which orders it held.
        engine::log_errorf("recharge_orders: the stored order book is broken; it is kept as \"{}_broken\"",
                           kStoreKey);
        store.set_string(std::string(kStoreKey) + "_broken", text);
        m_pending.clear();
        m_settled.clear();
    };
    // A missing list counts as empty; only one of the wrong type breaks the book. is_object has to
    // come first, since value() throws on anything but an object.
    if (!book.is_object() || !book.value("pending", nlohmann::json::array()).is_array() ||
        !book.value("settled", nlohmann::json::array()).is_array()) {
        broken();
        return;
    }
    for (const nlohmann::json& o : book.value("pending", nlohmann::json::array())) {
        // One bad entry rejects the whole book, including the entries already read. The null
        // defaults make a missing field fail its type test instead of throwing.
        if (!o.is_object() || !o.value("id", nlohmann::json()).is_string() ||
            !o.value("item", nlohmann::json()).is_number_integer() ||
            !o.value("path", nlohmann::json()).is_string()) {
            broken();
            return;
        }
        order made{o["id"].get<std::string>(), o["item"].get<int>(), o["path"].get<std::string>()};
        m_pending.emplace(made.id, std::move(made));
    }
    for (const nlohmann::json& id : book.value("settled", nlohmann::json::array())) {
        if (!id.is_string()) {
            broken();
            return;
        }
        m_settled.push_back(id.get<std::string>());
    }
    while (m_settled.size() > kSettledKept) m_settled.pop_front();
    if (!m_pending.empty()) engine::logf("recharge_orders: {} orders are still pending", m_pending.size());
}

// Both lists go out together under one key, so a stored book never shows an order moved out of one
// list but not yet in the other. The field names must match those the constructor reads.
void recharge_orders::write() const {
    nlohmann::json pending = nlohmann::json::array();
    for (const auto& [id, o] : m_pending)
        pending.push_back({{"id", o.id}, {"item", o.item_id}, {"path", o.path}});
    nlohmann::json settled = nlohmann::json::array();
    for (const std::string& id : m_settled) settled.push_back(id);
    engine::prefs().set_string(kStoreKey, nlohmann::json{{"pending", pending}, {"settled", settled}}.dump());
}

// The id must be pending, because the result of find is erased unchecked. It must not view the
// strings of that entry either, as it is read again after the erase.
void recharge_orders::settle(std::string_view id) {
    m_pending.erase(m_pending.find(id));
    // The newest id goes to the back and trimming takes the oldest from the front. A credit for a
    // trimmed id is still refused, only logged as not pending.
    m_settled.emplace_back(id);
    while (m_settled.size() > kSettledKept) m_settled.pop_front();
    write();
}

// Returns copies, so the caller can settle or abandon orders while going through the result.
std::vector<recharge_orders::order> recharge_orders::pending_of(std::string_view path) const {
    std::vector<order> out;
    for (const auto& [id, o] : m_pending)
        if (o.path == path) out.push_back(o);
    return out;
}

bool recharge_orders::settled(std::string_view id) const {
    return std::find(m_settled.begin(), m_settled.end(), id) != m_settled.end();
}

std::string recharge_orders::open(int item_id, std::string path) {
    const auto row = game_data::_instance().get_t_item(item_id);
    // Only type-8 items of sub-type 1 can be ordered; for others the caller gets an empty id and
    // the book stays unchanged.
    if (!row || row->type != 8 || row->type_ex != 1) {
        engine::log_warningf("recharge_orders: {} asked for an order of item {}, which is no diamond pack",
                             path, item_id);
        return {};
    }
    std::string id;
    do id = new_order_id();
    while (m_pending.contains(id));
    // Logged before the next line moves path away.
    engine::logf("recharge_orders: order {} for pack {} by {}", id, item_id, path);
    m_pending.emplace(id, order{id, item_id, std::move(path)});
    // Stored before the caller learns the id, so a payment begun with it already has its entry.
    write();
    return id;
}

// The pointer leads into the book and is no longer valid once that order is settled.
const recharge_orders::order* recharge_orders::find(std::string_view id) const {
    const auto found = m_pending.find(id);
    return found == m_pending.end() ? nullptr : &found->second;
}

bool recharge_orders::abandon(std::string_view id) {
    const auto found = m_pending.find(id);
    if (found == m_pending.end()) return false;
    engine::logf("recharge_orders: order {} given up", id);
    // The id joins the settled ones, so a credit that arrives later is refused.
    settle(id);
    return true;
}

// Only posts; the order stays pending until recharge2 takes the message. If it is posted twice,
// the second message finds the order settled and is refused.
bool recharge_orders::post_credit(std::string_view id) const {
    const order* o = find(id);
    if (!o) {
        engine::log_warningf("recharge_orders: no pending order {} to credit", id);
        return false;
    }
    auto m = std::make_shared<s_message>("recharge2");
    m->m_ints.push_back(o->item_id);
    m->m_string.emplace_back(o->id);
    cmessage_center::post(std::move(m));
    return true;
}

bool recharge_orders::recharge2(const s_message& message) {
    if (message.m_ints.empty() || message.m_string.empty()) {
        engine::log_warning("recharge2 without an order of the payment paths is refused");
        return false;
    }
    const int item_id = message.m_ints[0];
    const std::string& id = message.m_string[0];
    const auto found = m_pending.find(id);
    if (found == m_pending.end()) {
        if (settled(id)) {
            engine::logf("recharge2 of item {} for order {}, which is settled already, is refused", item_id,
                         id);
        } else {
            engine::log_warningf("recharge2 of item {} for order {}, which is not pending, is refused",
                                 item_id, id);
        }
        return false;
    }
    // An order for 80003 cannot be credited as 80004; the mismatch leaves it pending.
    if (found->second.item_id != item_id) {
        engine::log_warningf("recharge2 of item {} for order {} of pack {} is refused", item_id, id,
                             found->second.item_id);
        return false;
    }
    const auto row = game_data::_instance().get_t_item(item_id);
    const auto diamonds = row ? pack_diamonds(row->value_0) : std::nullopt;
    {
        // The order is settled, whatever the pack turns out to pay, in the one transaction that pays it.
        engine::PrefBatch credit(engine::prefs());
        // After this call found points to an erased entry, so the code below uses only item_id and
        // the message's own id.
        settle(id);
        if (diamonds) game_player::_instance().add_dia(*diamonds);
    }
    // Tests whether there is an amount, not its size: a pack of 0 diamonds counts as credited.
    // Without an amount the order is settled all the same, so repeating the message does not try
    // again.
    if (!diamonds) {
        engine::log_errorf("recharge2: pack {} of order {} has no diamonds to credit", item_id, id);
        return false;
    }
    engine::logf("recharge2: order {} credited {} diamonds", id, *diamonds);
    if (item_id != kSilentPack) {
        sys::prompt_dialog_box(language_text("remind_10"));
    }
    // Reached only after a credit; the refusals above return earlier and leave the overlay as it
    // is.
    if (Loading::_instance) Loading::_instance->hideGui();
    ShopManager::refresh_balances();
    return true;
}
