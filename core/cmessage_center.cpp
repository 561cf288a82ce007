#include "core/cmessage_center.h"
#include "core/sys.h"

#include <algorithm>
#include <exception>

#include "core/timer.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace {

// A weak reference reaches a handler through the engine object it is part of.
engine::Ref<IMessage> handle_ref(IMessage* handler) {
    return engine::ref_cast<IMessage>(engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(handler)));
}

}  // namespace

void cmessage_center::post(std::shared_ptr<s_message> message) {
    if (!message) return;
    if (cmessage_center* bus = _instance.get()) {
        bus->add_message(std::move(message));
    } else {
        engine::logf("cmessage_center: no bus, message \"{}\" is lost", message->m_type);
    }
}

void cmessage_center::post(std::string type, float delay) {
    post(std::make_shared<s_message>(std::move(type), delay));
}

void cmessage_center::join(IMessage* handler) {
    if (cmessage_center* bus = _instance.get()) {
        bus->add_handle(handler);
    } else if (handler) {
        engine::log("cmessage_center: no bus to join");
    }
}

void cmessage_center::leave(IMessage* handler) {
    if (cmessage_center* bus = _instance.get()) bus->remove_handle(handler);
}

void cmessage_center::awake() {
    (void)claim_instance();
}

void cmessage_center::on_destroy() {
    (void)release_instance();
}

void cmessage_center::add_message(std::shared_ptr<s_message> message) {
    if (message) m_temp_messages.push_back(std::move(message));
}

void cmessage_center::add_net_message(std::shared_ptr<s_net_message> message) {
    if (message) m_net_messages.push_back(std::move(message));
}

void cmessage_center::add_handle(IMessage* handler) {
    if (!handler) return;
    engine::Ref<IMessage> ref = handle_ref(handler);
    if (!ref) {
        engine::log_error("cmessage_center: a handler must be a live engine component or object; refused");
        return;
    }
    if (std::find(m_handles.begin(), m_handles.end(), ref) != m_handles.end()) return;
    m_handles.push_back(ref);
    if (m_in_step) m_live.push_back(handler);  // offered what is still to come this step
}

void cmessage_center::remove_handle(IMessage* handler) {
    if (!handler) return;
    const engine::Ref<IMessage> ref = handle_ref(handler);
    if (ref.is_empty_ref()) return;
    if (m_in_step) {
        for (std::size_t i = 0; i < m_handles.size(); ++i) {
            if (m_handles[i] != ref) continue;
            m_handles[i].reset();
            m_live[i] = nullptr;
        }
    } else {
        std::erase(m_handles, ref);
    }
}

int cmessage_center::get_message_num(std::string_view type) const {
    // During a timed pass the slots of delivered messages are empty until the pass ends.
    return static_cast<int>(std::count_if(m_messages.begin(), m_messages.end(),
                                          [&](const auto& m) { return m && m->m_type == type; }));
}

void cmessage_center::handle_message() {
    if (m_in_step) {
        engine::log_error("cmessage_center: handle_message called during its own step; ignored");
        return;
    }
    m_in_step = true;
    m_messages.insert(m_messages.end(), std::make_move_iterator(m_temp_messages.begin()),
                      std::make_move_iterator(m_temp_messages.end()));
    m_temp_messages.clear();
    if (!sys::is_loading()) {
        take_live_handlers();
        deliver_timed(engine::time().delta());
        deliver_net();
    }
    m_in_step = false;
}

void cmessage_center::take_live_handlers() {
    std::erase_if(m_handles, [](const engine::Ref<IMessage>& h) { return !h; });
    m_live.clear();
    for (const auto& h : m_handles) m_live.push_back(h.get());
    m_live_at = engine::detail::g_destroyed;
}

void cmessage_center::recheck_live() {
    for (std::size_t i = 0; i < m_live.size(); ++i) {
        if (m_live[i] && !m_handles[i]) m_live[i] = nullptr;
    }
    m_live_at = engine::detail::g_destroyed;
}

// Handlers can only post to m_temp_messages, so the queue keeps its length during the walk: a due
// message leaves its slot empty while it is delivered (handlers that look at the queue see every
// message still waiting, in place), and the empty slots go in one pass at the end.
void cmessage_center::deliver_timed(float frame_time) {
    bool delivered = false;
    int time_of_day = 0;  // read once: the step's messages all go out at that time
    for (std::size_t i = 0; i < m_messages.size(); ++i) {
        if (m_messages[i]->time > 0.0f) {
            m_messages[i]->time -= frame_time;
            continue;
        }
        const std::shared_ptr<s_message> due = std::move(m_messages[i]);
        if (!delivered) time_of_day = timer::time_today();
        delivered = true;
        if (m_transcript.size() == kTranscriptLength) m_transcript.pop_front();
        m_transcript.push_back({time_of_day, due});
        ++m_delivered_count;
        deliver(due);
    }
    if (delivered) std::erase(m_messages, nullptr);
}

// Handlers that register during the walk are appended and offered the message too; the list is
// re-read at every place for that.
void cmessage_center::deliver(const std::shared_ptr<s_message>& message) {
    for (std::size_t i = 0; i < m_live.size(); ++i) {
        if (engine::detail::g_destroyed != m_live_at) recheck_live();
        IMessage* handler = m_live[i];
        if (!handler) continue;
        try {
            handler->message(message);
        } catch (const std::exception& e) {
            report_failure(*handler, message->m_type, e.what());
        } catch (...) {
            report_failure(*handler, message->m_type, "unknown exception");
        }
    }
}

void cmessage_center::deliver_net() {
    while (!m_net_messages.empty()) {
        const std::shared_ptr<s_net_message> message = std::move(m_net_messages.front());
        m_net_messages.pop_front();
        for (std::size_t i = 0; i < m_live.size(); ++i) {
            if (engine::detail::g_destroyed != m_live_at) recheck_live();
            IMessage* handler = m_live[i];
            if (!handler) continue;
            try {
                handler->net_message(message);
            } catch (const std::exception& e) {
                report_failure(*handler, "network message " + message->m_des, e.what());
            } catch (...) {
                report_failure(*handler, "network message " + message->m_des, "unknown exception");
            }
        }
    }
}

void cmessage_center::report_failure(IMessage& handler, std::string_view what, std::string_view error) const {
    std::string who = "a handler";
    if (auto* component = dynamic_cast<engine::Component*>(&handler)) {
        who = fmt::format("{} on \"{}\"", component->type_name(), component->name());
    }
    engine::log_errorf("cmessage_center: {} failed on \"{}\": {}", who, what, error);
}
