#pragma once
// Window tests that buy diamonds at the stand-in cashier: a local server of the test's own signs the
// orders and takes the payments (on its thread, in real time), and the walk from a recharge card's
// click to the cashier, its "pay" and its "done" once it says paid.

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/window_tests/game_window_test.h"
#include "core/game_data.h"
#include "devserver/dev_server.h"
#include "services/order_signature.h"
#include "services/standins/HostPaymentPanel.h"

class CashierWindowTest : public GameWindowTest {
  protected:
    // Starts the server on a free port and points the game's signing and payment addresses at it.
    [[nodiscard]] bool serve_payments() {
        const auto key = order_signer::generate();
        if (!key) return false;
        m_server = std::make_unique<devserver::DevServer>();
        m_server->set_signing_key(*key);
        if (!m_server->bind(0)) return false;
        m_server->start();
        setenv("no_proxy", "127.0.0.1", 1);
        game_data& data = game_data::_instance();
        const std::string host = "http://127.0.0.1:" + std::to_string(m_server->port());
        data.m_sign_url = host + "/sign";
        data.m_pay_url = host + "/pay";
        data.m_sign_public_key = key->public_key();
        return true;
    }
    // Clicks the recharge card at `card` and waits for the cashier its signed order opens.
    [[nodiscard]] bool reach_cashier(const std::string& card) {
        play("click " + card + "\n", 2);
        return wait_until([] { return engine::find_object("host_screen/payment_panel") != nullptr; });
    }
    // Pays at the open cashier and, once it says paid, hands back with its "done".
    [[nodiscard]] bool pay_at_cashier() {
        play("click host_screen/payment_panel/sheet/pay\n", 2);
        engine::SceneObject* panel = engine::find_object("host_screen/payment_panel");
        auto* cashier = panel ? panel->get_component<HostPaymentPanel>() : nullptr;
        if (!cashier || !wait_until([cashier] { return cashier->is_paid(); })) return false;
        play("click host_screen/payment_panel/sheet/done\nwait 1\n", 60);
        return true;
    }

  private:
    // Frames until `done`, letting the server's thread answer between them; false after 500.
    template <class Done>
    bool wait_until(Done done) {
        for (int i = 0; i < 500; ++i) {
            if (done()) return true;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    std::unique_ptr<devserver::DevServer> m_server;
};
