#pragma once
// The host bridge. A phone game reaches its host's classes by name (payment channels, channel logins,
// ads, the clipboard, the media scanner): it creates objects of a class, calls static and instance
// methods with values in and out, reads static fields, and the host answers later by calling a named
// method of a named scene object. Here the host classes are our own stand-ins, registered by name
// with lambdas, so every outcome can be played and tested:
//
//     host().register_class("com.example.Pay")
//         .on_static("Pay", [](const HostArgs&) { host().send_callback("Shop", "PayResult", "SUCCESS");
//                                                return HostValue(); });
//
// Calls run at once on the main thread. Callbacks wait in a queue (safe from any thread) and are
// delivered on the main thread by deliver_callbacks(), once per frame: a callback sent during a frame
// arrives in the next one. The process host (host()) lives for the process, since other threads
// queue to it; each run joins it as an engine service (RunOrder::host): the run's frames deliver,
// and the run's end drops the pending callbacks and the call journal. An unknown class, method or
// field logs one line and gives none.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host_value.h"

namespace engine {

// The host's activity class: its static field "currentActivity" is the running activity, which the
// game's bridges pass to the host's static helpers (the clipboard, the media scanner, channels).
inline constexpr const char* kHostActivityClass = "roomlife.host.PlayerActivity";

class HostClass {
  public:
    using Constructor = std::function<void(HostObject& self, const HostArgs& args)>;
    using StaticMethod = std::function<HostValue(const HostArgs& args)>;
    using Method = std::function<HostValue(HostObject& self, const HostArgs& args)>;
    using FieldGetter = std::function<HostValue()>;

    explicit HostClass(std::string name) : m_name(std::move(name)) {}
    [[nodiscard]] const std::string& name() const { return m_name; }

    // Chained set-up of a stand-in. A later entry of the same name replaces the earlier one.
    HostClass& on_construct(Constructor fn);
    HostClass& on_static(std::string method, StaticMethod fn);
    HostClass& on_method(std::string method, Method fn);
    HostClass& static_field(std::string field, FieldGetter getter);
    HostClass& static_field(std::string field, HostValue value);

  private:
    friend class Host;
    friend class HostObject;

    std::string m_name;
    Constructor m_constructor;
    std::map<std::string, StaticMethod, std::less<>> m_statics;
    std::map<std::string, Method, std::less<>> m_methods;
    std::map<std::string, FieldGetter, std::less<>> m_fields;
};

class Host;

// An object of a host class. It keeps its class alive, so it works on after the class is replaced;
// its calls are journaled by the host that made it, which must outlive it.
class HostObject {
  public:
    HostObject(Host& owner, std::shared_ptr<HostClass> host_class)
        : m_owner(owner), m_class(std::move(host_class)) {}

    [[nodiscard]] const std::string& class_name() const { return m_class->name(); }
    HostValue call(std::string_view method, const HostArgs& args = {});

    // State a stand-in keeps per object; none when never set.
    [[nodiscard]] HostValue field(std::string_view name) const;
    void set_field(std::string name, HostValue value);

  private:
    Host& m_owner;
    std::shared_ptr<HostClass> m_class;
    std::map<std::string, HostValue, std::less<>> m_fields;
};

// One call the game made, for tests to check.
struct HostCall {
    std::string class_name;
    std::string method;  // "<init>" for a creation
    HostArgs args;
    bool is_static = false;

    bool operator==(const HostCall&) const = default;
};

// A call from the host to the named method of a named scene object.
struct HostCallback {
    std::string object;
    std::string method;
    HostValue argument;
};

// Hands one callback to the scene; false when no such object or method is there.
using HostDelivery = std::function<bool(const HostCallback&)>;

// The default delivery: send_message to the active scene object of that name (by name or path), with
// the argument as the method's one value. Lists and objects cannot travel to the scene.
bool deliver_to_scene(const HostCallback& callback);

class Host {
  public:
    static constexpr std::size_t kJournalSize = 256;

    Host() : Host(false) {}
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // A fresh class under this name, replacing any earlier one.
    HostClass& register_class(std::string name);
    void unregister_class(std::string_view name);
    [[nodiscard]] bool has_class(std::string_view name) const;

    // Null for an unknown class.
    HostObjectPtr create(std::string_view class_name, const HostArgs& args = {});
    HostValue call_static(std::string_view class_name, std::string_view method, const HostArgs& args = {});
    HostValue get_static(std::string_view class_name, std::string_view field);

    // The latest calls, oldest first (creations and method calls, at most kJournalSize).
    [[nodiscard]] const std::deque<HostCall>& calls() const { return m_calls; }
    void clear_calls() { m_calls.clear(); }

    // Queues a callback; any thread.
    void send_callback(std::string object, std::string method, HostValue argument = {});
    [[nodiscard]] std::size_t pending_callbacks() const;
    // Delivers the callbacks queued before this call, in order; returns how many reached their method.
    std::size_t deliver_callbacks();
    // Replaces how callbacks reach the scene (tests, and the engine once its scenes exist).
    void set_delivery(HostDelivery delivery) { m_delivery = std::move(delivery); }

    // A new run: pending callbacks and the call journal are dropped; classes stay registered.
    void reset();
    // Main thread: makes sure this run's frames deliver the callbacks (the process host only). The
    // run's start does this, and so does every call, for code that runs without engine::reset_run().
    void join_run();

  private:
    friend class HostObject;
    friend Host& host();
    explicit Host(bool is_process_host);
    void record(const std::string& class_name, std::string_view method, const HostArgs& args, bool is_static);
    [[nodiscard]] std::shared_ptr<HostClass> find(std::string_view class_name) const;

    std::map<std::string, std::shared_ptr<HostClass>, std::less<>> m_classes;
    std::deque<HostCall> m_calls;
    HostDelivery m_delivery = deliver_to_scene;
    const bool m_is_process_host;      // hand-made hosts (tests) are pumped by hand
    mutable std::mutex m_queue_mutex;  // guards only the callback queue, which other threads may fill
    std::vector<HostCallback> m_queue;
};

// The host of this process.
[[nodiscard]] Host& host();

}  // namespace engine
