/*
 * Chooses what the heroine wears and puts it on. Her own choice for a slot lives in a preference
 * key, while the player's "sz_" values record what is on. start fills missing outfit keys, and the
 * random picks write keys without putting anything on, so a pick shows only once a ChangeDress
 * call reads its slot. The outfit changes turn the key into an item, or fall back on a default,
 * and send the piece through put_on, which posts the part and records the id. Hair is taken from
 * the recorded value instead of a key and goes on last.
 */
#include "heroine/DressUpBehavior.h"

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/prefs/pref_store.h"

namespace {

std::string key_of(int slot) {
    return "AutonomyItemPart" + std::to_string(slot);
}

// The item a slot's key names, or null when the key is absent or names no row.
std::shared_ptr<s_t_item> keyed_item(int slot) {
    if (!engine::prefs().has_key(key_of(slot))) return nullptr;
    return game_data::_instance().get_t_item(engine::prefs().get_int(key_of(slot)));
}

}  // namespace

std::pair<int, std::string> DressUpBehavior::kept_hairstyle() {
    // The hair the player chose stays through her own outfit changes; a new player has none yet.
    const game_player& player = game_player::_instance();
    const std::string key = "sz_" + std::to_string(kHair.slot);
    if (player.has_value(key)) {
        const auto hair = game_data::_instance().get_t_item(player.get_value_int(key));
        // The stored id must name an item of the hair type with a real part; "0" counts as no
        // part, just as in show_type.
        if (hair && hair->type == kHair.slot && !hair->res.empty() && hair->res != "0")
            return {hair->id, hair->res};
    }
    return {kHair.id, kHair.part};
}

void DressUpBehavior::describe(engine::Fields& f) {
    f.add("isUpdateDress", &DressUpBehavior::isUpdateDress);
}

void DressUpBehavior::awake() {
    claim_instance();
}

void DressUpBehavior::on_destroy() {
    release_instance();
}

void DressUpBehavior::start() {
    game_player& player = game_player::_instance();
    // The first missing key hands out the starter pieces; for a second one the counts are already
    // at least 1, so nothing is given twice.
    for (const slot_default& d : {kThird, kSecond, kEveryday}) {
        if (engine::prefs().has_key(key_of(d.slot))) continue;
        // A first start gives what she has to wear, without taking away what the player already has.
        for (int id : kStarterPieces)
            if (player.get_item_num_json(std::to_string(id)) < 1) player.set_item_num(id, 1);
        engine::prefs().set_int(key_of(d.slot), d.id);
    }
}

void DressUpBehavior::put_on(const std::string& part, int slot, int id) {
    auto m = std::make_shared<s_message>("Autonomy_item_part");
    m->m_string = {part};
    cmessage_center::post(std::move(m));
    game_player::_instance().set_value_int("sz_" + std::to_string(slot), id, true);
}

void DressUpBehavior::Change(int type) {
    // Types 1, 2 and 12 wear slot 50, types 3 and 7 slot 40, and type 4 leaves her as she is. A
    // type not listed, such as 9, gets the everyday outfit.
    switch (type) {
        case 1:
        case 2:
        case 12:
            ChangeDress(kThird.slot);
            break;
        case 3:
        case 7:
            ChangeDress(kSecond.slot);
            break;
        case 4:
            break;
        default:
            ChangeDress(kEveryday.slot);
            break;
    }
}

void DressUpBehavior::ChangeDress(int slot) {
    const slot_default* outfit = nullptr;
    // Stays null for a slot that is no outfit, such as 6: its stored item still goes on, but
    // without one the call ends with no message.
    for (const slot_default* d : {&kEveryday, &kSecond, &kThird})
        if (d->slot == slot) outfit = d;
    if (const auto item = keyed_item(slot)) {
        put_on(item->res, slot, item->id);
    } else if (!outfit) {
        return;
    } else {
        engine::log("Autonomy_ERROR");
        put_on(outfit->part, slot, outfit->id);
        // A key naming no item is mended; an absent key stays absent.
        if (engine::prefs().has_key(key_of(slot))) engine::prefs().set_int(key_of(slot), outfit->id);
    }
    if (slot == kEveryday.slot) {
        // No default here: without a stored item the shoes she has on stay, whereas the overload
        // without arguments puts on the default pair.
        if (const auto shoes = keyed_item(kShoes.slot)) put_on(shoes->res, kShoes.slot, shoes->id);
    }
    if (slot == kEveryday.slot || slot == kThird.slot) {
        const auto [id, part] = kept_hairstyle();
        ChangeHairstyle(id, part);
    }
}

void DressUpBehavior::ChangeDress() {
    for (const slot_default& d : {kEveryday, kShoes}) {
        if (const auto item = keyed_item(d.slot)) {
            put_on(item->res, d.slot, item->id);
            continue;
        }
        if (!engine::prefs().has_key(key_of(d.slot))) engine::log("Autonomy_ERROR");
        put_on(d.part, d.slot, d.id);
    }
    const auto [id, part] = kept_hairstyle();
    ChangeHairstyle(id, part);
}

void DressUpBehavior::ChangeDress(const ClothesData& candidate, int slot) {
    if (!candidate.DataRes.empty()) put_on(candidate.DataRes, slot, candidate.DataID);
}

void DressUpBehavior::ChangeHairstyle(int id, const std::string& part) {
    put_on(part, kHair.slot, id);
}

std::vector<ClothesData> DressUpBehavior::show_type(int type) const {
    std::vector<ClothesData> candidates;
    game_data& data = game_data::_instance();
    const std::vector<int>* ids = data.get_itemList(type);
    if (!ids) return candidates;
    for (int id : *ids) {
        const auto item = data.get_t_item(id);
        if (!item) continue;
        if (data.m_review == 1 && item->isSexy > 0) continue;
        if (game_player::_instance().get_item_num_json(std::to_string(id)) < 1) continue;
        if (item->res.empty() || item->res == "0") continue;
        // The size is read before the element is added, so the indexes run 0, 1, 2 without gaps
        // even when ids were skipped; range_once matches its draw against them.
        candidates.emplace_back(static_cast<int>(candidates.size()), id, item->res);
    }
    return candidates;
}

void DressUpBehavior::ClothesRange(int type) {
    // Built anew on each call, so newly owned clothes take part; with no candidates the key keeps
    // its value.
    clothesList = show_type(type);
    if (clothesList.empty()) return;
    const int pick = engine::random().range_int(0, static_cast<int>(clothesList.size()));
    engine::prefs().set_int(key_of(type), clothesList[static_cast<std::size_t>(pick)].DataID);
}

void DressUpBehavior::range_once(std::vector<ClothesData>& list, int type) {
    // A filled list is kept, while an empty one is tried again on the next call. If it stays
    // empty, the loop below matches nothing and the key is left alone.
    if (list.empty()) list = show_type(type);
    const int drawn = engine::random().range_int(0, static_cast<int>(list.size()));
    for (const ClothesData& c : list)
        if (c.index == drawn) engine::prefs().set_int(key_of(type), c.DataID);
}

void DressUpBehavior::ShoeRange() {
    range_once(shoeList, 6);
}
void DressUpBehavior::HeadwearRange() {
    range_once(HeadwearList, 5);
}
void DressUpBehavior::GlassesRange() {
    range_once(glassesList, 10);
}

void DressUpBehavior::DressUp() {
    for (int type : {1, 40, 50}) ClothesRange(type);
    ShoeRange();
    HeadwearRange();
}

bool DressUpBehavior::RangeDressUp(float chance) {
    // The chance is a fraction: 0.25 becomes 25 and succeeds on draws up to and including 25, and
    // 1 always succeeds.
    return chance * 100 >= static_cast<float>(engine::random().range_int(0, 100));
}
