#include "engine/host/host.h"

#include <limits>
#include <optional>

#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/run_local.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Nothing comes back for a list or an object, which is different from a Value that is itself
// empty: a none argument is still delivered.
std::optional<Value> to_scene_value(const HostValue& v) {
    switch (v.kind()) {
        case HostValue::Kind::None:
            return Value();
        case HostValue::Kind::Bool:
            return Value(v.as_bool());
        case HostValue::Kind::Int:
            return Value(v.as_int());
        case HostValue::Kind::Int64: {
            const auto n = v.as_int64();
            // A number outside the int range travels as text instead of being cut: 3000000000
            // arrives as "3000000000", while 5 arrives as the int 5.
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                return Value(std::to_string(n));
            return Value(static_cast<int>(n));
        }
        case HostValue::Kind::Float:
        case HostValue::Kind::Double:
            // Both kinds go through as_float, so a double loses its extra precision on the way to
            // the scene.
            return Value(v.as_float());
        case HostValue::Kind::String:
            return Value(v.as_string());
        default:
            return std::nullopt;
    }
}

}  // namespace

bool deliver_to_scene(const HostCallback& callback) {
    const auto value = to_scene_value(callback.argument);
    if (!value) {
        log_warningf("host callback {}.{}: a {} cannot be passed to the scene", callback.object,
                     callback.method, callback.argument.describe());
        return false;
    }
    SceneObject* target = find_object(callback.object);
    // A missing object and an object that gives no positive count both yield false, which
    // deliver_callbacks logs as a callback that reached no method.
    return target && target->send_message(callback.method, *value) > 0;
}

HostClass& HostClass::on_construct(Constructor fn) {
    m_constructor = std::move(fn);
    return *this;
}

HostClass& HostClass::on_static(std::string method, StaticMethod fn) {
    m_statics.insert_or_assign(std::move(method), std::move(fn));
    return *this;
}

HostClass& HostClass::on_method(std::string method, Method fn) {
    m_methods.insert_or_assign(std::move(method), std::move(fn));
    return *this;
}

HostClass& HostClass::static_field(std::string field, FieldGetter getter) {
    m_fields.insert_or_assign(std::move(field), std::move(getter));
    return *this;
}

HostClass& HostClass::static_field(std::string field, HostValue value) {
    // Wrapping the fixed value in a getter leaves get_static a single path; each read hands out a
    // copy of the value.
    return static_field(std::move(field), [value = std::move(value)] { return value; });
}

HostValue HostObject::call(std::string_view method, const HostArgs& args) {
    m_owner.join_run();
    // Journaled before the lookup, so a call to an unknown method still shows up in calls().
    m_owner.record(class_name(), method, args, false);
    auto it = m_class->m_methods.find(method);
    if (it == m_class->m_methods.end()) {
        log_warningf("host: class {} has no method {}", class_name(), method);
        return {};
    }
    // A copy, so a stand-in may replace its own entry while it runs.
    auto fn = it->second;
    return fn(*this, args);
}

HostValue HostObject::field(std::string_view name) const {
    auto it = m_fields.find(name);
    return it == m_fields.end() ? HostValue() : it->second;
}

void HostObject::set_field(std::string name, HostValue value) {
    m_fields.insert_or_assign(std::move(name), std::move(value));
}

Host::Host(bool is_process_host) : m_is_process_host(is_process_host) {}

namespace {

// What the process host is to one run: its frames deliver the callbacks, and its end drops what is
// still queued and the journal (the classes stay, as code does).
struct HostRun {
    ~HostRun() { host().reset(); }
};

// The set-up adds the frame pump to the current engine, and join_run reaches it through get(). The
// pump looks up host() when it fires, so it holds no pointer of its own.
RunLocal<HostRun> g_host_run(RunOrder::host, [](HostRun&) {
    Engine::current().add_frame_pump([] { host().deliver_callbacks(); }, RunOrder::host);
});

}  // namespace

void Host::join_run() {
    // get() is called for its effect alone. A hand-made Host skips it and so never delivers
    // through an engine's frames.
    if (m_is_process_host) (void)g_host_run.get();
}

HostClass& Host::register_class(std::string name) {
    join_run();
    // The class copies the name here, before the next line moves it into the map key. A new
    // HostClass is made instead of clearing the old one, because live objects may still share the
    // old one.
    auto host_class = std::make_shared<HostClass>(name);
    auto& slot = m_classes[std::move(name)];
    slot = std::move(host_class);
    return *slot;
}

void Host::unregister_class(std::string_view name) {
    // Erasing by iterator lets the string_view serve as the key without building a std::string.
    if (auto it = m_classes.find(name); it != m_classes.end()) m_classes.erase(it);
}

bool Host::has_class(std::string_view name) const {
    return m_classes.contains(name);
}

std::shared_ptr<HostClass> Host::find(std::string_view class_name) const {
    auto it = m_classes.find(class_name);
    if (it == m_classes.end()) return nullptr;
    return it->second;
}

HostObjectPtr Host::create(std::string_view class_name, const HostArgs& args) {
    join_run();
    auto host_class = find(class_name);
    if (!host_class) {
        log_warningf("host: no class named {}", class_name);
        return nullptr;
    }
    // Recorded ahead of the constructor, so calls made inside it come later in the journal than
    // the creation itself.
    record(host_class->name(), "<init>", args, false);
    auto object = std::make_shared<HostObject>(*this, host_class);
    // An empty constructor is skipped. The object is already fully built, so the function can set
    // fields on it through self.
    if (auto construct = host_class->m_constructor) construct(*object, args);
    return object;
}

HostValue Host::call_static(std::string_view class_name, std::string_view method, const HostArgs& args) {
    join_run();
    auto host_class = find(class_name);
    if (!host_class) {
        log_warningf("host: no class named {} (static {})", class_name, method);
        return {};
    }
    record(host_class->name(), method, args, true);
    auto it = host_class->m_statics.find(method);
    if (it == host_class->m_statics.end()) {
        log_warningf("host: class {} has no static method {}", class_name, method);
        return {};
    }
    auto fn = it->second;
    return fn(args);
}

HostValue Host::get_static(std::string_view class_name, std::string_view field) {
    join_run();
    auto host_class = find(class_name);
    if (!host_class) {
        log_warningf("host: no class named {} (field {})", class_name, field);
        return {};
    }
    // Field reads are not journaled, unlike creations and method calls.
    auto it = host_class->m_fields.find(field);
    if (it == host_class->m_fields.end()) {
        log_warningf("host: class {} has no static field {}", class_name, field);
        return {};
    }
    auto getter = it->second;
    return getter();
}

void Host::record(const std::string& class_name, std::string_view method, const HostArgs& args,
                  bool is_static) {
    // Dropping the oldest entry before adding keeps the journal at 256 at most: the 257th call
    // pushes out the first.
    if (m_calls.size() == kJournalSize) m_calls.pop_front();
    m_calls.push_back({class_name, std::string(method), args, is_static});
}

void Host::send_callback(std::string object, std::string method, HostValue argument) {
    join_run();
    std::lock_guard lock(m_queue_mutex);
    m_queue.push_back({std::move(object), std::move(method), std::move(argument)});
}

std::size_t Host::pending_callbacks() const {
    std::lock_guard lock(m_queue_mutex);
    return m_queue.size();
}

std::size_t Host::deliver_callbacks() {
    std::vector<HostCallback> due;
    {
        std::lock_guard lock(m_queue_mutex);
        // The whole queue is taken under the lock and delivered after releasing it. A receiver may
        // then call send_callback without deadlocking on the same mutex, and what it sends lands
        // in the emptied queue for the next delivery.
        due.swap(m_queue);
    }
    std::size_t delivered = 0;
    for (const auto& callback : due) {
        // An empty delivery function counts as not reached. Such a callback is logged and dropped,
        // not queued again.
        if (m_delivery && m_delivery(callback)) {
            ++delivered;
            continue;
        }
        log_warningf("host callback {}.{}({}) reached no method", callback.object, callback.method,
                     callback.argument.describe());
    }
    return delivered;
}

void Host::reset() {
    {
        std::lock_guard lock(m_queue_mutex);
        m_queue.clear();
    }
    // The lock covers the queue alone; the journal is cleared outside it, so reset belongs on the
    // thread that makes the calls.
    m_calls.clear();
}

Host& host() {
    static Host h(true);
    return h;
}

}  // namespace engine
