#pragma once
// The fixture of the hub's tests and of the modules that work with it: a fresh run per case with the
// bus, a listener that keeps every delivered message, and helpers to make the hub. Core is wired as
// in the game (register_core_components), so the bus holds while the hub loads.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/cmessage_center.h"
#include "core/core_components.h"
#include "core/sys.h"
#include "engine/testing/engine_test.h"

namespace test_hub {

// Keeps every message the bus delivers.
struct Heard : engine::Behaviour, IMessage {
    std::vector<std::shared_ptr<s_message>> messages;
    void start() override { cmessage_center::join(this); }
    void on_destroy() override { cmessage_center::leave(this); }
    void message(const std::shared_ptr<s_message>& m) override { messages.push_back(m); }
};

class HubTest : public engine::testing::EngineTest {
  protected:
    HubTest() {
        register_core_components();
        start_bus();
    }

    // The bus and the listener of a (new) run.
    void start_bus() {
        make_object("bus").add_component<cmessage_center>();
        m_heard = &make_object("heard").add_component<Heard>();
    }
    // A hub on its own object, started.
    sys& make_hub(const std::string& name = "sys") {
        sys& hub = make_object(name).add_component<sys>();
        step();
        return hub;
    }
    // What the bus delivered since the last call (one frame runs first).
    std::vector<std::shared_ptr<s_message>> delivered() {
        step();
        return std::exchange(m_heard->messages, {});
    }

    Heard* m_heard = nullptr;
};

}  // namespace test_hub
