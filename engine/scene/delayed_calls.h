#pragma once
// DelayedCalls: invoke / invoke_repeating of named methods after scaled seconds. Part of the Engine.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class Time;

class DelayedCalls {
  public:
    explicit DelayedCalls(const Time& time) : m_time(time) {}

    // rate <= 0: once.
    void add(Component& target, std::string_view method, float delay, float rate);
    void cancel(const Component& target);
    void cancel(const Component& target, std::string_view method);
    [[nodiscard]] bool is_pending(const Component& target) const;
    [[nodiscard]] bool is_pending(const Component& target, std::string_view method) const;

    struct Call {
        Ref<Component> target;
        std::string method;
        double due = 0.0;
        double rate = 0.0;
        std::uint64_t seq = 0;
        bool cancelled = false;
    };
    struct Due {
        double overdue;
        std::uint64_t seq;
        Call* call;
    };
    void collect_due(std::vector<Due>& out);
    // Runs one collected call (if not cancelled meanwhile) and schedules its next repeat.
    void run(Call& call);
    // Drops finished, cancelled and orphaned calls; call outside passes.
    void sweep();
    void clear() { m_calls.clear(); }

  private:
    const Time& m_time;
    std::vector<std::unique_ptr<Call>> m_calls;
};

}  // namespace engine
