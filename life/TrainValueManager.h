#pragma once
// TrainValueManager: the heroine's need values in the room. For now it keeps the moment the game was
// last paused ("LastGmaeTime", through the player record), from which the virtual clock measures the
// time away at the next start. A scene singleton (the first stays). Main thread only.

#include "core/scene_singleton.h"
#include "engine/scene/component.h"

class TrainValueManager : public engine::Behaviour,
                          public scene_singleton<TrainValueManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "TrainValueManager";

    void awake() override { (void)claim_instance(); }
    void on_destroy() override { (void)release_instance(); }
    void on_application_pause(bool paused) override;
};
