// The idle-collection button of the room screen: what has accrued and how long until the cap, every
// 10 s; the reset after a claim; and the collection ad that pays three times, once per request the
// screen made and only when its provider reported it watched.

#include <algorithm>

#include <fmt/format.h>

#include "core/IRewardedVideo.h"
#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/sys.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/room_neighbours.h"

namespace {

void set_label(engine::SceneObject* root, const char* path, const std::string& text) {
    engine::SceneObject* o = root ? root->find(path) : nullptr;
    if (auto* label = o ? o->get_component<engine::UILabel>() : nullptr) label->set_text(text);
}

void prompt(const std::string& key) {
    sys::prompt_dialog_box(game_data::_instance().get_t_language(key).value_or(key));
}

}  // namespace

void TrainMainPage::UpdateReward() {
    room_rewards* rewards = room_neighbours::rewards.get();
    int seconds = 0;
    if (rewards) {
        rewards->AddNowCollectNum();
        add_dia = rewards->GetNowCollectDiaNum();
        fell_dia = rewards->GetNowCollectFellNum();
        seconds = rewards->GetNowCollectTime();
    }
    engine::SceneObject* button = bt_Reward.get();
    set_label(button, "dia_num", std::to_string(add_dia));
    set_label(button, "fell_num", std::to_string(fell_dia));
    const int remaining = kCollectCap - std::clamp(seconds, 0, kCollectCap);
    set_label(button, "time", fmt::format("{:02}:{:02}", remaining / 3600, (remaining / 60) % 60));
}

void TrainMainPage::ResetReward() {
    engine::SceneObject* button = bt_Reward.get();
    set_label(button, "dia_num", "0");
    set_label(button, "fell_num", "0");
    set_label(button, "time", "12:00");
    timing = kCollectRefresh;
    if (room_rewards* rewards = room_neighbours::rewards.get(); rewards && button) {
        rewards->InstantiateReward(*button, add_dia, fell_dia);
    }
    add_dia = 0;
    fell_dia = 0;
}

void TrainMainPage::RequestCollectAds() {
    if (m_collect_ad != collect_ad::none) return;  // one ad at a time
    IRewardedVideo* ads = find_rewarded_video();
    if (!ads || ads->isAdvertAvailable().empty()) {
        prompt("facebook_23");
        return;
    }
    m_collect_ad = collect_ad::requested;
    const engine::Ref<TrainMainPage> self(this);
    ads->PlayRewardedVideoAd(
        [self] {
            if (!self) return;
            self->m_collect_ad = collect_ad::watched;
            prompt("facebook_30");
            cmessage_center::post("PlayerCollectAdsEnd");
        },
        [self] {
            if (self) self->m_collect_ad = collect_ad::none;
            prompt("facebook_06");
        });
}

void TrainMainPage::collect_ad_end() {
    if (m_collect_ad != collect_ad::watched) {
        engine::log_warning("TrainMainPage: \"PlayerCollectAdsEnd\" without a watched collection ad; nothing is paid");
        return;
    }
    m_collect_ad = collect_ad::none;
    ResetReward();
    if (room_rewards* rewards = room_neighbours::rewards.get()) {
        rewards->SettleCollect(3);
        rewards->ResetCollect();
    }
}
