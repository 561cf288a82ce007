/*
 * Queues calls of named methods and runs them once their scaled time has come. Engine::run_due
 * takes the due ones with collect_due, sorts them in with the due tasks and hands each back to
 * run. Cancelling only sets a flag; sweep erases at the end of the frame, because Due entries hold
 * raw pointers to the calls.
 */
#include "engine/scene/delayed_calls.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/task_scheduler.h"
#include "engine/scene/time.h"

namespace engine {

namespace {
bool targets(const DelayedCalls::Call& c, const Component& target) {
    return !c.cancelled && c.target.handle() == target.handle();
}
}  // namespace

void DelayedCalls::add(Component& target, std::string_view method, float delay, float rate) {
    if (!target.type().methods.find(method)) {
        log_errorf("invoke: {} has no method \"{}\" that can be called by name", target.type_name(), method);
        return;
    }
    auto call = std::make_unique<Call>();
    call->target = Ref<Component>(&target);
    call->method = std::string(method);
    // A negative delay counts as zero. A zero-delay call added during update still runs in that
    // frame; one added from inside a due call waits for the next frame's collection.
    call->due = m_time.time() + std::max(0.0f, delay);
    call->rate = rate;
    call->seq = detail::next_wait_sequence();
    m_calls.push_back(std::move(call));
}

void DelayedCalls::cancel(const Component& target) {
    for (auto& c : m_calls) {
        if (targets(*c, target)) c->cancelled = true;
    }
}

void DelayedCalls::cancel(const Component& target, std::string_view method) {
    for (auto& c : m_calls) {
        if (targets(*c, target) && c->method == method) c->cancelled = true;
    }
}

bool DelayedCalls::is_pending(const Component& target) const {
    return std::any_of(m_calls.begin(), m_calls.end(), [&](const auto& c) { return targets(*c, target); });
}

bool DelayedCalls::is_pending(const Component& target, std::string_view method) const {
    return std::any_of(m_calls.begin(), m_calls.end(),
                       [&](const auto& c) { return targets(*c, target) && c->method == method; });
}

void DelayedCalls::collect_due(std::vector<Due>& out) {
    const double now = m_time.time();
    constexpr double kTolerance = 1e-6;  // float frame times fall a hair short of round sums
    for (auto& c : m_calls) {
        // At time 0.2999995 a call due at 0.3 is taken, since 0.3000005 passes the test; its
        // overdue value is then slightly negative.
        if (!c->cancelled && c->target && now + kTolerance >= c->due)
            out.push_back({now - c->due, c->seq, c.get()});
    }
}

void DelayedCalls::run(Call& call) {
    Component* target = call.target.get();
    if (call.cancelled || !target) return;
    if (call.rate > 0.0) {
        // Counts from the old due time, not from now, so lateness does not add up: due 1.0 with
        // rate 0.5, run at 1.013, is next due at 1.5.
        call.due += call.rate;
        call.seq = detail::next_wait_sequence();
    } else {
        call.cancelled = true;  // a one-shot is spent before it runs, so is_invoking reads false inside it
    }
    target->call(call.method);
}

void DelayedCalls::sweep() {
    std::erase_if(m_calls, [](const auto& c) { return c->cancelled || !c->target; });
}

}  // namespace engine
