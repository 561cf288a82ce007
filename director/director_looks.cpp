// The heroine's look as the director puts it on: the player's saved dress slots, or a one-shot
// preview of them ("add_preview_dress"), as parts queued on the unit and as makeup and body settings.

#include <optional>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/table_cells.h"
#include "director/director.h"
#include "heroine/unit.h"

namespace {

// A slot's item id: the preview's (taken out of it) when it has one, else the player's stored value
// (-1 when absent).
int slot_item(std::map<std::string, std::string>& preview, const std::string& key) {
    if (const auto found = preview.find(key); found != preview.end()) {
        const auto id = parse_table_integer<int>(found->second);
        preview.erase(found);
        return id.value_or(-1);
    }
    return game_player::_instance().get_value_int(key);
}

std::optional<std::string> take(std::map<std::string, std::string>& preview, const std::string& key) {
    const auto found = preview.find(key);
    if (found == preview.end()) return std::nullopt;
    std::string value = std::move(found->second);
    preview.erase(found);
    return value;
}

std::shared_ptr<s_t_item> item(int id) {
    return id > 0 ? game_data::_instance().get_t_item(id) : nullptr;
}

// The hair: its part, and its colour from the preview's "fs" or the colour stored with the item.
void put_on_hair(unit& model, std::map<std::string, std::string>& preview, int id) {
    const auto hair = item(id);
    if (!hair) return;
    model.add_default_parts(hair->res);
    model.set_hair_color(take(preview, "fs").value_or(game_player::_instance().get_item_v0(id)), 0);
}

struct worn_slot {
    const char* key;
    const char* fallback;  // the part worn when the slot's item does not exist
};
constexpr worn_slot kBody{"sz_1", "body33"};
constexpr worn_slot kOtherSlots[] = {{"sz_5", "ACC00"}, {"sz_6", "shoes00"}, {"sz_10", "glass00"}};

}  // namespace

void director::dress_new_heroine(unit& model) {
    auto& preview = m_dic_DressPreview;
    game_player& player = game_player::_instance();
    if (auto pupils = take(preview, "mt")) {
        model.set_mei_tong(*pupils);
    } else if (player.has_value("sz_18")) {
        if (const auto row = item(player.get_value_int("sz_18"))) model.set_mei_tong(row->value_1);
    }
    if (auto level = take(preview, "xw")) {
        model.set_breast_level(parse_table_integer<int>(*level).value_or(-1));
    } else if (const int stored = player.get_value_int("breast_level"); stored != -1) {
        model.set_breast_level(stored);
    }
    const auto wear = [&](const worn_slot& slot) {
        const auto row = item(slot_item(preview, slot.key));
        model.add_default_parts(row ? row->res : slot.fallback);
    };
    wear(kBody);
    put_on_hair(model, preview, slot_item(preview, "sz_3"));
    for (const worn_slot& slot : kOtherSlots) wear(slot);
    preview.clear();
}

void director::dressOnAllCloth(unit& model) {
    put_on_saved_look(model, m_dic_DressPreview);
}

void director::put_on_saved_look(unit& model, std::map<std::string, std::string>& preview) {
    game_player& player = game_player::_instance();
    if (player.has_value("sz_18")) {
        if (const auto row = item(player.get_value_int("sz_18"))) model.set_mei_tong(row->value_1);
    }
    if (const int level = player.get_value_int("breast_level"); level != -1) model.set_breast_level(level);
    const auto wear_stored = [&](const worn_slot& slot) {
        if (!player.has_value(slot.key)) return;
        const auto row = item(player.get_value_int(slot.key));
        model.add_default_parts(row ? row->res : slot.fallback);
    };
    wear_stored(kBody);
    if (player.has_value("sz_3")) put_on_hair(model, preview, player.get_value_int("sz_3"));
    for (const worn_slot& slot : kOtherSlots) wear_stored(slot);
    if (player.has_value("sz_15")) {
        if (const auto row = item(player.get_value_int("sz_15"))) model.setLipGloss(row->res);
    }
    preview.clear();
    if (player.has_value("sz_16")) {
        if (const auto row = item(player.get_value_int("sz_16"))) model.setEyeBrow(row->res);
    }
    if (player.has_value("sz_17")) {
        if (const auto row = item(player.get_value_int("sz_17"))) model.setEyeShadow(row->res);
    }
}
