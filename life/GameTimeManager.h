#pragma once
// GameTimeManager: drives the heroine's virtual clock (GameVirtualTime) in the room. When made it
// measures the seconds since the game was last paused ("LastGmaeTime"); when enabled, on resume and
// then every 10 s of game time it posts "Update_game_time" with strings [virtual time] and longs
// [seconds since its previous post], which the heroine's own behaviour acts on. A device clock set
// back between two posts counts as no time (logged), and the count goes on from the new time.
// A scene singleton: a second one stays unregistered and does nothing. Main thread only.

#include <cstdint>
#include <string>

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "life/GameVirtualTime.h"
#include "life/TimeCalculate.h"

class GameTimeManager : public engine::Behaviour,
                        public scene_singleton<GameTimeManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "GameTimeManager";
    static constexpr float kPeriod = 10;

    GameVirtualTime m_gameVirtualTime;
    TimeCalculate m_timeCalculate;
    std::uint64_t timeCalculate = 0;        // seconds since the last pause, measured once at creation
    std::string virtuaTime;                 // the virtual time of the last post
    std::uint64_t UpdateCalculateTime = 0;  // timer::now() in whole seconds at the last post
    float countdown = kPeriod;

    void awake() override;
    void on_enable() override;
    void update() override;
    void on_destroy() override;
    void on_application_pause(bool paused) override;

    void Init();
    // Posts "Update_game_time" with the virtual time as it stands.
    void UpdateGameTime();
    // Posts "Start_game_timeCalculate" with [seconds since the last pause, virtual time].
    void StartGameTimeCalculate();

  private:
    void post_update();
};
