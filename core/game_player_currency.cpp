// Diamonds and coins, and what a shortage of them, or of an item, offers the player: a prompt, the
// film offer, or a dialog to top up or exchange. The offers are the hub's dialog requests (sys.h),
// except the top-up dialog, which also carries the caller object; the room interface shows them.

#include <algorithm>
#include <memory>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "engine/log.h"

namespace {

// A shortage of film offers a roll of film for coins.
constexpr int kFilm = 40002;
constexpr int kFilmOffer = 90002;

std::string with_name(std::string text, const std::string& name) {
    if (const auto at = text.find("{n}"); at != std::string::npos) text.replace(at, 3, name);
    return text;
}

std::shared_ptr<s_message> message_of(std::string type) {
    return std::make_shared<s_message>(std::move(type));
}

e_distribution_channel channel() {
    return game_data::_instance().m_distribution_channel;
}

}  // namespace

void game_player::set_dia(int n) {
    m_dia = std::max(n, 0);
    write_save_document();
}

void game_player::add_dia(int n) {
    set_dia(sum_of(m_dia, n));
}

bool game_player::cost_dia(int n) {
    return cost_dia(n, {}, {});
}

bool game_player::cost_dia(int n, engine::Ref<engine::SceneObject> caller) {
    if (!isDiaEnough(n, caller)) return false;
    set_dia(sum_of(m_dia, -static_cast<long long>(n)));
    return true;
}

bool game_player::cost_dia(int n, const std::string& ok_key, const std::string& no_key) {
    if (!isDiaEnough(n, {}, nullptr, ok_key, no_key)) return false;
    set_dia(sum_of(m_dia, -static_cast<long long>(n)));
    return true;
}

bool game_player::isDiaEnough(int need, engine::Ref<engine::SceneObject> caller, const s_t_item* /*row*/,
                              const std::string& ok_key, const std::string& no_key) {
    if (m_dia >= need) return true;
    const e_distribution_channel c = channel();
    // These stores allow no top-up from inside the game.
    if (c == channel_android_universal || c == channel_android_wandoujia || c == channel_android_dangle) {
        if (!no_key.empty()) cmessage_center::post(no_key);
        sys::prompt_dialog_box(language_text("remind_17"));
        return false;
    }
    auto dialog = message_of(sys::kSelectDialogKey);
    dialog->m_string = {language_text("button1_recharge"), language_text("remind_13"),
                        language_text("button_confirm05"), language_text("button_cancel05")};
    // With the caller as a third entry, cancel shows the caller's page again.
    dialog->m_object = {message_of(ok_key.empty() ? "show_recharge_gui" : ok_key), message_of(no_key),
                        caller};
    cmessage_center::post(std::move(dialog));
    return false;
}

void game_player::set_gold(int n) {
    m_gold = std::max(n, 0);
    set_value_int(kGoldKey, m_gold, true);
}

void game_player::add_gold(int n) {
    set_gold(sum_of(m_gold, n));
}

bool game_player::cost_gold(int n) {
    if (!can_buy(n)) return false;
    set_gold(sum_of(m_gold, -static_cast<long long>(n)));
    return true;
}

bool game_player::can_buy(int n) {
    if (m_gold >= n) return true;
    if (channel() == channel_android_banshu) {
        sys::prompt_dialog_box(language_text("remind_12"));
        return false;
    }
    sys::Select_dialog_box(language_text("label_random_tips43"), language_text("remind_06"),
                           language_text("button_confirm08"), language_text("button_cancel01"),
                           message_of("show_exchange_gui"), message_of("null"));
    return false;
}

void game_player::bug_film() {
    const std::shared_ptr<s_t_item> film = game_data::_instance().get_t_item(kFilmOffer);
    if (!film) {
        engine::log_errorf("bug_film: the item table has no row {}", kFilmOffer);
        return;
    }
    const int price = film->get_cost();
    if (!can_buy(price)) return;
    auto buy = message_of(sys::kBuyItemKey);
    buy->m_object = {film};
    sys::Select_dialog_box(language_text("button1_shopping02"),
                           with_name(language_text("label_confirmTobuy"), film->name) + "\n" +
                               language_text("label_useCoins") + std::to_string(price),
                           language_text("button_confirm04"), language_text("button_cancel03"),
                           std::move(buy), message_of(""));
}

bool game_player::cost_item(int id, int n) {
    const int owned = get_item_num_json(std::to_string(id));
    if (owned >= n) {
        set_item_num(id, sum_of(owned, -static_cast<long long>(n)));
        return true;
    }
    if (id == kFilm) {
        bug_film();
        return false;
    }
    const std::shared_ptr<s_t_item> row = game_data::_instance().get_t_item(id);
    sys::prompt_dialog_box(with_name(language_text("remind_01"), row ? row->name : std::string()));
    return false;
}

void game_player::ShowDialog(const std::string& error_text) {
    // 3: the dialog's expression picture.
    sys::Select_dialog_box(language_text("label_error"), error_text, language_text("button_cancel01"),
                           message_of(""), 3);
}
