#pragma once
// RunLocal<T>: a value that lives for one run. get() makes it on first use in a run (default
// constructed, then `join` runs on it: an engine service adds its frame hooks there) and hands it to
// that run's engine, which destroys it when it shuts down: after the scenes, by RunOrder from the last
// to the first, the newest first within one order. So every run starts from a fresh value, with
// nothing to reset by hand. Keep the RunLocal itself in a static; main thread only.
//
// get_if() is null until the run makes it (and again once the run ends), for code that must not make
// a service just to tell it something, such as a component leaving it while its scene goes.

#include <cstdlib>
#include <memory>

#include "engine/log.h"
#include "engine/scene/engine.h"

namespace engine {

template <class T>
class RunLocal {
  public:
    using Join = void (*)(T&);

    explicit RunLocal(RunOrder order = RunOrder::game, Join join = nullptr) : m_order(order), m_join(join) {}
    RunLocal(const RunLocal&) = delete;
    RunLocal& operator=(const RunLocal&) = delete;

    [[nodiscard]] T& get() {
        if (m_value) return *m_value;
        return make();
    }
    [[nodiscard]] T* get_if() const { return m_value; }

  private:
    struct Slot final : detail::RunLocalSlot {
        explicit Slot(RunLocal& owner) : detail::RunLocalSlot(owner.m_order), owner(owner) {}
        // The owner reads empty before the value goes, so the value's destructor cannot reach itself.
        ~Slot() override { owner.m_value = nullptr; }
        RunLocal& owner;
        T value;
    };

    T& make() {
        if (m_making) {
            log_error("RunLocal: a value asked for itself while it was being made");
            std::abort();
        }
        m_making = true;
        auto slot = std::make_unique<Slot>(*this);
        m_making = false;
        T& value = slot->value;
        m_value = &value;
        Engine::current().adopt_run_local(std::move(slot));
        if (m_join) m_join(value);
        return value;
    }

    RunOrder m_order;
    Join m_join;
    T* m_value = nullptr;
    bool m_making = false;
};

}  // namespace engine
