#include "services/standins/ads_standin.h"

#include <string>

#include "engine/host/host.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/run_local.h"
#include "services/host_classes.h"
#include "services/standins/HostVideoPanel.h"
#include "services/standins/host_screen.h"
#include "services/standins/standin_settings.h"

namespace standins {

namespace {

constexpr double kInitialisingSeconds = 0.5;

// Both fields are needed: ready_at starts at 0, so without the flag the network would count as
// initialised before anyone asked for it.
struct network_state {
    bool initialising = false;
    double ready_at = 0;
};

// Kept per run, so a new run starts with a network that is not initialised.
network_state& network() {
    static engine::RunLocal<network_state> s;
    return s.get();
}

// With initialize called at 10.0 seconds this turns true at 10.5. Calling initialize again moves
// ready_at and makes it false for another half second.
bool initialised() {
    return network().initialising && engine::time().unscaled_time() >= network().ready_at;
}

// The failed outcome still counts as playable here: the game is told that a video is ready and
// learns of the failure only when it shows it.
bool video_can_play() {
    return current_settings().ads != ad_outcome::not_ready && !host_screen_showing();
}

enum class video_end { watched, skipped, failed };

// Plays a video as the settings say and tells `ended` how it ended; failed at once when it cannot be
// shown.
void play_video(std::function<void(video_end)> ended) {
    // `ended` is copied into the panel's callback because it is needed again below when play
    // returns null. The two uses exclude each other, so it is called once: later by the panel, or
    // right here before play_video returns.
    const settings& s = current_settings();
    const bool shows =
        s.ads != ad_outcome::failed && s.ads != ad_outcome::not_ready &&
        HostVideoPanel::play(s.ad_seconds, s.ads == ad_outcome::skipped, [ended](HostVideoPanel::ending how) {
            ended(how == HostVideoPanel::ending::finished ? video_end::watched : video_end::skipped);
        });
    if (!shows) ended(video_end::failed);
}

// A missing argument reads as empty text, so a short call does not index past the end.
std::string text_at(const engine::HostArgs& a, std::size_t i) {
    return i < a.size() ? a[i].as_string() : "";
}

}  // namespace

void register_ads_standins() {
    using engine::HostArgs;
    using engine::HostValue;
    engine::host()
        .register_class(host_classes::kAdsService)
        .on_static("initialize",
                   [](const HostArgs&) {
                       network() = {true, engine::time().unscaled_time() + kInitialisingSeconds};
                       return HostValue();
                   })
        .on_static("isInitialized", [](const HostArgs&) { return HostValue(initialised()); })
        .on_static("isReady", [](const HostArgs&) { return HostValue(initialised() && video_can_play()); })
        .on_static("show", [](const HostArgs& a) {
            // The first argument is not read, so the answer is the same for every placement. The
            // request number goes back unchanged with each answer, which lets the receiver match
            // it to its call.
            const std::string receiver = text_at(a, 1);
            const int request = a.size() > 2 ? a[2].as_int() : 0;
            if (!initialised()) {
                engine::host().send_callback(receiver, "ShowFailed", request);
                return HostValue();
            }
            play_video([receiver, request](video_end how) {
                const char* method = how == video_end::watched   ? "ShowFinished"
                                     : how == video_end::skipped ? "ShowSkipped"
                                                                 : "ShowFailed";
                engine::host().send_callback(receiver, method, request);
            });
            return HostValue();
        });

    engine::host()
        .register_class(host_classes::kAdLibrary)
        .on_static("OnInit", [](const HostArgs&) { return HostValue(); })
        .on_static("LoadAd",
                   [](const HostArgs&) {
                       // A library with nothing to load stays quiet until it is asked again.
                       if (current_settings().ads != ad_outcome::not_ready) {
                           engine::host().send_callback(host_classes::kSupportAdsObject, "CanPlay");
                       }
                       return HostValue();
                   })
        .on_static("PlayAd", [](const HostArgs&) {
            play_video([](video_end how) {
                // The reward message goes out before the completion message. This library has no
                // separate answer for a skipped video, so skipped and failed both arrive as
                // OnPlayFail.
                if (how == video_end::watched) {
                    engine::host().send_callback(host_classes::kSupportAdsObject, "OnRewardVerify", "reward");
                    engine::host().send_callback(host_classes::kSupportAdsObject, "OnAdPlayComplete");
                } else {
                    engine::host().send_callback(host_classes::kSupportAdsObject, "OnPlayFail");
                }
            });
            return HostValue();
        });
}

}  // namespace standins
