/*
 * Drives the message bus frame by frame and checks what its handlers hear. Probes joined to the
 * bus write the messages they are offered into one shared transcript, so a single list comparison
 * covers both who was called and in what order. A typical test makes probes, posts, steps some
 * frames and empties the transcript; a frame has to pass before checking, as posting only queues.
 * Reactions hung on a probe run inside the delivery, which is how posting, leaving, counting and
 * throwing in the middle of a step are tried out.
 */
#include "core/cmessage_center.h"
#include "core/sys.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/table_rows.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/engine_test.h"

namespace {

using Transcript = std::vector<std::string>;

// A handler that writes "<tag>:<key>" for every message it is offered and then runs its reaction.
struct BusProbe : engine::Behaviour, IMessage {
    std::string tag;
    // Not owned, and used without a null check in message and net_message, so it has to be set
    // before the probe joins the bus.
    Transcript* transcript = nullptr;
    // Optional. Runs inside the bus's delivery after the entry is written, so a throw from it
    // reaches the bus's catch blocks and the entry stays.
    std::function<void(const std::shared_ptr<s_message>&)> react;
    // False leaves the weak entry behind when the probe is destroyed, so the bus itself has to
    // notice that the target has gone.
    bool leave_on_destroy = true;

    // Joining waits for start, which gives probe() time to fill in tag and transcript first.
    void start() override { cmessage_center::join(this); }
    void on_destroy() override {
        if (leave_on_destroy) cmessage_center::leave(this);
    }
    void message(const std::shared_ptr<s_message>& m) override {
        transcript->push_back(tag + ":" + m->m_type);
        if (react) react(m);
    }
    void net_message(const std::shared_ptr<s_net_message>& m) override {
        transcript->push_back(tag + ":net:" + m->m_des);
    }
};

// Fixture with one bus in place before the test body runs. The bus has claimed _instance by then,
// so tests may post or call bus() before the first frame.
class Bus : public engine::testing::EngineTest {
  protected:
    Bus() { make_object("bus").add_component<cmessage_center>(); }

    // Needs a live bus: _instance is dereferenced unchecked, so once the bus is destroyed this may
    // be called again only after a new one is made.
    cmessage_center& bus() { return *cmessage_center::_instance; }

    // The object is named from tag before tag is moved into the probe; the other order would name
    // it after a moved-from string.
    BusProbe& probe(std::string tag) {
        auto& p = make_object("probe_" + tag).add_component<BusProbe>();
        p.tag = std::move(tag);
        p.transcript = &heard;
        return p;
    }
    // Frames of 1/8 s, exact in binary, so delays add up without rounding.
    void frames(int n = 1) { step(n, 0.125f); }
    // The transcript so far, emptied.
    Transcript take() { return std::exchange(heard, {}); }

    // Shared by the probes of a test, so the order of entries is the order of calls across
    // handlers.
    Transcript heard;
};

// A goes through p1, p2 and p3 before B starts, as messages are the outer loop and handlers the
// inner one. One frame is enough because the probes' start, and so their join, comes before the
// bus's step in that frame.
TEST_F(Bus, DeliversInPostingOrderToHandlersInRegistrationOrder) {
    probe("p1");
    probe("p2");
    probe("p3");
    cmessage_center::post("A");
    cmessage_center::post("B");
    EXPECT_TRUE(heard.empty()) << "posting never delivers at once";
    frames();
    EXPECT_EQ(take(), (Transcript{"p1:A", "p2:A", "p3:A", "p1:B", "p2:B", "p3:B"}));
    EXPECT_EQ(bus().get_message_num("A"), 0) << "a delivered message is gone";
    frames();
    EXPECT_TRUE(heard.empty());
}

// The reply lands in m_temp_messages, which was moved into the queue at the start of the step, so
// the running walk cannot reach it.
TEST_F(Bus, MessagePostedByAHandlerArrivesNextFrame) {
    auto& p1 = probe("p1");
    probe("p2");
    p1.react = [](const auto& m) {
        if (m->m_type == "ask") cmessage_center::post("reply");
    };
    cmessage_center::post("ask");
    frames();
    EXPECT_EQ(take(), (Transcript{"p1:ask", "p2:ask"}));
    frames();
    EXPECT_EQ(take(), (Transcript{"p1:reply", "p2:reply"}));
}

TEST_F(Bus, DelaysFollowTheGameSpeed) {
    struct Case {
        float speed;
        int frame_of_delivery;  // frames of 1/8 s until a 0.5 s delay arrives
    };
    // At speed 1 a frame takes off 0.125: the delay reads 0.375, 0.25, 0.125 and 0 after four
    // frames, and the fifth delivers. Speed 2 takes off 0.25, two frames plus one; speed 0.5 takes
    // off 0.0625, eight plus one.
    for (const Case c : {Case{1.0f, 5}, Case{2.0f, 3}, Case{0.5f, 9}}) {
        SCOPED_TRACE(c.speed);
        restart_run();
        heard.clear();
        make_object("bus").add_component<cmessage_center>();
        probe("p");
        time().set_time_scale(c.speed);
        cmessage_center::post("later", 0.5f);
        cmessage_center::post("now");
        frames();
        EXPECT_EQ(take(), (Transcript{"p:now"}));
        // One frame has run already and one is kept for the delivery, hence minus 2: three silent
        // frames at speed 1, one at speed 2.
        frames(c.frame_of_delivery - 2);
        EXPECT_TRUE(heard.empty()) << "the delay is tested before it is counted down";
        frames();
        EXPECT_EQ(take(), (Transcript{"p:later"}));
    }
}

// Speed zero makes the frame time zero, so 40 steps subtract nothing from 0.5. Back at speed 1,
// four frames bring the delay to zero and the fifth delivers.
TEST_F(Bus, DelaysStandStillAtGameSpeedZero) {
    probe("p");
    time().set_time_scale(0.0f);
    cmessage_center::post("later", 0.5f);
    frames(40);
    cmessage_center::post("now");
    frames();
    EXPECT_EQ(take(), (Transcript{"p:now"})) << "messages without delay keep arriving";
    EXPECT_EQ(bus().get_message_num("later"), 1);
    time().set_time_scale(1.0f);
    frames(4);
    EXPECT_TRUE(heard.empty());
    frames();
    EXPECT_EQ(take(), (Transcript{"p:later"}));
}

TEST_F(Bus, LoadingHoldsEveryDeliveryAndKeepsDelays) {
    probe("p");
    sys& hub = make_object("sys").add_component<sys>();  // the hub says when a scene is loading
    cmessage_center::post("delayed", 0.25f);
    cmessage_center::post("first");
    hub.m_is_loading = true;
    bus().add_net_message(std::make_shared<s_net_message>(s_net_message{"net", 0, {}}));
    frames(10);
    cmessage_center::post("second");
    frames();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(bus().get_message_num("first"), 1) << "posted messages still move into the queue";
    EXPECT_EQ(bus().get_message_num("second"), 1);
    hub.m_is_loading = false;
    frames();
    // Within a step timed messages go out before network ones, so the net entry comes last
    // although it was added before "second".
    EXPECT_EQ(take(), (Transcript{"p:first", "p:second", "p:net:net"}));
    frames();  // 0.25 s stood still; two steps count it down, the third delivers
    EXPECT_TRUE(heard.empty());
    frames();
    EXPECT_EQ(take(), (Transcript{"p:delayed"}));
}

TEST_F(Bus, RegistrationIsByIdentity) {
    auto& p1 = probe("p1");
    auto& p2 = probe("p2");
    frames();  // both join in start
    bus().add_handle(&p2);
    bus().add_handle(&p1);
    bus().add_handle(nullptr);
    struct Loose : IMessage {
        void message(const std::shared_ptr<s_message>&) override { ADD_FAILURE() << "cannot be held weakly"; }
    } loose;
    // Loose is no engine::Object, so the cast in handle_ref gives null and the bus logs a refusal.
    // The null handler before it was dropped without a log entry.
    bus().add_handle(&loose);
    EXPECT_TRUE(log().contains("a handler must be a live engine component or object; refused"));
    cmessage_center::post("A");
    frames();
    EXPECT_EQ(take(), (Transcript{"p1:A", "p2:A"})) << "a second registration changes nothing";
    bus().remove_handle(&p1);
    // The second removal finds no entry and changes nothing.
    bus().remove_handle(&p1);
    cmessage_center::post("B");
    frames();
    EXPECT_EQ(take(), (Transcript{"p2:B"}));
    bus().add_handle(&p1);
    cmessage_center::post("C");
    frames();
    EXPECT_EQ(take(), (Transcript{"p2:C", "p1:C"})) << "registering again appends";
}

TEST_F(Bus, DestroyedHandlersAreDropped) {
    auto& p1 = probe("p1");
    probe("p2");
    // Without the leave, the entry stays until take_live_handlers finds its reference empty at a
    // later step and erases it.
    p1.leave_on_destroy = false;
    frames();
    engine::destroy(&p1.object());
    frames();  // gone at the end of the frame, still registered
    cmessage_center::post("A");
    frames();
    EXPECT_EQ(take(), (Transcript{"p2:A"}));
}

// p1 removing itself only blanks slot 0; erasing it would move p2 down to slot 0, and the walk,
// going on at slot 1, would skip it. p3 stands behind p2, so blanking its slot keeps even the A in
// progress from it.
TEST_F(Bus, HandlersMayJoinAndLeaveDuringADelivery) {
    auto& p1 = probe("p1");
    auto& p2 = probe("p2");
    auto& p3 = probe("p3");
    frames();
    auto& late = probe("late");
    p1.react = [&](const auto& m) {
        if (m->m_type != "A") return;
        bus().remove_handle(&p1);
        bus().add_handle(&late);
    };
    p2.react = [&](const auto& m) {
        if (m->m_type == "A") bus().remove_handle(&p3);
    };
    cmessage_center::post("A");
    cmessage_center::post("B");
    frames();
    EXPECT_EQ(take(), (Transcript{"p1:A", "p2:A", "late:A", "p2:B", "late:B"}))
        << "leaving skips nobody; one that joins is offered the message at hand";
}

// No probe is made: due messages leave the queue even when nobody listens. The 0.25 s delays read
// 0.125 after the first frame and 0 after the second, and the third delivers.
TEST_F(Bus, CountsQueuedMessagesOnly) {
    cmessage_center::post("wait", 0.25f);
    cmessage_center::post("wait", 0.25f);
    cmessage_center::post("go");
    EXPECT_EQ(bus().get_message_num("wait"), 0) << "not counted before the step";
    frames();
    EXPECT_EQ(bus().get_message_num("wait"), 2);
    EXPECT_EQ(bus().get_message_num("go"), 0) << "moved and delivered in one step";
    EXPECT_EQ(bus().get_message_num("Wait"), 0);
    frames(2);
    EXPECT_EQ(bus().get_message_num("wait"), 0);
}

// A handler may look at the queue while the step delivers: it sees the messages still waiting.
TEST_F(Bus, CountingDuringADeliveryIsSafe) {
    std::vector<int> counts;
    probe("counter").react = [&](const std::shared_ptr<s_message>& m) {
        if (m->m_type == "go") counts.push_back(bus().get_message_num("wait"));
    };
    frames();
    cmessage_center::post("wait", 0.25f);
    cmessage_center::post("go");
    cmessage_center::post("wait", 0.25f);
    cmessage_center::post("go");
    cmessage_center::post("wait", 0.25f);
    frames();
    // The first "go" is delivered from slot 1 with waits in slots 0, 2 and 4, both ahead of the
    // walk and behind it; the emptied slots are passed over by the count.
    EXPECT_EQ(counts, (std::vector<int>{3, 3}));
    EXPECT_EQ(bus().get_message_num("wait"), 3);
    EXPECT_EQ(bus().get_message_num("go"), 0);
}

// Covers a standard exception, a missing argument and a thrown int, which only the catch-all block
// can take. p1 still shows up for the messages it fails on, because the probe writes before it
// reacts.
TEST_F(Bus, AFailingHandlerStopsNeitherOthersNorLaterMessages) {
    auto& p1 = probe("p1");
    probe("p2");
    p1.react = [](const auto& m) {
        if (m->m_type == "A") throw std::runtime_error("broken");
        if (m->m_type == "B") (void)m->string_at(1);
        if (m->m_type == "C") throw 7;
    };
    cmessage_center::post("A");
    auto b = std::make_shared<s_message>("B");
    b->m_string = {"only one"};
    cmessage_center::post(b);
    cmessage_center::post("C");
    cmessage_center::post("D");
    frames();
    EXPECT_EQ(take(), (Transcript{"p1:A", "p2:A", "p1:B", "p2:B", "p1:C", "p2:C", "p1:D", "p2:D"}));
    EXPECT_TRUE(log().contains("BusProbe on \"probe_p1\" failed on \"A\": broken"));
    EXPECT_TRUE(log().contains("message \"B\" has no string argument 1 (it has 1)"));
    EXPECT_TRUE(log().contains("failed on \"C\": unknown exception"));
}

TEST_F(Bus, ObjectArgumentsCarryObjectsRowsAndMessages) {
    auto& p = probe("p");
    auto& target = make_object("target");
    auto& gone = make_object("gone");
    auto item = std::make_shared<s_t_item>();
    item->id = 1001;
    auto button = std::make_shared<s_message>("button_ok");

    auto m = std::make_shared<s_message>("show");
    m->m_object = {&target, &p, item, button, &gone, nullptr, target.ref(), engine::Ref<BusProbe>(&p)};
    std::vector<message_object> got;
    p.react = [&](const auto& msg) {
        if (msg->m_type != "show") return;
        got = msg->m_object;
        // Posting the carried message from within the delivery queues it for the next frame, so
        // "button_ok" is heard only after the second frames().
        cmessage_center::post(msg->object_at(3).message());
    };
    cmessage_center::post(m);
    engine::destroy(&gone);
    frames();
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[0].object(), &target);
    EXPECT_EQ(got[0].component<BusProbe>(), nullptr);
    EXPECT_EQ(got[1].component<BusProbe>(), &p);
    EXPECT_EQ(got[1].object(), &p.object());
    EXPECT_EQ(got[1].component<cmessage_center>(), nullptr);
    EXPECT_EQ(got[2].row<s_t_item>(), item);
    EXPECT_EQ(got[2].row<s_t_level>(), nullptr) << "a row reads only as its own kind";
    EXPECT_EQ(got[2].object(), nullptr);
    EXPECT_EQ(got[3].message(), button);
    EXPECT_EQ(got[3].row<s_message>(), nullptr);
    EXPECT_FALSE(got[0].is_empty());
    EXPECT_FALSE(got[2].is_empty());
    EXPECT_EQ(got[6].object(), &target);
    EXPECT_EQ(got[7].component<BusProbe>(), &p);
    frames();
    EXPECT_TRUE(got[4].is_empty()) << "a destroyed object reads empty";
    EXPECT_TRUE(got[5].is_empty());
    EXPECT_EQ(take(), (Transcript{"p:show", "p:button_ok"})) << "a carried message can be posted later";
}

// The whole network queue is drained in one step, after the timed messages, so A comes first
// although it was posted last. The null message is ignored.
TEST_F(Bus, NetworkMessagesReachEveryLiveHandlerInTheSameStep) {
    auto& p1 = probe("p1");
    probe("p2");
    p1.leave_on_destroy = false;
    frames();
    engine::destroy(&p1.object());
    frames();
    bus().add_net_message(std::make_shared<s_net_message>(s_net_message{"one", 0, {1, 2}}));
    bus().add_net_message(nullptr);
    bus().add_net_message(std::make_shared<s_net_message>(s_net_message{"two", 0, {}}));
    cmessage_center::post("A");
    frames();
    EXPECT_EQ(take(), (Transcript{"p2:A", "p2:net:one", "p2:net:two"}));
}

TEST_F(Bus, OneBusPerSceneAndNoneAfterIt) {
    cmessage_center* first = cmessage_center::_instance.get();
    ASSERT_NE(first, nullptr);
    auto& second = make_object("second_bus");
    second.add_component<cmessage_center>();
    frames();
    EXPECT_EQ(cmessage_center::_instance.get(), first);
    EXPECT_EQ(engine::find_object("second_bus"), nullptr) << "a second bus removes its object";

    probe("p");
    cmessage_center::post("pending", 1.0f);
    frames();
    engine::destroy(&first->object());
    frames();
    EXPECT_FALSE(cmessage_center::_instance);
    cmessage_center::post("lost");
    EXPECT_TRUE(log().contains("no bus, message \"lost\" is lost"));

    make_object("new_bus").add_component<cmessage_center>();
    // 20 frames are 2.5 s, well past the 1 s delay of "pending". The probe joined the old bus in
    // its start, and nothing registers it with the new one.
    frames(20);
    EXPECT_EQ(bus().get_message_num("pending"), 0) << "a new bus starts empty";
    EXPECT_EQ(take(), Transcript{}) << "and with no handlers";
}

}  // namespace
