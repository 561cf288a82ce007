/*
 * Drives tasks through engine frames and checks when they resume, in what order, and what ends
 * them. Worker writes to the shared g_log from its update methods and from its coroutines, so one
 * list shows where in a frame a task went on. The fixture empties that log and makes one worker on
 * first use. A test starts a task on it, steps the engine, then compares the log, a flag or the
 * count of live tasks.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/task.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

std::vector<std::string> g_log;

struct Worker : Behaviour {
    void update() override { g_log.push_back("update"); }
    void late_update() override { g_log.push_back("late_update"); }

    Task wait_then(float seconds, std::string what) {
        co_await wait_seconds(seconds);
        g_log.push_back(what);
    }
    // Has no end of its own, so the counter stands still only once the task has been stopped.
    Task count_frames(int* frames) {
        for (;;) {
            co_await next_frame();
            ++*frames;
        }
    }
    Task stages() {
        g_log.push_back("begin");
        co_await wait_fixed_step();
        g_log.push_back("fixed");
        co_await next_frame();
        g_log.push_back("frame");
        co_await wait_end_of_frame();
        g_log.push_back("end_of_frame");
    }
    Task inner() {
        co_await next_frame();
        g_log.push_back("inner");
    }
    Task outer() {
        co_await inner();
        g_log.push_back("outer");
    }
    // The shared_ptr parameter lives in the coroutine frame, so its use count tells whether that
    // frame still exists.
    Task guarded(std::shared_ptr<int> alive) {
        co_await next_frame();
        ++*alive;
        co_await next_frame();
        ++*alive;
    }
};

struct Operation : AsyncOperation {
    bool done = false;
    bool is_done() const override { return done; }
};

class Tasks : public testing::EngineTest {
  protected:
    Tasks() { g_log.clear(); }
    // The cached pointer has to go with the run it came from, or worker() would keep returning the
    // earlier run's component.
    void reset_run_for_case() {
        restart_run();
        m_worker = nullptr;
    }
    Worker& worker() {
        if (!m_worker) m_worker = &make_object("worker").add_component<Worker>();
        return *m_worker;
    }
    Worker* m_worker = nullptr;
};

// Seconds of real time until a 1-second scaled wait ends, by time scale (-1: never within 5 s).
TEST_F(Tasks, ScaledWaitFollowsTheTimeScale) {
    // A negative expected_seconds marks a wait that must still be parked when the 5-second limit
    // ends the loop.
    struct Case {
        float scale;
        double expected_seconds;
    };
    for (const Case c : {Case{1.0f, 1.0}, Case{2.0f, 0.5}, Case{0.0f, -1.0}}) {
        SCOPED_TRACE(c.scale);
        reset_run_for_case();
        time().set_time_scale(c.scale);
        bool done = false;
        auto& w = worker();
        // State goes in as a parameter, not a capture: parameters are copied into the coroutine
        // frame, while captures stay in the lambda object, a temporary that is gone before the
        // task resumes.
        w.start_task([](bool* flag) -> Task {
            co_await wait_seconds(1.0f);
            *flag = true;
        }(&done));
        double elapsed = 0.0;
        // At scale 2 each frame adds twice its length to scaled time, so the 1-second wait is over
        // after 0.5 s of frames. The tolerance of half a frame leaves no room for ending a frame
        // early or late.
        while (!done && elapsed < 5.0) {
            step();
            elapsed += kFrame;
        }
        if (c.expected_seconds < 0)
            EXPECT_FALSE(done);
        else
            EXPECT_NEAR(elapsed, c.expected_seconds, kFrame / 2);
    }
}

TEST_F(Tasks, RealSecondsIgnoreTheTimeScale) {
    // Scaled time stands still at 0, so only a wait that runs on the real clock can end here.
    time().set_time_scale(0.0f);
    bool done = false;
    worker().start_task([](bool* flag) -> Task {
        co_await wait_real_seconds(0.5f);
        *flag = true;
    }(&done));
    // The two advances bracket the limit, 0.48 s and then 0.52 s, so rounding at exactly 0.5 s
    // can't decide the result.
    advance_seconds(0.48);
    EXPECT_FALSE(done);
    advance_seconds(0.04);
    EXPECT_TRUE(done);
}

TEST_F(Tasks, EachWaitResumesAtItsPointOfTheFrame) {
    worker().start_task(worker().stages());
    EXPECT_EQ(g_log, (std::vector<std::string>{"begin"}));  // runs at once up to its first wait
    g_log.clear();
    step();
    // fixed step comes before update; next_frame waits a whole frame; end of frame after late_update
    EXPECT_EQ(g_log, (std::vector<std::string>{"fixed", "update", "late_update"}));
    g_log.clear();
    step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"update", "frame", "late_update", "end_of_frame"}));
}

TEST_F(Tasks, AwaitingATaskRunsItInside) {
    // When inner ends, outer goes on within the same resume: both entries fall between update and
    // late_update of one frame.
    worker().start_task(worker().outer());
    step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"update", "inner", "outer", "late_update"}));
}

TEST_F(Tasks, AsyncOperationIsPolledEachFrame) {
    auto op = std::make_shared<Operation>();
    bool done = false;
    // The task holds its own reference to the operation, which keeps the awaited object alive
    // while it is parked.
    worker().start_task([](std::shared_ptr<Operation> o, bool* flag) -> Task {
        co_await *o;
        *flag = true;
    }(op, &done));
    step(3);
    EXPECT_FALSE(done);
    op->done = true;
    step();
    EXPECT_TRUE(done);
}

TEST_F(Tasks, WaitUntilChecksOncePerFrame) {
    int frames = 0;
    bool done = false;
    worker().start_task([](int* n, bool* flag) -> Task {
        co_await wait_until([n] { return *n >= 3; });
        *flag = true;
    }(&frames, &done));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(done);
        // Counted up before the step, so the third step is the first to see 3 and the flag is
        // still false at the top of each pass.
        ++frames;
        step();
    }
    EXPECT_TRUE(done);
}

TEST_F(Tasks, DueTasksRunInTheOrderTheyBecameDue) {
    auto& w = worker();
    w.start_task(w.wait_then(0.1f, "started first"));  // due at 0.1
    step(3);                                           // t = 0.06
    w.start_task(w.wait_then(0.01f, "due first"));     // due at 0.07
    g_log.clear();
    // One long frame makes both waits due together. At 0.11 the second task is 0.04 overdue and
    // the first 0.01, so the one started later runs first.
    engine().tick(0.05f);  // t = 0.11: both due in this frame
    EXPECT_EQ(g_log, (std::vector<std::string>{"update", "due first", "started first", "late_update"}));
}

TEST_F(Tasks, StopsWhenItsObjectIsDeactivatedOrDestroyedOrItsComponentDisabled) {
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        reset_run_for_case();
        auto alive = std::make_shared<int>(0);
        Worker& w = worker();
        w.start_task(w.guarded(alive));
        step();
        // One increment means the task is now parked on its second wait, which is where each of
        // the three endings catches it.
        EXPECT_EQ(*alive, 1);
        if (how == 0) w.object().set_active(false);
        if (how == 1) destroy_now(&w.object());
        if (how == 2) w.set_enabled(false);
        // Checked with no step in between: the task must be gone as soon as the call returns, not
        // at the next frame.
        EXPECT_EQ(engine().tasks().count(), 0u);
        EXPECT_EQ(alive.use_count(), 1);  // the coroutine frame is gone, not just parked
        step(3);
        EXPECT_EQ(*alive, 1);
    }
}

TEST_F(Tasks, StopTaskAndStopAllTasks) {
    auto& w = worker();
    int a = 0, b = 0;
    const TaskId first = w.start_task(w.count_frames(&a));
    w.start_task(w.count_frames(&b));
    step();
    w.stop_task(first);
    step();
    // The stopped counter keeps the 1 from the first frame while its neighbour on the same
    // component reaches 2.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    w.stop_all_tasks();
    step();
    EXPECT_EQ(b, 2);
}

TEST_F(Tasks, StartingOnAnInactiveComponentIsRefused) {
    auto& w = worker();
    w.object().set_active(false);
    int n = 0;
    // 0 is the id of a refused start; the scheduler numbers real tasks from 1.
    EXPECT_EQ(w.start_task(w.count_frames(&n)), 0u);
    EXPECT_TRUE(log().contains("not active"));
}

TEST_F(Tasks, ATaskMayDestroyItsOwnObject) {
    auto& w = worker();
    w.start_task([](Worker* self) -> Task {
        co_await next_frame();
        // The task is running when its owner goes, so its frame has to outlast this call. From
        // here on self dangles, and the remaining lines touch only g_log.
        destroy_now(&self->object());
        g_log.push_back("after destroy");  // runs on to its next wait, which never resumes
        co_await next_frame();
        g_log.push_back("never");
    }(&w));
    step(3);
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "after destroy"), g_log.end());
    EXPECT_EQ(std::find(g_log.begin(), g_log.end(), "never"), g_log.end());
    EXPECT_EQ(engine().tasks().count(), 0u);
}

TEST_F(Tasks, AnExceptionEndsTheTaskWithAnError) {
    auto& w = worker();
    w.start_task([]() -> Task {
        co_await next_frame();
        // Thrown after the first wait, so it surfaces while the engine is resuming the task, not
        // inside start_task. The step must still return normally, with the message logged and the
        // task dropped.
        throw std::runtime_error("boom");
    }());
    step();
    EXPECT_TRUE(log().contains("boom"));
    EXPECT_EQ(engine().tasks().count(), 0u);
}

}  // namespace
}  // namespace engine
