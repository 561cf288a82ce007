// The bus keys the hub answers.

#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "core/cmessage_center.h"
#include "core/core_neighbours.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "engine/device/device.h"
#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace {

// "speed_up" carries its number as text; a text that is not one changes nothing.
std::optional<float> parse_speed(const std::string& text) {
    // std::stof throws when the text does not start with a number or the number is out of range;
    // both end as no value.
    try {
        std::size_t used = 0;
        const float v = std::stof(text, &used);
        // The whole text must be used up: "2x" parses as 2 with one character of two read, so it
        // is refused. Negative numbers are refused too, and NaN fails the comparison. Zero is let
        // through.
        if (used == text.size() && v >= 0) return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

void sys::wipe_preferences() {
    engine::log("ClearGameData");
    (void)game_player::wipe_all_but_version();
    engine::log("ClearGameData");
    // Comes after the wipe, so what is saved is the state the wipe left.
    engine::prefs().save();
}

// At most one branch runs for a message, and a key not listed here is ignored without a log line.
void sys::message(const std::shared_ptr<s_message>& m) {
    const std::string& key = m->m_type;
    if (key == "delect") {
        wipe_preferences();
    } else if (key == kUploadAgainKey) {
        SaveDataOnServer();
    } else if (key == kReleaseResourcesKey) {
        engine::Resources::unload_unused();
    } else if (key == "sethaircolor") {
        // std::atoi gives 0 for text that is not a number, so such a message looks up item 0. If
        // no row is found, the message is dropped silently.
        auto item = game_data::_instance().get_t_item(std::atoi(m->string_at(0).c_str()));
        if (!item) return;
        if (core_heroine_looks* girl = core_neighbours::heroine_looks.get())
            girl->set_hair_colour(item->value_1);
        else
            engine::log("sys: no heroine to take the hair colour");
    } else if (key == "buy_the_item") {
        auto item = m->object_at(0).row<s_t_item>();
        if (!item) {
            engine::log_error("sys: \"buy_the_item\" without an item row");
            return;
        }
        // A purchase the player cannot make ends here with nothing posted. Otherwise the same row
        // goes on under kBuyItemKey.
        if (!game_player::_instance().can_buy(item->get_cost())) return;
        auto buy = std::make_shared<s_message>(kBuyItemKey);
        buy->m_object.emplace_back(item);
        cmessage_center::post(std::move(buy));
    } else if (key == kCloseGameKey) {
        engine::device().request_quit();
    } else if (key == "speed_up") {
        const std::string& number = m->string_at(0);
        engine::logf("GameSpeedScale::{}", number);
        // A refused text leaves the time scale as it was, though the line above has already logged
        // it.
        if (auto speed = parse_speed(number)) engine::time().set_time_scale(*speed);
    }
}
