#pragma once
// Resumable tasks: C++20 coroutines started on a component, resumed by the frame loop.
//
//   Task GameLoad::start_game() {
//       co_await wait_seconds(0.1f);              // scaled seconds
//       auto request = http_get(url);            // anything derived from AsyncOperation
//       co_await *request;                       // polled once per frame
//       co_await fade_out();                     // another Task: runs inside this one
//   }
//   start_task(start_game());
//
// A coroutine lambda must not capture: its captures live in the lambda object, which is gone before
// the task resumes. Pass what it needs as parameters (they are copied into the task's frame).
//
// A task belongs to the component that started it and stops (its frame is destroyed, never resumed)
// when that component is disabled, deactivated or destroyed, or on stop_task / stop_all_tasks.
// Where each wait resumes in the frame: next_frame, wait_seconds, wait_real_seconds, wait_until and
// async operations after update (step 5); wait_fixed_step after the fixed step's physics (step 2);
// wait_end_of_frame after rendering (step 7).

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/async_operation.h"

namespace engine {

namespace detail {
struct TaskState;

enum class WaitKind {
    None,
    NextFrame,
    ScaledSeconds,
    RealSeconds,
    FixedStep,
    EndOfFrame,
    Predicate,
    Operation
};

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> predicate;
    const AsyncOperation* operation = nullptr;
    std::shared_ptr<const AsyncOperation> keep_alive;  // when awaited through a shared_ptr
};

// Parks the coroutine `waiting` of the task `root` until the request is met.
void park(TaskState& root, std::coroutine_handle<> waiting, WaitRequest&& request);
void task_failed(TaskState* root);
void task_finished(TaskState* root);
bool task_stopped(const TaskState* root);
}  // namespace detail

class Task {
  public:
    struct promise_type {
        detail::TaskState* root = nullptr;     // the started task this coroutine runs within
        std::coroutine_handle<> continuation;  // the awaiting coroutine, for a task run by co_await

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    promise_type& p = h.promise();
                    if (p.continuation && !detail::task_stopped(p.root)) return p.continuation;
                    if (!p.continuation) detail::task_finished(p.root);
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Task() = default;
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Task() { reset(); }

    [[nodiscard]] bool valid() const noexcept { return static_cast<bool>(m_handle); }

    // Awaiting a Task runs it inside the awaiting task and continues when it ends.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
        m_handle.promise().root = parent.promise().root;
        m_handle.promise().continuation = parent;
        return m_handle;
    }
    void await_resume() const noexcept {}

  private:
    friend class TaskScheduler;
    explicit Task(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    void reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    std::coroutine_handle<promise_type> release() { return std::exchange(m_handle, {}); }

    std::coroutine_handle<promise_type> m_handle;
};

namespace detail {
struct Wait {
    WaitRequest request;
    bool await_ready() const {
        if (request.kind == WaitKind::Predicate) return !request.predicate || request.predicate();
        if (request.kind == WaitKind::Operation)
            return request.operation == nullptr || request.operation->is_done();
        return false;
    }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) {
        park(*h.promise().root, h, std::move(request));
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame.
[[nodiscard]] inline detail::Wait next_frame() {
    return {{detail::WaitKind::NextFrame}};
}
// Resumes once this many seconds of scaled time have passed (never while the time scale is 0).
[[nodiscard]] inline detail::Wait wait_seconds(float seconds) {
    return {{detail::WaitKind::ScaledSeconds, seconds}};
}
// Resumes once this many real seconds have passed, whatever the time scale.
[[nodiscard]] inline detail::Wait wait_real_seconds(float seconds) {
    return {{detail::WaitKind::RealSeconds, seconds}};
}
[[nodiscard]] inline detail::Wait wait_fixed_step() {
    return {{detail::WaitKind::FixedStep}};
}
[[nodiscard]] inline detail::Wait wait_end_of_frame() {
    return {{detail::WaitKind::EndOfFrame}};
}
// Checked once per frame; does not wait at all when it already holds.
[[nodiscard]] inline detail::Wait wait_until(std::function<bool()> predicate) {
    detail::Wait w{{detail::WaitKind::Predicate}};
    w.request.predicate = std::move(predicate);
    return w;
}

// co_await on an operation (an HTTP request, a scene or resource load). The operation must outlive
// the wait; awaiting a shared_ptr keeps it alive.
[[nodiscard]] inline detail::Wait operator co_await(const AsyncOperation& operation) {
    detail::Wait w{{detail::WaitKind::Operation}};
    w.request.operation = &operation;
    return w;
}
template <class Op>
requires std::is_base_of_v<AsyncOperation, Op>
[[nodiscard]] detail::Wait operator co_await(const std::shared_ptr<Op>& operation) {
    detail::Wait w{{detail::WaitKind::Operation}};
    w.request.operation = operation.get();
    w.request.keep_alive = operation;
    return w;
}

}  // namespace engine
