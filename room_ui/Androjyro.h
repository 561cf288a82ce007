#pragma once
// Androjyro: a view turned by the device's gyroscope. It recentres by itself about a second after it
// starts, and on its button: the view then faces the heading it had, while pitch and roll still act.

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"

class Androjyro : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "Androjyro";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Quat gyroDefault{1, 0, 0, 0};  // the converted device attitude
    engine::Quat gyroInverse{1, 0, 0, 0};  // the recentre correction
    float m_time = 1;                      // seconds until the automatic recentre

    void OnClick();

    void start() override;
    void update() override;
};
