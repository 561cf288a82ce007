#pragma once
// The fixture of the payment tests: the ads fixture's run (bus, stand-ins, components) with the
// order book's credit in the scene, the dev server's signing endpoint on a free port with the key the
// game's settings trust, and the cashier answering by itself as each test sets it.

#include <chrono>
#include <thread>

#include "devserver/dev_server.h"
#include "engine/host/host.h"
#include "services/ads_test.h"
#include "services/order_signature.h"
#include "services/standins/HostPaymentPanel.h"
#include "shop/RechargeCredit.h"

namespace payment_test {

// The server's key: making one takes a while, so the tests share it.
inline const order_signer& server_key() {
    static const order_signer key = *order_signer::generate();
    return key;
}

class PaymentTest : public ads_test::AdsTest {
  protected:
    PaymentTest() {
        setenv("no_proxy", "127.0.0.1", 1);
        server.set_signing_key(server_key());
        EXPECT_TRUE(server.bind(0));
        server.start();
        game_data& data = game_data::_instance();
        const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
        data.m_sign_url = base + "/sign";
        data.m_order_url = base + "/order";
        data.m_pay_url = base + "/pay";
        data.m_sign_public_key = server_key().public_key();
        make_object("shop").add_component<RechargeCredit>();
        standins::current_settings().payment = standins::payment_outcome::complete;
        standins::current_settings().payment_seconds = 0.1f;
        player().set_dia(100);
        step();
    }

    // Frames, with real time for the server's thread, until `done` holds (at most about 5 s).
    template <class Done>
    bool run_until(Done done) {
        for (int i = 0; i < 2000; ++i) {
            if (done()) return true;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // The host calls made of a class's method so far.
    static int host_calls(const char* method) {
        int n = 0;
        for (const auto& c : engine::host().calls()) n += c.method == method;
        return n;
    }
    // The player pays at the cashier that shows and, once it says paid, taps "done".
    bool pay_at_cashier() {
        auto* cashier = engine::find_object("host_screen/payment_panel");
        if (!cashier) return false;
        auto* panel = cashier->get_component<HostPaymentPanel>();
        panel->pay();
        if (!run_until([&] { return panel->is_paid(); })) return false;
        panel->done();
        return true;
    }
    int count_prompts(const std::string& key) {
        const auto shown = prompts();
        return static_cast<int>(std::count(shown.begin(), shown.end(), text(key)));
    }

    devserver::DevServer server;
};

}  // namespace payment_test
