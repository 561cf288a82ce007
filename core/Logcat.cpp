#include "core/Logcat.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/ui/label.h"

namespace {

struct Subscriber {
    Logcat::subscription id;
    Logcat::logDele callback;
};
using SubscriberList = std::vector<Subscriber>;

// The list is replaced whole on every change, so Log can call a snapshot without holding the lock
// (a subscriber may join or leave from inside its callback).
std::mutex g_lock;
std::shared_ptr<const SubscriberList> g_subscribers = std::make_shared<SubscriberList>();
Logcat::subscription g_next_id = 1;

}  // namespace

Logcat::subscription Logcat::join_logEvent(logDele callback) {
    std::lock_guard lock(g_lock);
    auto next = std::make_shared<SubscriberList>(*g_subscribers);
    const subscription id = g_next_id++;
    next->push_back({id, std::move(callback)});
    g_subscribers = std::move(next);
    return id;
}

void Logcat::leave_logEvent(subscription id) {
    std::lock_guard lock(g_lock);
    auto next = std::make_shared<SubscriberList>(*g_subscribers);
    std::erase_if(*next, [id](const Subscriber& s) { return s.id == id; });
    g_subscribers = std::move(next);
}

void Logcat::Log(const std::string& msg) {
    std::shared_ptr<const SubscriberList> snapshot;
    {
        std::lock_guard lock(g_lock);
        snapshot = g_subscribers;
    }
    for (const Subscriber& s : *snapshot) {
        if (s.callback) s.callback(msg);
    }
}

void Logcat::describe(engine::Fields& f) {
    f.add("text", &Logcat::text);
}

void Logcat::ShowLog(const std::string& msg) {
    if (engine::UILabel* label = text.get()) label->set_text(label->text() + "\n" + msg);
}

void Logcat::awake() {
    m_subscription = join_logEvent([self = engine::Ref<Logcat>(this)](const std::string& msg) {
        if (Logcat* console = self.get()) console->ShowLog(msg);
    });
}

void Logcat::on_destroy() {
    // Leaving keeps a destroyed console's callback from piling up in the event.
    leave_logEvent(m_subscription);
    m_subscription = 0;
}
