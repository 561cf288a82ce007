/*
 * Runs coroutine tasks for components. start() takes over the coroutine frame and runs it to its
 * first wait; a wait calls park(), which stores what the task waits for and when it began. Later
 * passes pick tasks through collect_due() or resume_kind(), and resume() continues the innermost
 * waiting coroutine. A task leaves through end(), which destroys the root frame but keeps the
 * state object in m_tasks for sweep() to erase, so that raw pointers gathered for a pass outlast
 * the end of a task.
 */
#include "engine/scene/task_scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/log.h"
#include "engine/scene/time.h"

namespace engine {

namespace detail {

// Numbers waits in the order they begin, so that tasks picked in one pass can be resumed in that
// order.
std::uint64_t next_wait_sequence() {
    static std::uint64_t next = 1;
    return next++;
}

void park(TaskState& root, std::coroutine_handle<> waiting, WaitRequest&& request) {
    root.scheduler->park(root, waiting, std::move(request));
}
void task_failed(TaskState* root) {
    if (root) root->stopped = true;
}
void task_finished(TaskState* root) {
    if (root) root->finished = true;
}
bool task_stopped(const TaskState* root) {
    return root && root->stopped;
}

}  // namespace detail

// Rethrows to learn the type for the log. Marking the root as stopped also covers a nested task:
// its final suspend then does not continue the parent, control returns to resume(), and the whole
// task ends.
void Task::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        log_errorf("Task: stopped by an exception: {}", e.what());
    } catch (...) {
        log_error("Task: stopped by an exception");
    }
    detail::task_failed(root);
}

TaskScheduler::~TaskScheduler() {
    stop_all();
}

TaskId TaskScheduler::start(Component& owner, Task task) {
    if (!task.valid()) return 0;
    auto state = std::make_unique<detail::TaskState>();
    state->scheduler = this;
    state->id = m_next_id++;
    state->owner = Ref<Component>(&owner);
    state->owner_ptr = &owner;
    auto handle = task.release();
    handle.promise().root = state.get();
    state->root = handle;
    state->waiting = handle;
    state->wait.kind = detail::WaitKind::NextFrame;  // placeholder: resume() runs it to its first wait now
    detail::TaskState& s = *state;
    m_tasks.push_back(std::move(state));
    // Counted before the first run, because that run may already reach end(), which takes one off
    // again.
    ++owner.m_task_count;
    resume(s);
    // The state lives on the heap, so s stays valid if the first run starts more tasks and m_tasks
    // grows. An inactive owner also yields an id, for a task that ended without running.
    return s.id;
}

void TaskScheduler::park(detail::TaskState& task, std::coroutine_handle<> waiting,
                         detail::WaitRequest&& request) {
    task.waiting = waiting;
    task.wait = std::move(request);
    task.frame = m_time.frame_count();
    task.wait_seq = detail::next_wait_sequence();
    // Deadlines are absolute: a 0.5 s wait parked at time 2.0 is due at 2.5.
    if (task.wait.kind == detail::WaitKind::ScaledSeconds) task.until = m_time.time() + task.wait.seconds;
    if (task.wait.kind == detail::WaitKind::RealSeconds)
        task.until = m_time.real_time_since_startup() + task.wait.seconds;
}

void TaskScheduler::resume(detail::TaskState& task) {
    if (!task.root || task.running || task.wait.kind == detail::WaitKind::None) return;
    Component* owner = task.owner.get();
    // An owner that is gone, disabled or inactive ends the task here instead of postponing it.
    if (task.stopped || task.finished || !owner || !owner->is_active_and_enabled()) {
        end(task);
        return;
    }
    // Cleared first so that a new wait can be told from none: if the coroutine comes back without
    // having parked, kind is still None and the task ends below.
    task.wait = {};
    task.running = true;
    task.waiting.resume();
    task.running = false;
    if (task.stopped || task.finished || task.wait.kind == detail::WaitKind::None) end(task);
}

void TaskScheduler::end(detail::TaskState& task) {
    if (!task.root) return;
    task.stopped = true;
    if (task.running) return;  // ends once it suspends: its frame is on the stack now
    // Emptied before destroy(), since destructors of locals in the frame may call back into the
    // scheduler; a second end() then returns at once.
    auto root = std::exchange(task.root, {});
    task.waiting = {};
    task.wait = {};
    if (Component* owner = task.owner.get()) --owner->m_task_count;
    root.destroy();
}

void TaskScheduler::stop(TaskId id) {
    for (auto& t : m_tasks) {
        if (t->id == id) {
            end(*t);
            return;
        }
    }
}

void TaskScheduler::stop_owned_by(Component& owner) {
    if (owner.m_task_count == 0) return;
    const Ref<Component> ref(&owner);
    // Goes by index because destructors run by end() may start tasks and make m_tasks reallocate.
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
        if (m_tasks[i]->owner == ref) end(*m_tasks[i]);
    }
}

void TaskScheduler::stop_all() {
    for (std::size_t i = 0; i < m_tasks.size(); ++i) end(*m_tasks[i]);
    sweep();
}

void TaskScheduler::collect_due(std::vector<Due>& out) {
    using detail::WaitKind;
    // Frame times are floats: fifty frames of 0.02 s fall a hair short of 1 s.
    constexpr double kTolerance = 1e-6;
    const std::uint64_t frame = m_time.frame_count();
    for (auto& t : m_tasks) {
        if (!t->root || t->running) continue;
        const detail::WaitRequest& w = t->wait;
        double overdue = 0.0;
        bool due = false;
        switch (w.kind) {
            case WaitKind::NextFrame:
                // A task parked in frame 7 becomes due in frame 8, so a loop over next_frame()
                // advances once per frame.
                due = t->frame < frame;
                break;
            case WaitKind::ScaledSeconds:
                overdue = m_time.time() - t->until;
                // With until at 1.0 and the time at 0.9999995, overdue is -0.0000005, which is
                // within the tolerance.
                due = overdue >= -kTolerance;
                break;
            case WaitKind::RealSeconds:
                overdue = m_time.real_time_since_startup() - t->until;
                due = overdue >= -kTolerance;
                break;
            case WaitKind::Predicate:
                due = !w.predicate || w.predicate();
                break;
            case WaitKind::Operation:
                due = !w.operation || w.operation->is_done();
                break;
            // Fixed-step and end-of-frame waits are left to resume_kind().
            default:
                break;
        }
        if (due) out.push_back({overdue, t->wait_seq, t.get()});
    }
}

void TaskScheduler::resume_kind(detail::WaitKind kind) {
    m_scratch.clear();
    for (auto& t : m_tasks) {
        if (t->root && !t->running && t->wait.kind == kind) m_scratch.push_back(t.get());
    }
    std::sort(m_scratch.begin(), m_scratch.end(), [](auto* a, auto* b) { return a->wait_seq < b->wait_seq; });
    // Tasks that park on the same kind during this pass wait for the next one: they are not listed.
    for (auto* t : m_scratch) {
        // An earlier task in this pass may have stopped this one; end() has then reset its kind to
        // None, so it is skipped.
        if (t->wait.kind == kind) resume(*t);
    }
}

void TaskScheduler::resume_fixed_step() {
    resume_kind(detail::WaitKind::FixedStep);
}
void TaskScheduler::resume_end_of_frame() {
    resume_kind(detail::WaitKind::EndOfFrame);
}

void TaskScheduler::sweep() {
    std::erase_if(m_tasks, [](const auto& t) { return !t->root; });
}

std::size_t TaskScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(m_tasks.begin(), m_tasks.end(), [](const auto& t) { return t->root != nullptr; }));
}

}  // namespace engine
