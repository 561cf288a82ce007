#pragma once
// LableBlinking: the clock on the room screen's time label. Its colon blinks, shown for half a second
// and gone for half a second (two repeating calls a second apart, the first from 0.5 s), and its hands
// show the time the screen gives it: the hour hand jumps once an hour.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
}

class LableBlinking : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "LableBlinking";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::Transform> m_hour;
    engine::Ref<engine::Transform> m_minute;

    // The hands at -(hours mod 12) x 30 and -(minutes mod 60) x 6 degrees about the screen's axis.
    void show_time(int hours, int minutes);
    void HideColon();
    void ShowColon();

    void start() override;
};
