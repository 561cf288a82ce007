#pragma once
// SupportAds: the "Support" provider of rewarded videos, the maker's Android ad library reached
// through the host (host_classes::kAdLibrary). It initialises the library, keeps one video loaded,
// says whether one can play, plays it and turns the library's callbacks (sent to the object
// "SupportAds" by name) into the request's completion and failure handlers.
//
// The library plays one video at a time and its answers name no request: the request being played
// keeps its own handlers until its video ends, and each is called once. A request made while a video
// plays is refused at once through its own failure handler (isAdvertAvailable is false meanwhile).
//
// A singleton: the first copy is the provider and its object stays across scene changes.

#include <functional>
#include <optional>
#include <string>

#include "core/scene_singleton.h"
#include "engine/host/host_value.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"

class SupportAds : public engine::Behaviour, public scene_singleton<SupportAds, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "SupportAds";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::HostObjectPtr _jc;  // the library's entry class, made when the component starts
    std::string appID;          // the application and placement ids at the library (scene data)
    std::string AdsID;
    bool IsCanPlay = false;  // a video is loaded

    [[nodiscard]] bool isAdvertAvailable() const { return IsCanPlay && !m_playing; }
    void PlayAds(std::function<void()> handleFinished, std::function<void()> handleFailed);

    // Calls into the library.
    void OnInit();
    void LoadAd();
    void PlayAd();

    // The library's callbacks.
    void CanPlay();
    void UnCanPlay();
    void OnAdPlayComplete();
    void OnRewardVerify(const std::string& message);
    void OnPlayFail();

    void awake() override;
    void start() override;
    void on_destroy() override;

  private:
    struct request {
        std::function<void()> finished, failed;
    };
    std::optional<request> m_playing;  // the request whose video plays
};

// Placeholder ad components that take part in no flow of the game. GoogleADS removes its own object
// as soon as it is made; the three Facebook components have no behaviour.
class GoogleADS : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "GoogleADS";
    bool isFinished = false;
    [[nodiscard]] bool isAdvertAvailable() const { return false; }
    void awake() override;
};
class FacebookCtrl : public engine::Behaviour {};
class FacebookInterstitialAd : public engine::Behaviour {};
class FacebookRewardedVideoAd : public engine::Behaviour {};
