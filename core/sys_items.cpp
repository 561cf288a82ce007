// Item use and wearing: what choosing an owned item does, by its type code.

#include <string_view>

#include "core/cmessage_center.h"
#include "core/core_neighbours.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/table_rows.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"

namespace {

// "file,label" as its two parts; fewer than two parts is no reference.
std::vector<std::string> reference_parts(std::string_view value) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // Stops after two parts, so whatever follows a second comma is dropped: "a,b,c" gives "a" and
    // "b". A trailing comma still makes a second part, so "a," gives "a" and an empty label.
    while (parts.size() < 2) {
        const std::size_t comma = value.find(',', from);
        parts.emplace_back(
            value.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    // "nocomma" reaches this point with one part, and so does an empty value. Both come back as an
    // empty list, which callers test instead of counting parts.
    if (parts.size() < 2) parts.clear();
    return parts;
}

void post_with_strings(const char* key, std::vector<std::string> strings) {
    auto m = std::make_shared<s_message>(key);
    m->m_string = std::move(strings);
    cmessage_center::post(std::move(m));
}

// The message holds the shared row itself, so a receiver can read any field of it and the row
// stays alive as long as the message does.
void post_item_part(const std::shared_ptr<s_t_item>& item) {
    auto m = std::make_shared<s_message>("item_part");
    m->m_object.emplace_back(item);
    cmessage_center::post(std::move(m));
}

// get_girl_cloths and the hair colour case read these "sz_" keys back, so the prefix must stay the
// same in all three places.
void record_slot(int slot, int id) {
    game_player::_instance().set_value_int("sz_" + std::to_string(slot), id, true);
}

// Posts nothing when the value is not a two-part reference, so callers may pass a value_0 without
// checking it first.
void play_script(const std::string& value) {
    if (auto parts = reference_parts(value); !parts.empty())
        post_with_strings("play_director", std::move(parts));
}

}  // namespace

int sys::dress_slot(int type) {
    // Types 34 to 37 share the slots of 15 to 18: 34 - 19 = 15 and 37 - 19 = 18. Other types are
    // their own slot. The makeup cases in use_item write these slots as literal numbers and must
    // agree with this mapping.
    return type >= 34 && type <= 37 ? type - 19 : type;
}

// The type code picks the effect, and a type without a case does nothing. try_on and isShowPrepare
// are read only by the outfit group at the top.
void sys::use_item(const std::shared_ptr<s_t_item>& item, bool try_on, bool isShowPrepare) {
    if (!item) {
        engine::log_error("use_item: no item row");
        return;
    }
    // Tells the caller whether a heroine was there to take the look, which lets the makeup cases
    // skip recording something she never put on.
    const auto look = [&](core_heroine_looks::look kind, const std::string& value) {
        core_heroine_looks* girl = core_neighbours::heroine_looks.get();
        if (girl) girl->set_look(kind, value);
        return girl != nullptr;
    };
    switch (item->type) {
        case 1:
        case 6:
        case 40:
        case 50: {
            if (!try_on) record_slot(item->type, item->id);
            // Goes out before "add_play_director", so receivers hear of the item ahead of its
            // script. The script message follows only if value_0 has both parts.
            post_item_part(item);
            if (auto parts = reference_parts(item->value_0); !parts.empty())
                post_with_strings("add_play_director", std::move(parts));
            // What she wears of her own accord in that slot follows, a try-on included.
            engine::prefs().set_int("AutonomyItemPart" + std::to_string(item->type), item->id);
            if (isShowPrepare) cmessage_center::post("show_prepare_gui");
            break;
        }
        case 7:
            if (core_dance* dance = core_neighbours::dance.get()) {
                // The dance page gets value_0 whole; only the script fallback splits it at the
                // comma.
                dance->play_dance(item->value_0);
            } else {
                engine::log("use_item: no dance page; the dance plays as a script");
                play_script(item->value_0);
            }
            break;
        case 9:
            // The hairstyle worn keeps the colour, which the director reads when it dresses her.
            game_player::_instance().set_item_v0(game_player::_instance().get_value_int("sz_3"),
                                                 item->value_1);
            // The colour is already stored under the worn hairstyle's id by now, so a missing
            // heroine costs only the immediate change.
            if (core_heroine_looks* girl = core_neighbours::heroine_looks.get())
                girl->set_hair_colour(item->value_1);
            else
                engine::log("use_item: no heroine to take the hair colour");
            // This method is static and can run without a hub object, while the save needs one,
            // hence the check on _instance.
            if (item->type_ex >= 2 && item->type_ex <= 5 && _instance) _instance->SaveDataOnServer();
            break;
        case 11:
            play_script(item->value_0);
            cmessage_center::post("show_cam_control_gui2");
            break;
        case 12:
            post_with_strings("face_name", {item->value_0});
            cmessage_center::post("show_cam_control_gui2");
            break;
        case 13:
            if (core_backdrops* backdrops = core_neighbours::backdrops.get())
                backdrops->changeBox(item->value_0);
            else
                engine::log("use_item: no backdrop manager");
            cmessage_center::post("show_cam_control_gui2");
            break;
        case 19:
            // Posted before the script is looked at, so it goes out even for a pose without one.
            // Such a pose is logged, plays nothing and still brings up the camera controls.
            cmessage_center::post("use_item");
            if (reference_parts(item->value_0).empty())
                engine::log_warningf("use_item: pose {} names no script", item->id);
            play_script(item->value_0);
            cmessage_center::post("show_cam_control_gui2");
            break;
        case 15:
        case 34:
            // Slot 15 serves both types, and it is written only if the look was applied. With no
            // heroine, the earlier entry stays.
            if (look(core_heroine_looks::look::lip_gloss, item->res)) record_slot(15, item->id);
            break;
        case 16:
        case 35:
            if (look(core_heroine_looks::look::eyebrow, item->res)) record_slot(16, item->id);
            break;
        case 17:
        case 36:
            if (look(core_heroine_looks::look::eye_shadow, item->res)) record_slot(17, item->id);
            break;
        case 18:
        case 37:
            // Recorded first and without asking for a heroine, unlike the other three looks, so
            // the choice is kept until she is there. The value comes from value_1, not res.
            record_slot(18, item->id);
            look(core_heroine_looks::look::pupils, item->value_1);
            break;
        default:
            break;
    }
}

void sys::change_clothing(const std::shared_ptr<s_t_item>& item, bool try_on) {
    if (!item) return;
    switch (item->type) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 10:
            // Type 2 shares slot 1 with type 1, so wearing either replaces the other's record. A
            // try-on still posts the item but leaves the slot alone.
            if (!try_on) record_slot(item->type == 2 ? 1 : item->type, item->id);
            post_item_part(item);
            break;
        default:
            break;
    }
}

std::vector<int> sys::get_girl_cloths() {
    std::vector<int> ids;
    const game_player& player = game_player::_instance();
    // Slots with no entry are skipped, so the list may be shorter than four and a position in it
    // does not tell the slot: with only 1 and 6 set, the id from slot 6 is at index 1.
    for (int slot : {1, 3, 5, 6}) {
        const std::string key = "sz_" + std::to_string(slot);
        if (player.has_value(key)) ids.push_back(player.get_value_int(key));
    }
    return ids;
}

void sys::PayItem(const std::shared_ptr<s_t_item>& m_item, bool /*try_on*/) {
    if (!m_item) return;
    const auto text = [](const char* key) { return language_text(key); };
    // The answer carries the item row, so whoever handles it needs no record of which item the
    // dialog was about.
    auto yes = std::make_shared<s_message>("Lever_Upgrade_Prompt");
    yes->m_object.emplace_back(m_item);
    // The refuse event is a real message, not null, so the long select keeps its entry and the
    // dialog gets both. Type 6 differs from the other types only in the content text.
    Select_dialog_box(
        text("button1_shopping02"), text(m_item->type == 6 ? "change_clothe05" : "change_clothe01"),
        text("change_clothe02"), text("change_clothe03"), std::move(yes), std::make_shared<s_message>(""));
}
