#pragma once
// OrvixAdsHelper: the "Orvix" provider of rewarded videos, the engine's ad network reached through
// the host (host_classes::kAdsService). It initialises the network once per process with the game's
// ID, says whether a placement has a video ready, shows one and turns the network's result into the
// request's callbacks.
//
// Each ShowAd keeps its own handlers under a request number that the network's answer carries back
// ("ShowFinished", "ShowSkipped" or "ShowFailed" with the number), so an answer reaches the request it
// belongs to, and only once: a second request never takes over the first one's handlers.
//
// A singleton: the first copy is the provider, its parent object stays across scene changes.

#include <functional>
#include <map>
#include <string>

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/task.h"

class OrvixAdsHelper : public engine::Behaviour,
                       public scene_singleton<OrvixAdsHelper, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "OrvixAdsHelper";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // The placement of the game's rewarded videos.
    static constexpr const char* kPlacement = "rewardedVideo";

    enum class ShowResult { Failed, Skipped, Finished };

    std::string iosGameID;        // the iOS build's ID at the ad network; not read here
    std::string androidGameID;    // the ID the network is initialised with
    bool enableTestMode = false;  // test ads, in a development build only
    bool showInfoLogs = false, showDebugLogs = false, showWarningLogs = true,
         showErrorLogs = true;  // not consulted

    void Init();
    // An empty zone is the network's default placement. A zone that is not ready shows nothing and
    // calls no handler.
    void ShowAd(const std::string& zoneID = {}, std::function<void()> handleFinished = {},
                std::function<void()> handleSkipped = {}, std::function<void()> handleFailed = {},
                std::function<void()> onContinue = {});
    [[nodiscard]] bool isVideoReady(const std::string& adID = kPlacement) const;
    void showVideoAD(const std::string& adID = kPlacement);
    void showFullAD();

    // The network's answer to request `request`.
    void HandleShowResult(int request, ShowResult result);

    void awake() override;
    void on_destroy() override;

  private:
    struct handlers {
        std::function<void()> finished, skipped, failed, on_continue;
    };
    // The network's callbacks, by name.
    void ShowFinished(int request) { HandleShowResult(request, ShowResult::Finished); }
    void ShowSkipped(int request) { HandleShowResult(request, ShowResult::Skipped); }
    void ShowFailed(int request) { HandleShowResult(request, ShowResult::Failed); }
    engine::Task report_initialised(double started);

    std::map<int, handlers> m_requests;  // waiting for the network's answer
    int m_last_request = 0;
};
