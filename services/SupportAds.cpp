/*
 * Drives the ad library through static host calls and keeps one loaded video on hand. start leads
 * to OnInit and then LoadAd by timed invokes; CanPlay marks a video as loaded, and PlayAds stores
 * the handlers in m_playing before playing. The end or failure of a video empties m_playing, calls
 * the matching handler, clears IsCanPlay and loads the next one.
 */
#include "services/SupportAds.h"

#include <utility>

#include "engine/host/host.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "services/InitTalkingData.h"
#include "services/host_classes.h"

namespace {
void library(const char* method, engine::HostArgs args = {}) {
    (void)engine::host().call_static(host_classes::kAdLibrary, method, args);
}
}  // namespace

void SupportAds::describe(engine::Fields& f) {
    f.add("appID", &SupportAds::appID);
    f.add("AdsID", &SupportAds::AdsID);
}

void SupportAds::describe_methods(engine::Methods& m) {
    m.add("OnInit", &SupportAds::OnInit);
    m.add("LoadAd", &SupportAds::LoadAd);
    m.add("CanPlay", &SupportAds::CanPlay);
    m.add("UnCanPlay", &SupportAds::UnCanPlay);
    m.add("OnAdPlayComplete", &SupportAds::OnAdPlayComplete);
    m.add("OnRewardVerify", &SupportAds::OnRewardVerify);
    m.add("OnPlayFail", &SupportAds::OnPlayFail);
}

void SupportAds::awake() {
    if (claim_instance()) engine::dont_destroy_on_load(object());
}

void SupportAds::on_destroy() {
    (void)release_instance();
}

void SupportAds::start() {
    // An extra copy must not create the library object or start a second initialisation.
    if (!is_instance()) return;
    engine::log("OnInitSupportAds1");
    _jc = engine::host().create(host_classes::kAdLibrary);
    engine::log("OnInitSupportAds2");
    // Both steps are delayed: OnInit runs half a second after start, and LoadAd half a second
    // after OnInit.
    invoke("OnInit", 0.5f);
}

void SupportAds::OnInit() {
    engine::log("OnInitSupportAds3");
    library("OnInit", {appID, AdsID, InitTalkingData::run_ids().DeviceId});
    invoke("LoadAd", 0.5f);
}

void SupportAds::LoadAd() {
    engine::log("LoadAd Support");
    library("LoadAd");
}

void SupportAds::PlayAd() {
    engine::log("PlayAd Support");
    library("PlayAd");
}

void SupportAds::PlayAds(std::function<void()> handleFinished, std::function<void()> handleFailed) {
    // With no video loaded the request ends here and neither handler is called, unlike the refusal
    // below.
    if (!IsCanPlay) return;
    if (m_playing) {
        engine::log_warning("SupportAds: a video is already playing; this request is refused");
        if (handleFailed) handleFailed();
        return;
    }
    m_playing = request{std::move(handleFinished), std::move(handleFailed)};
    PlayAd();
}

void SupportAds::CanPlay() {
    IsCanPlay = true;
    engine::log("加载完毕");
}

void SupportAds::UnCanPlay() {
    IsCanPlay = false;
    LoadAd();
}

void SupportAds::OnAdPlayComplete() {
    engine::log("广告播放完毕");
    // Emptying m_playing before the handler runs means a repeated completion finds no request and
    // calls nothing.
    const auto played = std::exchange(m_playing, std::nullopt);
    if (played && played->finished) played->finished();
    IsCanPlay = false;
    LoadAd();
}

// Only logs; the finished handler is called from OnAdPlayComplete.
void SupportAds::OnRewardVerify(const std::string& /*message*/) {
    engine::log("广告播放完毕 获得消息");
}

void SupportAds::OnPlayFail() {
    // Cleared before the failure handler runs, so a PlayAds made from inside that handler returns
    // without playing.
    IsCanPlay = false;
    const auto played = std::exchange(m_playing, std::nullopt);
    if (played && played->failed) played->failed();
    engine::log("播放失败");
    LoadAd();
}

void GoogleADS::awake() {
    set_enabled(false);
    engine::destroy(&object());
}
