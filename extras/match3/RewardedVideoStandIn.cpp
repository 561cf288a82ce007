/*
 * Starting a video keeps the caller's two callbacks and schedules VideoEnded by name after
 * m_seconds; VideoEnded then runs the one that m_watched selects at that moment.
 */
#include "extras/match3/RewardedVideoStandIn.h"

#include <utility>

#include "engine/log.h"

void RewardedVideoStandIn::describe(engine::Fields& f) {
    f.add("m_ready", &RewardedVideoStandIn::m_ready);
    f.add("m_watched", &RewardedVideoStandIn::m_watched);
    f.add("m_seconds", &RewardedVideoStandIn::m_seconds);
}

void RewardedVideoStandIn::describe_methods(engine::Methods& m) {
    m.add("VideoEnded", &RewardedVideoStandIn::VideoEnded);
}

std::string RewardedVideoStandIn::isAdvertAvailable() {
    return m_ready ? "StandIn" : "";
}

void RewardedVideoStandIn::PlayRewardedVideoAd(std::function<void()> AdComplete,
                                               std::function<void()> AdFail) {
    // Without a ready video neither callback is kept or called.
    if (!m_ready) return;
    ++m_played;
    engine::logf("RewardedVideoStandIn: a video plays for {} s", m_seconds);
    // A second request before the first ends takes its place, as a provider's handlers do.
    m_complete = std::move(AdComplete);
    m_fail = std::move(AdFail);
    invoke("VideoEnded", m_seconds);
}

void RewardedVideoStandIn::VideoEnded() {
    // The chosen callback is moved out and both members are cleared before it runs, so it may
    // request another video without losing the new callbacks.
    auto done = std::exchange(m_watched ? m_complete : m_fail, nullptr);
    m_complete = m_fail = nullptr;
    if (done) done();
}
