#pragma once
// unit_ex: the toy scenes' avatar. The keyboard's axes walk it over the ground at `m_speed` (the
// vertical axis along the world's z), facing where it walks, and its state machine's "Speed_f" says
// whether it walks (0.5) or stands (0). While its aim `m_lookat` has an x or y it faces that way and
// the weapons fire: it posts "start_fire" when aiming begins and "end_fire" when it ends, only the
// changes.

#include <memory>

#include "core/IMessage.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"

class unit_ex : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "unit_ex";
    static constexpr float k_walk_speed_param = 0.5f;
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    float m_speed = 3;
    engine::Vec3 m_move{0.0f};
    engine::Vec3 m_lookat{0.0f};
    bool m_fire = false;

    // Announces a change of the firing state on the bus.
    void fire(bool firing);
    // "end_fire" whatever the state, for a control to call.
    void end_fire_msg();

    void start() override;
    void on_destroy() override;
    void update() override;
    void message(const std::shared_ptr<s_message>& /*message*/) override {}
};
