#pragma once
// TaskScheduler: owns the started tasks and resumes each when its wait is met. Part of the Engine;
// components reach it through start_task / stop_task.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace engine {

class Time;
class TaskScheduler;

namespace detail {
// A process-wide order of "began waiting", shared by tasks and delayed calls.
std::uint64_t next_wait_sequence();

struct TaskState {
    TaskScheduler* scheduler = nullptr;
    TaskId id = 0;
    Ref<Component> owner;
    Component* owner_ptr = nullptr;   // for its task count; only touched while the owner lives
    std::coroutine_handle<> root;     // the started coroutine; destroying it ends the whole chain
    std::coroutine_handle<> waiting;  // the innermost coroutine parked on the wait
    WaitRequest wait;
    double until = 0.0;          // time limit of a seconds wait, in that wait's clock
    std::uint64_t frame = 0;     // frame in which the wait began
    std::uint64_t wait_seq = 0;  // when the wait began, for "in the order they became due"
    bool running = false;
    bool finished = false;
    bool stopped = false;
};
}  // namespace detail

class TaskScheduler {
  public:
    explicit TaskScheduler(const Time& time) : m_time(time) {}
    ~TaskScheduler();

    TaskId start(Component& owner, Task task);
    void stop(TaskId id);
    void stop_owned_by(Component& owner);
    void stop_all();

    // Tasks whose frame-stage wait is met now, as (how long ago it was met, wait order).
    struct Due {
        double overdue;
        std::uint64_t seq;
        detail::TaskState* task;
    };
    void collect_due(std::vector<Due>& out);
    void resume_fixed_step();
    void resume_end_of_frame();
    // Resumes one collected task if it is still waiting.
    void resume(detail::TaskState& task);
    // Drops the tasks that ended; call outside resume passes.
    void sweep();

    [[nodiscard]] std::size_t count() const;
    void park(detail::TaskState& task, std::coroutine_handle<> waiting, detail::WaitRequest&& request);

  private:
    void resume_kind(detail::WaitKind kind);
    void end(detail::TaskState& task);

    const Time& m_time;
    std::vector<std::unique_ptr<detail::TaskState>> m_tasks;
    std::vector<detail::TaskState*> m_scratch;
    TaskId m_next_id = 1;
};

}  // namespace engine
