/*
 * Sorts a chosen pack by distribution channel: one path posts a message carrying the row and
 * leaves the busy overlay up, the others show a notice or nothing and take the overlay down.
 */
#include "shop/top_up.h"

#include "core/Loading.h"
#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/sys.h"
#include "core/table_rows.h"
#include "engine/log.h"

// A null row returns before the overlay is shown, so there is nothing to hide.
void top_up(const std::shared_ptr<s_t_item>& row) {
    if (!row) return;
    if (Loading::_instance) Loading::_instance->showGui();
    game_data& data = game_data::_instance();
    if (data.m_distribution_channel == channel_android_universal && data.m_androidZhifu == 1) {
        engine::log("m_item");
        auto m = std::make_shared<s_message>("recharge_androidZhifu");
        m->m_ints.push_back(row->id);
        m->m_object.emplace_back(row);
        cmessage_center::post(std::move(m));
        // Returning here skips hideGui below, so the overlay outlives this call.
        return;
    }
    const e_distribution_channel channel = data.m_distribution_channel;
    if (channel == channel_android_universal) {
        sys::prompt_dialog_box(language_text("zfb_notice01"));
    } else if (channel != channel_ios_chinese && channel != channel_android_google &&
               channel != channel_android_wuKong) {
        sys::prompt_dialog_box(language_text("remind_16"));
    }
    if (Loading::_instance) Loading::_instance->hideGui();
}
