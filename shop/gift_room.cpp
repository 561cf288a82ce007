/*
 * Reads a gift row's reaction script and carries out the daily giving. `give` turns away
 * unsuitable rows and a day already used before it touches the player, then charges and records
 * everything inside one preference batch. The mark it stores is what `given_today` finds on the
 * next call.
 */
#include "shop/gift_room.h"

#include "core/game_player.h"
#include "core/table_rows.h"
#include "core/timer.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "life/day_keys.h"

namespace gift_room {

std::optional<reaction> reaction_of(const s_t_item& gift) {
    const std::string& script = gift.value_0;
    const auto comma = script.find(',');
    // Exactly one comma may stand: "gift,rose" gives file gift and label rose, while "gift" and
    // "gift,rose,again" give nothing.
    if (comma == std::string::npos || script.find(',', comma + 1) != std::string::npos) return std::nullopt;
    reaction r{script.substr(0, comma), script.substr(comma + 1)};
    if (r.file.empty() || r.label.empty()) return std::nullopt;
    return r;
}

bool given_today() {
    return engine::prefs().has_key(day_keys::todays_gift);
}

give_result give(const s_t_item& gift, const std::string& ok_key, const std::string& no_key) {
    if (gift.type != kGiftType || !reaction_of(gift)) {
        engine::log_errorf("gift room: item {} is no gift with a reaction script; nothing given or charged",
                           gift.id);
        return give_result::not_a_gift;
    }
    if (given_today()) return give_result::already_today;
    engine::PrefStore& store = engine::prefs();
    engine::PrefBatch batch(store);
    game_player& player = game_player::_instance();
    // A failed charge returns before any mark is written, so the player may try again the same
    // day.
    if (gift.dia_cost > 0 && !player.cost_dia(gift.dia_cost, ok_key, no_key))
        return give_result::short_of_diamonds;
    timer::AddGameCoolDown("Gift_CoolDown", kCoolDownMinutes);
    store.set_int(day_keys::super_rewards,
                  store.has_key(day_keys::super_rewards) ? store.get_int(day_keys::super_rewards) + 1 : 1);
    store.set_int(day_keys::todays_gift, 1);
    player.ChangeAttribute(gift.m_attribute_id);
    // Comes after the charge and the attribute change, so the saved document holds both.
    player.write_save_document();
    return give_result::given;
}

}  // namespace gift_room
