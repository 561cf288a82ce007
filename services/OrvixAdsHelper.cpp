/*
 * Passes ad requests to the network's host class as static calls and routes the answers back to
 * stored handlers. Init checks its preconditions, sends "initialize" and starts a task that polls
 * until the network reports itself ready. ShowAd files its handlers in m_requests under a new
 * number, then sends the network this object's name and that number. ShowFinished, ShowSkipped and
 * ShowFailed, registered by name in describe_methods, bring the number back to HandleShowResult,
 * which removes the entry and runs its handlers.
 */
#include "services/OrvixAdsHelper.h"

#include <utility>

#include "engine/host/host.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "services/host_classes.h"

namespace {

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

engine::HostValue network(const char* method, engine::HostArgs args = {}) {
    return engine::host().call_static(host_classes::kAdsService, method, args);
}

bool network_initialised() {
    return network("isInitialized").as_bool();
}

// Callers may leave handlers out, and calling an empty std::function throws, so an empty one is
// passed over here.
void run(const std::function<void()>& fn) {
    if (fn) fn();
}

}  // namespace

void OrvixAdsHelper::describe(engine::Fields& f) {
    f.add("iosGameID", &OrvixAdsHelper::iosGameID);
    f.add("androidGameID", &OrvixAdsHelper::androidGameID);
    f.add("enableTestMode", &OrvixAdsHelper::enableTestMode);
    f.add("showInfoLogs", &OrvixAdsHelper::showInfoLogs);
    f.add("showDebugLogs", &OrvixAdsHelper::showDebugLogs);
    f.add("showWarningLogs", &OrvixAdsHelper::showWarningLogs);
    f.add("showErrorLogs", &OrvixAdsHelper::showErrorLogs);
}

void OrvixAdsHelper::describe_methods(engine::Methods& m) {
    m.add("ShowFinished", &OrvixAdsHelper::ShowFinished);
    m.add("ShowSkipped", &OrvixAdsHelper::ShowSkipped);
    m.add("ShowFailed", &OrvixAdsHelper::ShowFailed);
}

void OrvixAdsHelper::awake() {
    // A copy that does not get the instance stops here, so it never asks for an object to be kept
    // across scene loads.
    if (!claim_instance()) return;
    engine::dont_destroy_on_load(object().parent() ? *object().parent() : object());
}

void OrvixAdsHelper::on_destroy() {
    (void)release_instance();
}

void OrvixAdsHelper::Init() {
    engine::log("Running precheck for Orvix Ads initialization...");
    // Once the network reports itself initialised, a repeated Init sends nothing and starts no
    // second polling task.
    if (network_initialised()) {
        engine::log_warning("Orvix Ads is already initialized.");
        return;
    }
    if (androidGameID.empty()) {
        engine::log_error(
            "The game ID value is not set. A valid game ID is required to initialize Orvix Ads.");
        return;
    }
    // This only warns; initialisation goes on with test mode off.
    if (enableTestMode && !kDevelopmentBuild) {
        engine::log_warning(
            "Development Build must be enabled in Build Settings to enable test mode for Orvix Ads.");
    }
    // With NDEBUG defined this is false whatever enableTestMode holds, so a flag left on in the
    // scene gives "disabled" in the log and false in the call.
    const bool test_mode = kDevelopmentBuild && enableTestMode;
    engine::logf("Precheck done. Initializing Orvix Ads for game ID {} with test mode {}...", androidGameID,
                 test_mode ? "enabled" : "disabled");
    network("initialize", {androidGameID, test_mode});
    start_task(report_initialised(engine::time().time()));
}

// Looks again every 0.1 seconds, so the logged duration can run past the real moment by about one
// wait. The clock starts after the "initialize" call has returned.
engine::Task OrvixAdsHelper::report_initialised(double started) {
    while (!network_initialised()) co_await engine::wait_seconds(0.1f);
    engine::logf("Orvix Ads was initialized in {:.1f} seconds.", engine::time().time() - started);
}

bool OrvixAdsHelper::isVideoReady(const std::string& adID) const {
    return network("isReady", {adID}).as_bool();
}

void OrvixAdsHelper::ShowAd(const std::string& zoneID, std::function<void()> handleFinished,
                            std::function<void()> handleSkipped, std::function<void()> handleFailed,
                            std::function<void()> onContinue) {
    if (!isVideoReady(zoneID)) {
        engine::log_warningf("Unable to show ad. The ad placement zone {} is not ready.",
                             zoneID.empty() ? "default" : zoneID);
        return;
    }
    // Numbers start at 1 and rise by one per request. The entry is stored before "show" is sent,
    // so an answer that comes during that call already finds its handlers.
    const int request = ++m_last_request;
    m_requests[request] = {std::move(handleFinished), std::move(handleSkipped), std::move(handleFailed),
                           std::move(onContinue)};
    engine::log("Showing ad now...");
    network("show", {zoneID, object().name(), request});
}

void OrvixAdsHelper::showVideoAD(const std::string& adID) {
    // Asking first keeps an unready placement silent; ShowAd on its own would log a warning.
    if (isVideoReady(adID)) ShowAd(adID);
}

void OrvixAdsHelper::showFullAD() {
    if (isVideoReady("")) ShowAd("");
}

void OrvixAdsHelper::HandleShowResult(int request, ShowResult result) {
    const auto found = m_requests.find(request);
    if (found == m_requests.end()) {
        engine::log_warningf("Orvix Ads: a result for request {}, which has had its answer, is ignored",
                             request);
        return;
    }
    // The handlers are moved out and the entry erased before any of them runs, so a handler may
    // call ShowAd, which adds to the same map. If request 3 is answered twice, the second answer
    // finds no entry and ends at the warning above.
    const handlers h = std::move(found->second);
    m_requests.erase(found);
    switch (result) {
        case ShowResult::Failed:
            engine::log_error("The ad failed to be shown.");
            run(h.failed);
            break;
        case ShowResult::Skipped:
            engine::log_warning("The ad was skipped before reaching the end.");
            run(h.skipped);
            break;
        case ShowResult::Finished:
            engine::log("The ad was successfully shown.");
            run(h.finished);
            break;
    }
    // Runs after the handler of whichever result came, but not for a zone ShowAd turned away,
    // since no request was stored for it.
    run(h.on_continue);
}
