#pragma once
// shooting_range: the player's controls of the toy range. Holding the left mouse button over the
// ground aims the avatar there, holding space aims it at the nearest target still standing; either
// way its weapons fire while it aims. Number keys (or the weapon buttons) choose the weapon it holds,
// 0 all at once; C throws a chip and X clears them ("chip_py", "remove_chip_py" on the bus).

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}
class unit_ex;

class shooting_range : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "shooting_range";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_avatar;
    std::vector<engine::Ref<engine::SceneObject>> m_weapons;
    std::vector<engine::Ref<engine::SceneObject>> m_targets;
    // The weapon buttons by number (0 all, then 1..): the chosen one shows lit, the others dimmed.
    std::vector<engine::Ref<engine::SceneObject>> m_weapon_buttons;
    std::vector<std::string> m_chip_values{"1k"};
    int m_weapon = 1;  // 1-based; 0 all of them

    void choose_weapon(int which);
    void throw_chip();
    void clear_chips();
    // One line of what the range holds: the avatar's place and aim, the weapon, each target's
    // falls and whether it stands, the chips.
    [[nodiscard]] std::string describe_state() const;

    void start() override;
    void update() override;

  private:
    [[nodiscard]] unit_ex* avatar() const;
    [[nodiscard]] bool aim_at_pointer(engine::Vec3& aim) const;
    [[nodiscard]] bool aim_at_nearest(engine::Vec3& aim) const;
    void apply_weapon();

    int m_pending_weapon = -1;
    int m_settle_frames = 0;
    std::size_t m_next_chip = 0;
};

// "dump range": the line of describe_state, for headless runs.
void register_range_script_commands();
