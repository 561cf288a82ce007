#pragma once
// JumpToNextNodeScript: the skip dialog, which offers to end the heroine's running slot at once for
// diamonds. It counts down the time the slot still runs, on the schedule's clock, and prices it in
// three bands that grow with it (price_of). Its "ok" takes the price of that moment and ends the
// slot (ManagerCtrl::JumpToNextNode) in one save point; nothing is taken when there is nothing left
// to skip, outside normal play, or without the diamonds (which offers the top-up instead).
//
// A scene singleton (the first stays), opened from the itinerary. Main thread only.

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

class JumpToNextNodeScript : public engine::Behaviour,
                             public scene_singleton<JumpToNextNodeScript, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "JumpToNextNodeScript";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_gui;                     // the dialog
    engine::Ref<engine::UILabel> m_hade_1;                      // title
    engine::Ref<engine::UILabel> m_time_1, m_time_2, m_time_3;  // hours, minutes, seconds left
    engine::Ref<engine::UILabel> m_des;                         // the price
    engine::Ref<engine::UILabel> m_des2;                        // the question under it
    int depleteDia = 0;                                         // the price of the last count
    int remaining = 0;                                          // seconds of the slot left at the last count

    // The diamonds that skipping `seconds` of a slot costs: 0.15 a game second's third up to half an
    // hour, 0.12 up to an hour and a half, 0.07 beyond, rounded up. Nothing is left: nothing to pay.
    [[nodiscard]] static int price_of(int seconds);

    void awake() override { (void)claim_instance(); }
    void on_destroy() override { (void)release_instance(); }

    // Counts and shows the dialog; with nothing left to skip it says so instead.
    void openDialog();
    // The time left, the price and a fresh countdown.
    void CalculationTime();
    // "ok" pays and skips; any button closes the dialog.
    void click(engine::SceneObject* pressed);

  private:
    engine::Task UpdateJumpNodeShowTime(int seconds);
    void show_left(int seconds);
    // Skips and pays in one save point; false, with nothing paid, when it cannot.
    bool pay_and_skip();
};
