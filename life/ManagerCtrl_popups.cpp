// The popup queue: popups the room shows by itself (the offline-reward ad offer and the promo page at
// the start of a normal day, the album picture an activity unlocks, the welcome back after an hour
// or more away) wait in a last-in-first-out queue and show one at a time, only while the room
// screen's main panel is up; while it is hidden the queue is polled every 2 s. Also the time away,
// handed to the idle collection at start and on resume.

#include <algorithm>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "life/ManagerCtrl.h"
#include "life/RandomReward_gui.h"
#include "life/day_keys.h"
#include "life/day_neighbours.h"

namespace {
constexpr float kQueuePoll = 2;
constexpr float kRewardDelay = 0.05f;
}  // namespace

void ManagerCtrl::StartList() {
    const day_room_screen* room = day_neighbours::room_screen.get();
    if (room && room->main_panel_active()) {
        if (func.empty()) return;
        const popup top = func.back();
        func.pop_back();
        if (run_popup(top)) return;  // it shows; whoever closes it runs the queue again
        (void)start_task(DelayFunc(kQueuePoll, [this] { StartList(); }));
        return;
    }
    if (m_delayFunc != 0) stop_task(m_delayFunc);
    m_delayFunc = start_task(DelayFunc(kQueuePoll, [this] {
        m_delayFunc = 0;
        StartList();
    }));
}

bool ManagerCtrl::run_popup(popup entry) {
    switch (entry) {
        case popup::ShowOfflineReward:
            return ShowOfflineReward();
        case popup::OpenAdsPage:
            return OpenAdsPage();
        case popup::ShowAlbumMessage:
            return ShowAlbumMessage();
        case popup::OpenOfflineReward:
            return OpenOfflineReward();
    }
    return false;
}

void ManagerCtrl::NewCollection(const std::string& type, float time) {
    show_album_time = time;
    for (const s_t_value& picture : game_data::_instance().get_t_Album()) {
        if (picture.key.empty() || picture.key != type) continue;
        m_photo_album = picture;
        if (std::ranges::find(func, popup::ShowAlbumMessage) == func.end())
            func.push_back(popup::ShowAlbumMessage);
        return;
    }
}

bool ManagerCtrl::ShowAlbumMessage() {
    if (delaFunc != 0) stop_task(delaFunc);
    delaFunc = start_task(DelayFunc(show_album_time, [this] { album_attempt(); }));
    return true;
}

void ManagerCtrl::album_attempt() {
    delaFunc = 0;
    day_room_screen* room = day_neighbours::room_screen.get();
    if (!room) {
        // The picture is announced on the room screen; without one the attempts end.
        engine::log_warning("ManagerCtrl: no room screen; the album picture is not announced");
        return;
    }
    // Another popup or page over the room: try again later instead of showing over it.
    if (room->main_panel_active() && room->ShowAlbumMessage(m_photo_album)) {
        StartList();
        return;
    }
    delaFunc = start_task(DelayFunc(kQueuePoll, [this] { album_attempt(); }));
}

bool ManagerCtrl::ShowOfflineReward() {
    cmessage_center::post("InstantiateAds");
    return false;
}

bool ManagerCtrl::OpenAdsPage() {
    if (day_room_screen* room = day_neighbours::room_screen.get()) room->OpenTaobaoPage();
    return true;
}

bool ManagerCtrl::OpenOfflineReward() {
    day_room_screen* room = day_neighbours::room_screen.get();
    return room && room->InstantiateOfflineReward(m_offline_dia, m_offline_feel);
}

void ManagerCtrl::LastLoginInterval(int time) {
    (void)start_task(DelayFunc(kRewardDelay, [this, time] {
        RandomReward_gui* rewards = RandomReward_gui::_instance.get();
        if (!rewards) return;
        const int dia = rewards->GetNowCollectDiaNum(), feel = rewards->GetNowCollectFellNum();
        rewards->InitGameRewardDia(time);
        offer_offline_reward(time, rewards->GetNowCollectDiaNum() - dia,
                             rewards->GetNowCollectFellNum() - feel);
    }));
}

void ManagerCtrl::offer_offline_reward(int seconds_away, int dia, int feel) {
    const engine::PrefStore& store = engine::prefs();
    const bool normal_play = store.has_key(day_keys::stage) && store.get_int(day_keys::stage) > 3;
    if (!normal_play || seconds_away < kOfflineRewardFrom || (dia <= 0 && feel <= 0)) return;
    // A second absence before the popup showed replaces the first one's amounts.
    m_offline_dia = std::max(dia, 0);
    m_offline_feel = std::max(feel, 0);
    if (std::ranges::find(func, popup::OpenOfflineReward) == func.end())
        func.push_back(popup::OpenOfflineReward);
    StartList();
}

void ManagerCtrl::LastGameTimeInterval(int time) {
    const int away = std::max(time, 0);
    (void)start_task(DelayFunc(kRewardDelay, [away] {
        if (RandomReward_gui* rewards = RandomReward_gui::_instance.get()) rewards->InitGameRewardGood(away);
    }));
}
