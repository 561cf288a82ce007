#pragma once
// HostPaymentPanel: the cashier the stand-in payment SDKs show (template "ui/host/payment_panel"): what
// is bought, its price and the order's number, with a pay and a cancel button. With the payment
// outcome "ask" it waits for the player; otherwise it answers by itself after its seconds, as the
// setting says (paid, cancelled or failed).

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "services/standins/standin_settings.h"

namespace engine {
class UILabel;
}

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
    };
    // Opens the cashier; null when another host screen shows. `done` runs once.
    static HostPaymentPanel* charge(const bill& what, std::function<void(answer)> done);

    engine::Ref<engine::UILabel> m_title;
    engine::Ref<engine::UILabel> m_amount;
    engine::Ref<engine::UILabel> m_order;
    engine::Ref<engine::UILabel> m_payee;
    engine::Ref<engine::UILabel> m_status;

    // The buttons.
    void pay();
    void cancel();
    void update() override;

  private:
    void end(answer how);

    standins::payment_outcome m_outcome = standins::payment_outcome::ask;
    float m_seconds = 0;
    float m_elapsed = 0;
    bool m_ended = false;
    std::function<void(answer)> m_done;
};
