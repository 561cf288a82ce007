// The idle-collection button of the room screen: what has accrued and how long until the cap, every
// 10 s; the reset after a claim; the collection ad that pays three times, once per request the
// screen made and only when its provider reported it watched; and the offline-reward popup with its
// video, which pays the popup's offer the same way.

#include <algorithm>

#include <fmt/format.h>

#include "core/IRewardedVideo.h"
#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "life/OfflineReward.h"
#include "life/RandomRewardManager.h"
#include "life/RandomReward_gui.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/room_neighbours.h"

namespace {

constexpr const char* kOfflineReward = "ui/UIPrefab/OfflineReward";

// A missing root, child or label is skipped quietly, so callers may pass a null button.
void set_label(engine::SceneObject* root, const char* path, const std::string& text) {
    engine::SceneObject* o = root ? root->find(path) : nullptr;
    if (auto* label = o ? o->get_component<engine::UILabel>() : nullptr) label->set_text(text);
}

void prompt(const std::string& key) {
    sys::prompt_dialog_box(language_text(key));
}

}  // namespace

// Without the reward layer the two amounts keep their last values and seconds stays 0, so the
// label shows the full wait.
void TrainMainPage::UpdateReward() {
    RandomReward_gui* rewards = RandomReward_gui::_instance.get();
    int seconds = 0;
    if (rewards) {
        // Runs before the getters, so that the labels include what this round adds.
        rewards->AddNowCollectNum();
        add_dia = rewards->GetNowCollectDiaNum();
        fell_dia = rewards->GetNowCollectFellNum();
        seconds = rewards->GetNowCollectTime();
    }
    engine::SceneObject* button = bt_Reward.get();
    set_label(button, "dia_num", std::to_string(add_dia));
    set_label(button, "fell_num", std::to_string(fell_dia));
    // The clamp keeps the wait between 0 and the cap, so a pile left too long shows 00:00 and not
    // a negative time. Leftover seconds are dropped: 5430 s remaining gives 5430 / 3600 = 1 and 90
    // % 60 = 30, shown as 01:30.
    const int remaining = kCollectCap - std::clamp(seconds, 0, kCollectCap);
    set_label(button, "time", fmt::format("{:02}:{:02}", remaining / 3600, (remaining / 60) % 60));
}

void TrainMainPage::ResetReward() {
    engine::SceneObject* button = bt_Reward.get();
    set_label(button, "dia_num", "0");
    set_label(button, "fell_num", "0");
    set_label(button, "time", "12:00");
    timing = kCollectRefresh;
    // The effect needs the amounts just claimed, so it must start before the two fields are
    // cleared below.
    if (RandomRewardManager* effects = RandomRewardManager::_instance.get(); effects && button) {
        effects->InstantiateReward(*button, add_dia, fell_dia);
    }
    add_dia = 0;
    fell_dia = 0;
}

// m_collect_ad goes from none to requested, then to watched or back to none. collect_ad_end pays
// only from watched and returns it to none, which is what allows the next request.
void TrainMainPage::RequestCollectAds() {
    if (m_collect_ad != collect_ad::none) return;  // one ad at a time
    IRewardedVideo* ads = find_rewarded_video();
    if (!ads || ads->isAdvertAvailable().empty()) {
        prompt("facebook_23");
        return;
    }
    // Set before the call, so that a callback run from inside it is not overwritten afterwards.
    m_collect_ad = collect_ad::requested;
    const engine::Ref<TrainMainPage> self(this);
    ads->PlayRewardedVideoAd(
        [self] {
            if (!self) return;
            // Must be set before the post: collect_ad_end refuses to pay in any other state.
            self->m_collect_ad = collect_ad::watched;
            prompt("facebook_30");
            cmessage_center::post("PlayerCollectAdsEnd");
        },
        [self] {
            // Back to none, or no further collection ad could be requested. The prompt shows even
            // if the screen has gone.
            if (self) self->m_collect_ad = collect_ad::none;
            prompt("facebook_06");
        });
}

// Returns true only when the popup is up. One positive amount is enough: (0, 9) opens it, (0, -1)
// does not. The main panel is hidden last, so that a failure leaves it in view.
bool TrainMainPage::InstantiateOfflineReward(int dia, int fell) {
    if (dia <= 0 && fell <= 0) return false;  // nothing to offer: no empty popup
    const auto popup = game_data::_instance().get_object_res<engine::Prefab>(kOfflineReward);
    if (!popup) {
        engine::log_warningf("TrainMainPage: no offline-reward popup \"{}\"", kOfflineReward);
        return false;
    }
    engine::SceneObject& copy = engine::instantiate(*popup, &object());
    copy.transform().set_local_position({0, 0, 0});
    copy.transform().set_local_scale({1, 1, 1});
    copy.set_active(true);
    auto* offer = copy.get_component<OfflineReward>();
    if (!offer) {
        engine::log_warningf("TrainMainPage: \"{}\" has no OfflineReward", kOfflineReward);
        engine::destroy(&copy);
        return false;
    }
    offer->Init(dia, fell);
    // It covers the main panel, so that the popup queue waits until it is closed.
    if (m_gui) m_gui->set_active(false);
    return true;
}

// Pays by itself and does not touch m_collect_ad. The amounts are captured by value and go to the
// player directly, so a watched video pays even if the screen has gone; only the refresh needs the
// screen.
void TrainMainPage::RequestOfflineRewardAds(int dia, int fell) {
    IRewardedVideo* ads = find_rewarded_video();
    if (!ads || ads->isAdvertAvailable().empty()) {
        prompt("facebook_23");
        return;
    }
    const engine::Ref<TrainMainPage> self(this);
    ads->PlayRewardedVideoAd(
        [self, dia, fell] {
            game_player& player = game_player::_instance();
            player.add_dia(dia);
            player.AddGoodFeelingValue(fell);
            prompt("facebook_22");
            cmessage_center::post("InstantiateAds");
            if (self) self->UpdateDia();
        },
        [] { prompt("facebook_06"); });
}

void TrainMainPage::collect_ad_end() {
    if (m_collect_ad != collect_ad::watched) {
        engine::log_warning(
            "TrainMainPage: \"PlayerCollectAdsEnd\" without a watched collection ad; nothing is paid");
        return;
    }
    // Cleared before paying, so that a repeated message stops at the check above.
    m_collect_ad = collect_ad::none;
    ResetReward();
    if (RandomReward_gui* rewards = RandomReward_gui::_instance.get()) {
        // Settling reads the pile and ResetCollect empties it, so this order is needed. A pile of
        // 20 diamonds pays 60.
        rewards->SettleCollect(3);
        rewards->ResetCollect();
    }
}
