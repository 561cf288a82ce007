#pragma once
// HostPaymentPanel: the cashier the stand-in payment SDKs show (template "ui/host/payment_panel"): what
// is bought, its price and the order's number, with a pay and a cancel button. With the payment
// outcome "ask" it waits for the player; otherwise it answers by itself after its seconds, as the
// setting says (paid, cancelled or failed).
//
// A bill that is collected at a payment service (`collect`) is paid in two steps, as a real cashier
// does it: "pay" takes the money there, then the cashier shows that it is paid and hands back to the
// game only when the player taps "done" (or, answering by itself, after its seconds again). Money taken
// there stays taken whatever the game does meanwhile; if the service refuses, the bill fails.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "services/standins/standin_settings.h"

namespace engine {
class HttpRequest;
class UILabel;
}  // namespace engine

class HostPaymentPanel : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "HostPaymentPanel";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    enum class answer { paid, cancelled, failed };
    struct bill {
        std::string title;   // what is bought
        std::string amount;  // yuan, as text
        std::string order;   // the order's number
        std::string payee;   // who is paid
        // The request that takes the money at the payment service (taken when it succeeds); none:
        // paying is one step.
        std::function<std::shared_ptr<engine::HttpRequest>()> collect;
    };
    // Opens the cashier; null when another host screen shows. `done` runs once.
    static HostPaymentPanel* charge(const bill& what, std::function<void(answer)> done);

    engine::Ref<engine::UILabel> m_title;
    engine::Ref<engine::UILabel> m_amount;
    engine::Ref<engine::UILabel> m_order;
    engine::Ref<engine::UILabel> m_payee;
    engine::Ref<engine::UILabel> m_status;

    engine::Ref<engine::SceneObject> m_pay_button;
    engine::Ref<engine::SceneObject> m_done_button;  // "done", shown in the pay button's place once paid

    // The buttons: "pay" pays; "done" hands a payment taken at the service back to the game; "cancel"
    // gives up before paying (and, once paid, hands back like "done").
    void pay();
    void done();
    void cancel();
    void update() override;
    enum class step { asking, collecting, paid, ended };
    // The money is taken and the cashier waits to hand back.
    [[nodiscard]] bool is_paid() const { return m_step == step::paid; }

  private:
    void end(answer how);
    engine::Task collecting(std::shared_ptr<engine::HttpRequest> request);

    standins::payment_outcome m_outcome = standins::payment_outcome::ask;
    float m_seconds = 0;
    float m_elapsed = 0;
    step m_step = step::asking;
    std::function<std::shared_ptr<engine::HttpRequest>()> m_collect;
    std::function<void(answer)> m_done;
};
