#include "services/OrvixAdsCtrl.h"

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "engine/log.h"
#include "services/OrvixAdsHelper.h"
#include "services/daily_ad_state.h"
#include "shop/ShopManager.h"

void OrvixAdsCtrl::describe(engine::Fields& f) {
    AllAdsControl::describe(f);
    f.add("OfflineRewardDiaNum", &OrvixAdsCtrl::OfflineRewardDiaNum);
    f.add("OfflineRewardFeelNum", &OrvixAdsCtrl::OfflineRewardFeelNum);
}

void OrvixAdsCtrl::describe_methods(engine::Methods& m) {
    m.add("ShowRewardedVideo", &OrvixAdsCtrl::ShowRewardedVideo);
    m.add("ShowOfflineReward", &OrvixAdsCtrl::ShowOfflineReward);
}

std::string OrvixAdsCtrl::isAdvertAvailable() {
    return m_OrvixAds && m_OrvixAds->isVideoReady(OrvixAdsHelper::kPlacement) ? "Orvix" : "";
}

void OrvixAdsCtrl::message(const std::shared_ptr<s_message>& message) {
    const std::string& key = message->m_type;
    if (key == "FacebookAds") {
        if (daily_ad_state::has_date()) {
            PlayRewardedVideoAd();
        } else {
            engine::log("OrvixAdsCtrl: the daily video is not armed yet (no InstantiateAds); nothing plays");
        }
        engine::log("-------ORVIXADS_PLAY-----------");
    } else if (key == "InstantiateAds") {
        InstantiateAds();
        engine::log("-------InstantiateAds-----------");
    } else if (key == "PlayOfflineReward") {
        PlayOfflineReward(message->int_at(0), message->int_at(1));
    }
}

void OrvixAdsCtrl::PlayOfflineReward(int diamonds, int affection) {
    OfflineRewardDiaNum = diamonds;
    OfflineRewardFeelNum = affection;
    const auto attempt = [this] {
        return play(bound(&OrvixAdsCtrl::OnOfflineRewardAdComplete),
                    bound(&OrvixAdsCtrl::OnRewardedVideoAdDidFail));
    };
    if (attempt()) {
        engine::log("-------ORVIXADS_PLAYING-----------");
        return;
    }
    sys::prompt_dialog_box(language_text("facebook_23"));
    engine::log("加载中");
    wait_for_provider(attempt, 3.0f);
}

void OrvixAdsCtrl::ShowOfflineReward() {
    (void)play(bound(&OrvixAdsCtrl::OnOfflineRewardAdComplete),
               bound(&OrvixAdsCtrl::OnRewardedVideoAdDidFail));
}

void OrvixAdsCtrl::OnOfflineRewardAdComplete() {
    engine::log("离线奖励广告完整播放");
    game_player& player = game_player::_instance();
    player.add_dia(OfflineRewardDiaNum);
    player.AddGoodFeelingValue(OfflineRewardFeelNum);
    sys::prompt_dialog_box(language_text("facebook_22"));
    InstantiateAds();
    ShopManager::refresh_balances();
}
