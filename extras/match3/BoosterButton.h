#pragma once
// BoosterButton: one of the in-game bar's four boosters, with the number owned (the kit's preference
// "num_boosters_{type}"). Pressed with boosters left it arms the booster on the board; with none it
// opens the booster shop.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "extras/match3/board/resolver.h"

namespace engine {
class UILabel;
}

class BoosterButton : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "BoosterButton";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    int boosterType = 0;  // the Booster number
    engine::Ref<engine::UILabel> countText;
    engine::Ref<engine::SceneObject> armed;  // shown while the booster waits for a tile

    [[nodiscard]] match3::Booster booster() const { return match3::Booster(boosterType); }
    [[nodiscard]] int count() const;
    void add(int amount);
    void show_count();
    void show_armed(bool on);

    void OnClick();

    void awake() override;
};
