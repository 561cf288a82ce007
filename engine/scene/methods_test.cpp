/*
 * Exercises calling component methods by name: to all components of an object with send_message,
 * to one component with call, and after a delay with invoke. Page lists its methods in
 * describe_methods, and each one appends to g_calls, which shows who was called, in what order and
 * with which converted argument. The delayed tests move time on with advance_seconds and count the
 * entries.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

std::vector<std::string> g_calls;

struct Page : Behaviour {
    std::string tag = "page";
    void on_hover() { g_calls.push_back(tag + ".OnHover"); }
    void set_level(int level) { g_calls.push_back(tag + ".SetLevel " + std::to_string(level)); }
    void callback(const Value& v) { g_calls.push_back(tag + ".Callback " + v.describe()); }
    void tick() { g_calls.push_back(tag + ".Tick"); }
    static void describe_methods(Methods& m) {
        m.add("OnHover", &Page::on_hover);
        m.add("SetLevel", &Page::set_level);
        m.add("Callback", &Page::callback);
        m.add("Tick", &Page::tick);
    }
};
// Lists no methods, so send_message must pass over it without counting it.
struct Other : Component {};

class NamedMethods : public testing::EngineTest {
  protected:
    NamedMethods() { g_calls.clear(); }
};

TEST_F(NamedMethods, SendMessageCallsEveryComponentThatHasTheMethod) {
    SceneObject& o = make_object("o");
    o.add_component<Page>().tag = "first";
    o.add_component<Other>();
    o.add_component<Page>().tag = "second";
    // The result is the number of components that were called: two Pages, while Other between them
    // adds nothing.
    EXPECT_EQ(o.send_message("OnHover"), 2);
    EXPECT_EQ(o.send_message("SetLevel", 3), 2);
    EXPECT_EQ(o.send_message("Callback", "hi"), 2);
    EXPECT_EQ(o.send_message("Missing"), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first.OnHover", "second.OnHover", "first.SetLevel 3",
                                                 "second.SetLevel 3", "first.Callback \"hi\"",
                                                 "second.Callback \"hi\""}));
}

TEST_F(NamedMethods, ArgumentsConvertBetweenNumbersButNotFromText) {
    auto& p = make_object("o").add_component<Page>();
    // The float is cut to the int 2, as the recorded call below shows.
    EXPECT_TRUE(p.call("SetLevel", 2.7f));
    // The text "7" is not read as a number: the call is refused, logged and leaves no entry.
    EXPECT_FALSE(p.call("SetLevel", "7"));
    EXPECT_TRUE(log().contains("SetLevel"));
    EXPECT_FALSE(p.call("Nope"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"page.SetLevel 2"}));
}

TEST_F(NamedMethods, InvokeRunsAfterTheDelayAndCancelStopsIt) {
    auto& p = make_object("o").add_component<Page>();
    p.invoke("Tick", 0.1f);
    EXPECT_TRUE(p.is_invoking("Tick"));
    EXPECT_TRUE(p.is_invoking());
    advance_seconds(0.08);
    EXPECT_TRUE(g_calls.empty());
    // The total is now 0.1 s, so the call is due.
    advance_seconds(0.02);
    EXPECT_EQ(g_calls.size(), 1u);
    EXPECT_FALSE(p.is_invoking("Tick"));

    g_calls.clear();
    p.invoke("Tick", 0.1f);
    p.invoke("OnHover", 0.1f);
    // Cancels by name, so OnHover, due at the same time, must still run.
    p.cancel_invoke("Tick");
    EXPECT_FALSE(p.is_invoking("Tick"));
    advance_seconds(0.2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"page.OnHover"}));
}

TEST_F(NamedMethods, InvokeRepeatingUntilCancelled) {
    auto& p = make_object("o").add_component<Page>();
    p.invoke_repeating("Tick", 0.1f, 0.2f);
    // The extra millisecond keeps rounding in the summed time from missing the call at 0.5.
    advance_seconds(0.5 + 1e-3);  // due at 0.1, 0.3, 0.5
    EXPECT_EQ(g_calls.size(), 3u);
    p.cancel_invoke();
    EXPECT_FALSE(p.is_invoking());
    advance_seconds(1.0);
    EXPECT_EQ(g_calls.size(), 3u);
}

TEST_F(NamedMethods, InvokeOfAnUnknownMethodIsRefusedAndItEndsWithItsComponent) {
    auto& p = make_object("o").add_component<Page>();
    p.invoke("Nope", 0.0f);
    // An unknown name is refused at once, so nothing is left pending even with a delay of zero.
    EXPECT_FALSE(p.is_invoking());
    EXPECT_TRUE(log().contains("Nope"));

    p.invoke("Tick", 0.1f);
    p.object().set_active(false);  // delayed calls keep running on inactive objects
    advance_seconds(0.12);
    EXPECT_EQ(g_calls.size(), 1u);
    p.invoke("Tick", 0.1f);
    // Destroying the object drops the pending call, so the count stays at one.
    destroy_now(&p.object());
    advance_seconds(0.2);
    EXPECT_EQ(g_calls.size(), 1u);
}

}  // namespace
}  // namespace engine
