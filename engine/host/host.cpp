#include "engine/host/host.h"

#include "engine/log.h"

namespace engine {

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
    return static_field(std::move(field), [value = std::move(value)] { return value; });
}

HostValue HostObject::call(std::string_view method, const HostArgs& args) {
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

void HostObject::set_field(std::string name, HostValue value) { m_fields.insert_or_assign(std::move(name), std::move(value)); }

HostClass& Host::register_class(std::string name) {
    auto host_class = std::make_shared<HostClass>(name);
    auto& slot = m_classes[std::move(name)];
    slot = std::move(host_class);
    return *slot;
}

void Host::unregister_class(std::string_view name) {
    if (auto it = m_classes.find(name); it != m_classes.end()) m_classes.erase(it);
}

bool Host::has_class(std::string_view name) const { return m_classes.contains(name); }

std::shared_ptr<HostClass> Host::find(std::string_view class_name) const {
    auto it = m_classes.find(class_name);
    if (it == m_classes.end()) return nullptr;
    return it->second;
}

HostObjectPtr Host::create(std::string_view class_name, const HostArgs& args) {
    auto host_class = find(class_name);
    if (!host_class) {
        log_warningf("host: no class named {}", class_name);
        return nullptr;
    }
    record(host_class->name(), "<init>", args, false);
    auto object = std::make_shared<HostObject>(*this, host_class);
    if (auto construct = host_class->m_constructor) construct(*object, args);
    return object;
}

HostValue Host::call_static(std::string_view class_name, std::string_view method, const HostArgs& args) {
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
    auto host_class = find(class_name);
    if (!host_class) {
        log_warningf("host: no class named {} (field {})", class_name, field);
        return {};
    }
    auto it = host_class->m_fields.find(field);
    if (it == host_class->m_fields.end()) {
        log_warningf("host: class {} has no static field {}", class_name, field);
        return {};
    }
    auto getter = it->second;
    return getter();
}

void Host::record(const std::string& class_name, std::string_view method, const HostArgs& args, bool is_static) {
    if (m_calls.size() == kJournalSize) m_calls.pop_front();
    m_calls.push_back({class_name, std::string(method), args, is_static});
}

void Host::send_callback(std::string object, std::string method, HostValue argument) {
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
        due.swap(m_queue);
    }
    std::size_t delivered = 0;
    for (const auto& callback : due) {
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
    m_calls.clear();
}

Host& host() {
    static Host h;
    return h;
}

}  // namespace engine
