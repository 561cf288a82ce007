#pragma once
// InitTalkingData: starts the game-analytics SDK once per run with the build's application key and
// the name of its distribution channel, makes the device its account, reports the affection level
// when the app is paused and keeps the device id that the channel bridges and the ad library use as
// the player's id. Its object (with its parent) stays across scene changes; a second copy does
// nothing.

#include <string>

#include "core/scene_singleton.h"
#include "engine/host/host_value.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

class InitTalkingData : public engine::Behaviour,
                        public scene_singleton<InitTalkingData, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "InitTalkingData";
    static void describe(engine::Fields& f);

    // The class-wide values of the run: the analytics account, the order id of the next charge report
    // (cleared after it) and the device id.
    struct ids {
        engine::HostObjectPtr account;
        std::string orderId;
        std::string DeviceId;
    };
    [[nodiscard]] static ids& run_ids();

    std::string chnnel = "Taptap";  // the channel id given to the SDK

    // A virtual-currency reward of `die` diamonds; the reason is the milliseconds left of today.
    static void AddDie(int die);

    void awake() override;
    void start() override;
    void on_application_pause(bool paused) override;
    void on_destroy() override;

  private:
    bool m_tracking = false;  // this copy started tracking, so it ends it
};
