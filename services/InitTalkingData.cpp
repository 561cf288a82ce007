/*
 * Starts tracking with a key and a name picked from the distribution channel, then makes the
 * device id the analytics account. awake claims the single instance, and start and the pause
 * report do nothing for another copy. The account, order id and device id sit in run-wide values,
 * so static callers need no component.
 */
#include "services/InitTalkingData.h"

#include "core/game_data.h"
#include "core/timer.h"
#include "engine/log.h"
#include "engine/scene/run_local.h"
#include "engine/scene/scene_object.h"
#include "room_ui/TrainMainPage.h"
#include "services/game_analytics.h"

void InitTalkingData::describe(engine::Fields& f) {
    f.add("chnnel", &InitTalkingData::chnnel);
}

InitTalkingData::ids& InitTalkingData::run_ids() {
    static engine::RunLocal<ids> values;
    return values.get();
}

void InitTalkingData::awake() {
    if (!claim_instance()) return;
    // Looks one level up only: a deeper nested object keeps its direct parent, not the root.
    engine::SceneObject* keep = object().parent() ? object().parent() : &object();
    engine::dont_destroy_on_load(*keep);
}

void InitTalkingData::start() {
    if (!is_instance()) return;
    game_data& data = game_data::_instance();
    switch (data.m_distribution_channel) {
        case channel_android_universal:
            chnnel = "Taptap";
            break;
        case channel_ios_chinese:
            chnnel = "IOSChinese";
            break;
        case channel_android_wuKong:
            chnnel = "WuKong";
            break;
        case channel_android_dangle:
            chnnel = "DangLe";
            break;
        default:
            chnnel = "GooglePlay";
            break;
    }
    if (data.m_distribution_channel != channel_ios_chinese) {
        const std::string& key = data.m_distribution_channel == channel_android_universal
                                     ? data.m_analytics_key_taptap
                                     : data.m_analytics_key;
        // With an empty key m_tracking stays false, so on_destroy ends nothing, but the ids below
        // are still filled.
        if (key.empty()) {
            engine::log_warningf(
                "InitTalkingData: no analytics key is set for channel {}; tracking is not started", chnnel);
        } else {
            game_analytics::start_tracking(key, chnnel);
            m_tracking = true;
        }
    }
    ids& v = run_ids();
    // The order id begins as the device id, so both are equal after start.
    v.orderId = game_analytics::device_id();
    v.DeviceId = v.orderId;
    v.account = game_analytics::set_account(v.orderId);
}

void InitTalkingData::on_application_pause(bool paused) {
    ids& v = run_ids();
    // A pause that comes before start finds no account and sends nothing.
    if (!paused || !is_instance() || !v.account) return;
    game_analytics::set_game_server(v.account, "Google");
    const TrainMainPage* room = TrainMainPage::_instance.get();
    game_analytics::set_level(v.account, room ? room->GetNowLever() : 0);
    engine::log("等级上传");
}

void InitTalkingData::on_destroy() {
    // A copy that never started tracking must not end the tracking of the one that did.
    if (m_tracking) game_analytics::end_tracking();
    (void)release_instance();
}

void InitTalkingData::AddDie(int die) {
    game_analytics::virtual_currency_reward(die, std::to_string(timer::last_time_today()));
}
