#include "services/standins/HostPaymentPanel.h"

#include <utility>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "services/standins/host_screen.h"

namespace {
void show(engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->set_text(text);
}
}  // namespace

void HostPaymentPanel::describe(engine::Fields& f) {
    f.add("m_title", &HostPaymentPanel::m_title);
    f.add("m_amount", &HostPaymentPanel::m_amount);
    f.add("m_order", &HostPaymentPanel::m_order);
    f.add("m_payee", &HostPaymentPanel::m_payee);
    f.add("m_status", &HostPaymentPanel::m_status);
}

void HostPaymentPanel::describe_methods(engine::Methods& m) {
    m.add("pay", &HostPaymentPanel::pay);
    m.add("cancel", &HostPaymentPanel::cancel);
}

HostPaymentPanel* HostPaymentPanel::charge(const bill& what, std::function<void(answer)> done) {
    engine::SceneObject* screen = standins::open_host_screen("payment_panel");
    HostPaymentPanel* panel = screen ? screen->get_component<HostPaymentPanel>() : nullptr;
    if (!panel) {
        if (screen) standins::close_host_screen(*screen);
        return nullptr;
    }
    const standins::settings& s = standins::current_settings();
    panel->m_outcome = s.payment;
    panel->m_seconds = s.payment_seconds;
    panel->m_done = std::move(done);
    show(panel->m_title, what.title);
    show(panel->m_amount, "¥" + what.amount);
    // The number's tail is what a person compares; the whole of it would not fit.
    show(panel->m_order,
         "订单号 …" + (what.order.size() > 12 ? what.order.substr(what.order.size() - 12) : what.order));
    show(panel->m_payee, what.payee);
    show(panel->m_status, s.payment == standins::payment_outcome::ask ? "" : "正在付款…");
    return panel;
}

void HostPaymentPanel::update() {
    if (m_ended || m_outcome == standins::payment_outcome::ask) return;
    m_elapsed += engine::time().unscaled_delta();
    if (m_elapsed < m_seconds) return;
    switch (m_outcome) {
        case standins::payment_outcome::complete:
            end(answer::paid);
            break;
        case standins::payment_outcome::cancel:
            end(answer::cancelled);
            break;
        default:
            end(answer::failed);
            break;
    }
}

void HostPaymentPanel::pay() {
    if (!m_ended) end(answer::paid);
}

void HostPaymentPanel::cancel() {
    if (!m_ended) end(answer::cancelled);
}

void HostPaymentPanel::end(answer how) {
    m_ended = true;
    if (auto done = std::exchange(m_done, nullptr)) done(how);
    standins::close_host_screen(object());
}
