// The same scripted run twice gives the same transcript: objects made and destroyed, tasks, delayed
// calls, instantiated copies and a scene change, all ordered by the frame loop alone.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/task.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// Points at the local vector of run() and is null outside it, so whatever notes a line must happen
// while run() is active.
std::vector<std::string>* g_transcript = nullptr;
void note(std::string line) {
    g_transcript->push_back(std::to_string(engine::time().frame_count()) + " " + line);
}

struct Actor : Behaviour {
    int id = 0;
    Ref<SceneObject> buddy;
    static void describe(Fields& f) {
        f.add("id", &Actor::id);
        f.add("buddy", &Actor::buddy);
    }
    static void describe_methods(Methods& m) { m.add("Ping", &Actor::ping); }
    void ping() { note("ping " + std::to_string(id)); }

    void start() override {
        note("start " + std::to_string(id));
        start_task(live(id));
        // Ids 0, 2 and 4 ping, first after 0, 0.1 and 0.2 seconds.
        if (id % 2 == 0) invoke_repeating("Ping", 0.05f * float(id % 5), 0.07f);
    }
    void update() override {
        if (id % 3 == 0 && engine::time().frame_count() % 7 == 0) {
            Actor& copy = instantiate(*this);
            // The copy is made during update, so its start comes in the next frame and already
            // reports this id. Copies make no copies themselves: 0 gives 1 and 3 gives 31, neither
            // divisible by 3.
            copy.id = id * 10 + 1;
        }
    }
    void on_destroy() override { note("destroy " + std::to_string(id)); }

    static Task live(int id) {
        // Ids 0 and 4 both wait 0.03 seconds, so the transcript also covers the order of equal due
        // times.
        co_await wait_seconds(0.03f * float(id % 4 + 1));
        note("task " + std::to_string(id));
        co_await next_frame();
        note("task again " + std::to_string(id));
    }
};

class Determinism : public testing::EngineTest {
  protected:
    std::vector<std::string> run() {
        std::vector<std::string> transcript;
        g_transcript = &transcript;
        restart_run();
        for (int i = 0; i < 6; ++i) {
            SceneObject& o = make_object("actor" + std::to_string(i));
            o.add_component<Actor>().id = i;
            if (i == 4) destroy(&o, 0.2f);
        }
        advance_seconds(0.3);
        engine().scenes().request_change(std::make_unique<Scene>("next"));
        // The scene change is applied at the end of a frame, so frames have to run before
        // g_transcript is cleared: on_destroy still writes to it.
        step(2);
        g_transcript = nullptr;
        return transcript;
    }
};

TEST_F(Determinism, TheSameRunGivesTheSameTranscript) {
    const auto first = run();
    const auto second = run();
    // Guards against two empty or nearly empty transcripts passing as equal.
    EXPECT_GT(first.size(), 40u);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace engine
