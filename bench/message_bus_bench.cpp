// Bus cost: one bus step delivering 100 due messages to 40 handlers, per delivery (one message offered
// to one handler), against a plain loop of the same virtual calls over the same handlers and messages,
// measured in alternating batches of one run. "ratio" is the bus's time over the loop's (goal: <= 1.5).

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include "bench/compare.h"

#include "core/cmessage_center.h"
#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr int kHandlers = 40;
constexpr int kMessages = 100;

// Like the game's handlers: compares the key with the few keys it knows. The game has many handler
// classes in other files; several classes here keep the compiler from guessing the target of the
// plain loop's calls and inlining it.
template <int>
struct KeyedHandler : engine::Component, IMessage {
    std::array<std::string, 3> keys;
    long hits = 0;
    void message(const std::shared_ptr<s_message>& m) override {
        if (m->m_type == keys[0])
            ++hits;
        else if (m->m_type == keys[1])
            hits += 2;
        else if (m->m_type == keys[2])
            hits += 3;
    }
};

void BM_BusStepAgainstVirtualCalls(benchmark::State& state) {
    engine::set_log_to_stderr(false);
    engine::reset_run();
    auto& root = engine::create_object("bus");
    auto& bus = root.add_component<cmessage_center>();
    std::vector<IMessage*> handlers;
    auto add = [&]<class H>(H& h, int i) {
        h.keys = {fmt::format("key_{}", i), fmt::format("key_{}_shown", i), fmt::format("page_{}", i % 7)};
        bus.add_handle(&h);
        handlers.push_back(&h);
    };
    for (int i = 0; i < kHandlers; ++i) {
        auto& child = root.create_child(fmt::format("handler_{}", i));
        switch (i % 4) {
            case 0:
                add(child.add_component<KeyedHandler<0>>(), i);
                break;
            case 1:
                add(child.add_component<KeyedHandler<1>>(), i);
                break;
            case 2:
                add(child.add_component<KeyedHandler<2>>(), i);
                break;
            default:
                add(child.add_component<KeyedHandler<3>>(), i);
                break;
        }
    }
    std::vector<std::shared_ptr<s_message>> messages;
    for (int i = 0; i < kMessages; ++i)
        messages.push_back(std::make_shared<s_message>(fmt::format("key_{}", i % 60)));

    using Clock = std::chrono::steady_clock;
    Clock::duration bus_time{}, loop_time{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const auto& m : messages) bus.add_message(m);
        bus.handle_message();
        const auto t1 = Clock::now();
        for (const auto& m : messages) {
            for (IMessage* h : handlers) h->message(m);
        }
        const auto t2 = Clock::now();
        bus_time += t1 - t0;
        loop_time += t2 - t1;
    }
    const double deliveries = static_cast<double>(state.iterations()) * kMessages * kHandlers;
    const double bus_ns = std::chrono::duration<double, std::nano>(bus_time).count() / deliveries;
    const double loop_ns = std::chrono::duration<double, std::nano>(loop_time).count() / deliveries;
    bench::report_against(state, "bus_ns", bus_ns, "loop_ns", loop_ns);
    engine::reset_run();
    engine::set_log_to_stderr(true);
}
BENCHMARK(BM_BusStepAgainstVirtualCalls);

}  // namespace
