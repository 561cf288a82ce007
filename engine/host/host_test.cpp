/*
 * Exercises the host bridge at three levels. HostTest uses a hand-made Host with a recording
 * delivery and pumps it by calling deliver_callbacks, so the moment of each delivery is under the
 * test's control. HostInEngine uses the process host with real scene objects and lets step() do
 * the delivering. The last test checks HostValue's conversions, equality and log text by
 * themselves.
 */
#include "engine/host/host.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/run.h"
#include "engine/scene/component.h"
#include "engine/scene/methods.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

class HostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Several tests provoke warnings on purpose; they are read through capture instead of
        // filling the test output. The switch reaches beyond this fixture, so TearDown turns it
        // back on.
        set_log_to_stderr(false);
        h.set_delivery([this](const HostCallback& c) {
            // Just one object name is known here, so a callback to any other object counts as
            // undelivered.
            if (c.object != "ChannelSDK") return false;
            delivered.push_back(c.method + "(" + c.argument.describe() + ")");
            return true;
        });
    }
    void TearDown() override { set_log_to_stderr(true); }

    // The shape the game's bridges expect: a player class whose static "currentActivity" is the
    // running activity, which offers the channel's methods and answers through callbacks.
    void register_activity() {
        // The pays counter lives in the object's own fields, so a test can tell which object, and
        // which version of the class, handled a call.
        h.register_class("Activity")
            .on_construct([](HostObject& self, const HostArgs&) { self.set_field("pays", 0); })
            .on_method("Pay",
                       [this](HostObject& self, const HostArgs& args) {
                           self.set_field("pays", self.field("pays").as_int() + 1);
                           h.send_callback("ChannelSDK", "PayResult",
                                           args.size() == 8 ? "SUCCESS" : "FAILURE");
                           return HostValue();
                       })
            .on_method("getApplicationContext",
                       [this](HostObject&, const HostArgs&) { return HostValue(h.create("Context")); });
        h.register_class("Context");
        // The activity must exist before UnityPlayer is registered, since static_field stores the
        // pointer as it is at that moment.
        activity = h.create("Activity");
        h.register_class("UnityPlayer").static_field("currentActivity", activity);
    }

    // Declared before activity because a HostObject refers to the Host that made it, and members
    // are destroyed in reverse order.
    Host h;
    HostObjectPtr activity;
    std::vector<std::string> delivered;
    LogCapture capture;
};

TEST_F(HostTest, StandInAnswersThroughACallbackAtTheNextDelivery) {
    register_activity();
    auto current = h.get_static("UnityPlayer", "currentActivity").as_object();
    // Compares pointers: the static field hands back the same object, not a copy, so the pays
    // count below is visible through either.
    ASSERT_EQ(current, activity);
    current->call("Pay", {"Dovreth", "order-1", "user", "user", "10001", "pack", "6", ""});
    EXPECT_EQ(current->field("pays").as_int(), 1);
    EXPECT_TRUE(delivered.empty());  // nothing reaches the scene during the call itself
    EXPECT_EQ(h.pending_callbacks(), 1u);

    EXPECT_EQ(h.deliver_callbacks(), 1u);
    EXPECT_EQ(delivered, std::vector<std::string>{"PayResult(\"SUCCESS\")"});
    EXPECT_EQ(h.deliver_callbacks(), 0u);
}

TEST_F(HostTest, StaticAndInstanceCallsCarryValuesBothWays) {
    register_activity();
    HostArgs seen;
    h.register_class("android.media.MediaScannerConnection").on_static("scanFile", [&](const HostArgs& args) {
        seen = args;
        return HostValue();
    });
    h.register_class("Waps").on_static("getUserid", [](const HostArgs&) { return HostValue("user-7"); });

    auto context = activity->call("getApplicationContext").as_object();
    ASSERT_TRUE(context);
    EXPECT_EQ(context->class_name(), "Context");
    h.call_static("android.media.MediaScannerConnection", "scanFile",
                  {context, HostValue::List{"/sdcard/DCIM/Girl/a.png"}, {}, {}});
    // The two empty braces in the call count as none arguments, which keeps the list at four
    // entries.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].as_object(), context);
    EXPECT_EQ(seen[1].as_list(), HostValue::List{"/sdcard/DCIM/Girl/a.png"});
    EXPECT_TRUE(seen[2].is_none());
    EXPECT_EQ(h.call_static("Waps", "getUserid").as_string(), "user-7");

    EXPECT_EQ(h.calls().back(), (HostCall{"Waps", "getUserid", {}, true}));
    // The activity made in register_activity is the oldest entry. After it come
    // getApplicationContext, the Context creation made inside that call, scanFile and getUserid.
    EXPECT_EQ(h.calls().front(), (HostCall{"Activity", "<init>", {}, false}));
}

TEST_F(HostTest, UnknownNamesLogOneLineAndGiveNone) {
    register_activity();
    EXPECT_EQ(h.create("com.missing.Sdk"), nullptr);
    EXPECT_TRUE(h.call_static("com.missing.Sdk", "init").is_none());
    EXPECT_TRUE(h.call_static("UnityPlayer", "init").is_none());
    EXPECT_TRUE(h.get_static("UnityPlayer", "nothing").is_none());
    EXPECT_TRUE(activity->call("WukongLogin", {""}).is_none());
    // One warning for each of the five failed requests above: unknown class on create, unknown
    // class on a static call, unknown static method, unknown field and unknown instance method.
    EXPECT_EQ(capture.count(LogKind::Warning), 5u);
    EXPECT_TRUE(capture.contains("host: no class named com.missing.Sdk"));
    EXPECT_TRUE(capture.contains("host: class Activity has no method WukongLogin"));
}

TEST_F(HostTest, CallbacksSentWhileDeliveringWaitForTheNextFrame) {
    h.set_delivery([this](const HostCallback& c) {
        delivered.push_back(c.method);
        // Sends from inside a delivery, which works because deliver_callbacks no longer holds the
        // queue's lock at this point.
        if (c.method == "CanPlay") h.send_callback("Ads", "OnAdPlayComplete");
        return c.object != "Nobody";
    });
    h.send_callback("Ads", "CanPlay");
    h.send_callback("Nobody", "PayResult", "SUCCESS");
    // Joining at once fixes the order, so the thread's callback is surely third in the queue.
    std::thread([this] { h.send_callback("Ads", "FromThread"); }).join();

    // Three callbacks are handed over but two count, since the one for Nobody is refused.
    // OnAdPlayComplete, sent during the first, is left for the second delivery.
    EXPECT_EQ(h.deliver_callbacks(), 2u);
    EXPECT_EQ(delivered, (std::vector<std::string>{"CanPlay", "PayResult", "FromThread"}));
    EXPECT_TRUE(capture.contains("host callback Nobody.PayResult(\"SUCCESS\") reached no method"));
    EXPECT_EQ(h.deliver_callbacks(), 1u);
    EXPECT_EQ(delivered.back(), "OnAdPlayComplete");
}

TEST_F(HostTest, ObjectsOutliveAReplacedClassAndResetKeepsClasses) {
    register_activity();
    h.register_class("Activity");  // a new, empty stand-in
    // With no arguments the old Pay still counts up and queues a FAILURE callback, so two
    // callbacks are pending when reset runs below.
    activity->call("Pay", {});
    EXPECT_EQ(activity->field("pays").as_int(), 1);  // the old object keeps its old class
    EXPECT_TRUE(h.create("Activity")->call("Pay").is_none());

    h.send_callback("ChannelSDK", "PayResult", "WAIT");
    h.reset();
    EXPECT_EQ(h.pending_callbacks(), 0u);
    EXPECT_TRUE(h.calls().empty());
    EXPECT_TRUE(h.has_class("UnityPlayer"));
    h.unregister_class("UnityPlayer");
    EXPECT_FALSE(h.has_class("UnityPlayer"));
}

TEST_F(HostTest, JournalKeepsTheLatestCalls) {
    h.register_class("Ads").on_static("LoadAd", [](const HostArgs&) { return HostValue(); });
    for (int i = 0; i < static_cast<int>(Host::kJournalSize) + 10; ++i) h.call_static("Ads", "LoadAd", {i});
    ASSERT_EQ(h.calls().size(), Host::kJournalSize);
    // 266 calls carry the arguments 0 to 265. The journal holds 256, so the first ten are gone and
    // the oldest left is 10.
    EXPECT_EQ(h.calls().front().args, HostArgs{10});
}

// The receiving end of a channel bridge.
struct PaymentBridge : Behaviour {
    std::vector<std::string> results;
    int ready = 0;
    static void describe_methods(Methods& m) {
        m.add("PayResult", &PaymentBridge::pay_result);
        m.add("CanPlay", &PaymentBridge::can_play);
    }
    void pay_result(std::string result) { results.push_back(std::move(result)); }
    void can_play() { ++ready; }
};

class HostInEngine : public testing::EngineTest {
  protected:
    ~HostInEngine() override { host().unregister_class("Pay"); }
};

TEST_F(HostInEngine, CallbacksReachTheNamedObjectInTheNextFrame) {
    auto& bridge = make_object("ChannelSDK").add_component<PaymentBridge>();
    host().register_class("Pay").on_static("Pay", [](const HostArgs&) {
        host().send_callback("ChannelSDK", "PayResult", "SUCCESS");
        // Carries no argument, so an empty Value is sent along; can_play must be reached all the
        // same, though it takes no parameter.
        host().send_callback("ChannelSDK", "CanPlay");
        host().send_callback("Missing", "PayResult", "SUCCESS");
        return HostValue();
    });
    host().call_static("Pay", "Pay");
    EXPECT_TRUE(bridge.results.empty());
    step();
    EXPECT_EQ(bridge.results, std::vector<std::string>{"SUCCESS"});
    EXPECT_EQ(bridge.ready, 1);
    // The callback to an absent object is logged without disturbing the two queued ahead of it.
    EXPECT_TRUE(log().contains("host callback Missing.PayResult(\"SUCCESS\") reached no method"));
}

TEST_F(HostInEngine, RunResetDropsPendingCallbacksAndEveryRunIsPumped) {
    host().send_callback("ChannelSDK", "PayResult", "SUCCESS");
    // The new run must drop the first callback and also deliver the second, so a result list
    // holding FAILURE alone proves both.
    reset_run();
    EXPECT_EQ(host().pending_callbacks(), 0u);
    auto& bridge = make_object("ChannelSDK").add_component<PaymentBridge>();
    host().send_callback("ChannelSDK", "PayResult", "FAILURE");
    step();
    EXPECT_EQ(bridge.results, std::vector<std::string>{"FAILURE"});
}

TEST(HostValue, ConvertsNumbersAndKeepsKindsApart) {
    EXPECT_EQ(HostValue(3.9).as_int(), 3);
    // 2 to the power 40 does not fit in 32 bits, so this fails if the value passes through int.
    EXPECT_EQ(HostValue(std::int64_t{1} << 40).as_int64(), std::int64_t{1} << 40);
    EXPECT_FLOAT_EQ(HostValue(7).as_float(), 7.0f);
    EXPECT_TRUE(HostValue(1).as_bool());
    EXPECT_EQ(HostValue("12").as_int(-1), -1);  // text is not a number
    EXPECT_EQ(HostValue(12).as_string(), "");
    EXPECT_EQ(HostValue().as_double(0.5), 0.5);
    EXPECT_EQ(HostValue("x").kind(), HostValue::Kind::String);
    // Equality looks at the kind first, so an int 1 and a double 1.0 differ although as_int gives
    // 1 for both.
    EXPECT_NE(HostValue(1), HostValue(1.0));
    EXPECT_EQ(HostValue(HostValue::List{1, "a", {}, 0.5f}).describe(), "[1, \"a\", none, 0.5]");
    EXPECT_EQ(HostValue(true).describe(), "true");
}

}  // namespace
}  // namespace engine
