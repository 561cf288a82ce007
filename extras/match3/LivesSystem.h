#pragma once
// LivesSystem: the kit's lives, on the manager's object. A lost level takes one; a life comes back
// every "timeToNextLife" seconds of the device clock until there are "maxLives" again, also while
// the game was closed. Kept in the kit's preferences: "num_lives" and "next_life_time" (the
// millisecond stamp of timer::now at which the next life is due; absent while the lives are full).

#include "engine/scene/component.h"
#include "engine/ui/binding.h"

class LivesSystem : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "LivesSystem";

    [[nodiscard]] int lives() const;
    [[nodiscard]] int max_lives() const;
    // Seconds until the next life comes back; 0 while the lives are full.
    [[nodiscard]] int seconds_to_next_life() const;

    void RemoveLife();
    // Back to the maximum (the refill the player pays for).
    void RefillLives();

    // Told the new number whenever it changes.
    engine::UICallbacks<int> onLivesUpdated;

    void start() override;
    void update() override;

  private:
    void set_lives(int lives);
    void regain();
};
