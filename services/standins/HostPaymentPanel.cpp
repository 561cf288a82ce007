/*
 * Runs one bill from opening the cashier to a single answer for the caller. charge fills a freshly
 * opened screen and stores the callback; after that either the buttons or the timer in update move
 * m_step from asking to ended, passing through collecting and paid when the bill has a collect
 * request. Each way out goes through end, which gives the answer and closes the screen.
 */
#include "services/standins/HostPaymentPanel.h"

#include <utility>

#include "core/game_data.h"
#include "core/text_format.h"
#include "engine/net/http.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "services/standins/host_screen.h"

namespace {
// The labels are optional: a reference that is not set is skipped.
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
    f.add("m_pay_button", &HostPaymentPanel::m_pay_button);
    f.add("m_done_button", &HostPaymentPanel::m_done_button);
}

void HostPaymentPanel::describe_methods(engine::Methods& m) {
    m.add("pay", &HostPaymentPanel::pay);
    m.add("done", &HostPaymentPanel::done);
    m.add("cancel", &HostPaymentPanel::cancel);
}

// When the screen opens without this component it is closed again, so that it does not block the
// next one. On null, `done` has not run and never will, so the caller must deal with that itself.
// Of an order number of 20 characters the label shows the last 12; one of 12 or fewer is shown
// whole.
HostPaymentPanel* HostPaymentPanel::charge(const bill& what, std::function<void(answer)> done) {
    engine::SceneObject* screen = standins::open_host_screen("payment_panel");
    HostPaymentPanel* panel = screen ? screen->get_component<HostPaymentPanel>() : nullptr;
    if (!panel) {
        if (screen) standins::close_host_screen(*screen);
        return nullptr;
    }
    const standins::settings& s = standins::current_settings();
    // Outcome and seconds are copied, so a bill already open keeps them when the settings change.
    panel->m_outcome = s.payment;
    panel->m_seconds = s.payment_seconds;
    panel->m_done = std::move(done);
    panel->m_collect = what.collect;
    show(panel->m_title, what.title);
    show(panel->m_amount, "¥" + what.amount);
    // The number's tail is what a person compares; the whole of it would not fit.
    show(panel->m_order,
         fill_places(language_text("pay_order_number"),
                     {what.order.size() > 12 ? what.order.substr(what.order.size() - 12) : what.order}));
    show(panel->m_payee, what.payee);
    show(panel->m_status, s.payment == standins::payment_outcome::ask ? "" : language_text("pay_paying"));
    return panel;
}

void HostPaymentPanel::update() {
    // The timer stands still while the request runs, so a slow service cannot trigger an answer
    // meanwhile.
    if (m_outcome == standins::payment_outcome::ask || m_step == step::collecting || m_step == step::ended)
        return;
    m_elapsed += engine::time().unscaled_delta();
    if (m_elapsed < m_seconds) return;
    switch (m_outcome) {
        case standins::payment_outcome::complete:
            // With 2 seconds set, a bill without collect is paid at 2 seconds; one with collect
            // starts collecting then, and is handed back 2 seconds after the money is taken.
            if (m_step == step::paid) {
                done();
            } else {
                pay();
            }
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
    if (m_step == step::asking && !m_collect) {
        end(answer::paid);
    } else if (m_step == step::asking) {
        // Leaving asking before the request is made keeps a second tap on pay from collecting
        // twice, and makes cancel do nothing until the service has answered.
        m_step = step::collecting;
        show(m_status, language_text("pay_paying"));
        (void)start_task(collecting(m_collect()));
    }
}

// Polls the request every 0.05 seconds; the coroutine's own shared pointer keeps it alive
// meanwhile. A null request counts as failed, just like one that ends with an error text.
engine::Task HostPaymentPanel::collecting(std::shared_ptr<engine::HttpRequest> request) {
    if (request) {
        while (!request->is_done()) co_await engine::wait_seconds(0.05f);
    }
    if (!request || !request->error().empty()) {
        end(answer::failed);
        co_return;
    }
    m_step = step::paid;
    // The wait before handing back starts from zero again.
    m_elapsed = 0;
    show(m_status, language_text("pay_paid"));
    if (m_pay_button) m_pay_button->set_active(false);
    if (m_done_button) m_done_button->set_active(true);
}

void HostPaymentPanel::done() {
    if (m_step == step::paid) end(answer::paid);
}

void HostPaymentPanel::cancel() {
    // Once paid, closing the cashier hands the payment back all the same.
    if (m_step == step::asking) end(answer::cancelled);
    if (m_step == step::paid) done();
}

// The step changes first and the callback is moved out before it is called, so a button call made
// from inside the callback finds the bill ended and cannot answer twice. The screen is still open
// while the callback runs.
void HostPaymentPanel::end(answer how) {
    m_step = step::ended;
    if (auto done = std::exchange(m_done, nullptr)) done(how);
    standins::close_host_screen(object());
}
