// Contact and trigger notifications: which colliders touch after a step, compared with the step
// before, delivered as named methods (see physics_world.h for the rules).

#include <algorithm>
#include <unordered_set>

#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::ColliderEntry;
using detail::Touch;
using detail::TouchKey;

namespace {

// Surfaces closer than this count as touching, so resting contacts do not flicker.
constexpr float kContactOffset = 0.01f;

// Multiplying one half first makes the order of the two count: a plain xor would give the keys (1,
// 2) and (2, 1) the same value, 3.
struct TouchKeyHash {
    std::size_t operator()(const TouchKey& k) const {
        return std::hash<std::uint64_t>()(k.first * 0x9e3779b97f4a7c15ULL ^ k.second);
    }
};

// False for a static collider, which has no body, as well as for one on a kinematic body.
bool dynamic_body(const Collider& c) {
    const Rigidbody* r = c.attached_rigidbody();
    return r && !r->is_kinematic();
}

// Whether the two give notifications at all, and of which kind.
bool qualifies(const Collider& a, const Collider& b, bool trigger) {
    // For a trigger any body will do, even a kinematic one. Two solid colliders need at least one
    // body that is not kinematic, so a kinematic door against a static wall reports nothing.
    if (trigger) return a.attached_rigidbody() || b.attached_rigidbody();
    return dynamic_body(a) || dynamic_body(b);
}

}  // namespace

void PhysicsWorld::deliver_touches() {
    Impl& impl = *m_impl;
    std::vector<std::pair<TouchKey, Touch>> now;
    std::unordered_set<TouchKey, TouchKeyHash> seen;
    const int manifolds = impl.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = impl.dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& point = m->getContactPoint(p);
            // The distance is negative when the surfaces overlap. A gap of 0.005 still counts as
            // touching, one of 0.02 does not.
            if (point.getDistance() > kContactOffset) continue;
            // A body can carry several colliders in one compound shape, so the point's index is
            // needed to find which of them was touched.
            Collider* a = Impl::collider_at(m->getBody0(), point.m_index0);
            Collider* b = Impl::collider_at(m->getBody1(), point.m_index1);
            if (!a || !b || a == b || !a->m_entry || !b->m_entry) continue;
            // Bullet may name the two in either order. Sorting them by entry order gives one key
            // per pair: orders 7 and 3 become {3, 7} both ways round, so the pair is recognised in
            // the next step.
            if (b->m_entry->order < a->m_entry->order) std::swap(a, b);
            const TouchKey key{a->m_entry->order, b->m_entry->order};
            // A pair can have many contact points, and even several manifolds; the first point
            // that gets here settles it.
            if (!seen.insert(key).second) continue;
            const bool trigger = a->is_trigger() || b->is_trigger();
            if (!qualifies(*a, *b, trigger)) continue;
            now.push_back({key, Touch{Ref<Collider>(a), Ref<Collider>(b), trigger}});
        }
    }
    std::unordered_set<TouchKey, TouchKeyHash> before;
    for (const auto& [key, touch] : impl.touching) before.insert(key);
    const std::vector<std::pair<TouchKey, Touch>> ended = [&] {
        std::vector<std::pair<TouchKey, Touch>> out;
        for (const auto& t : impl.touching) {
            if (!seen.contains(t.first)) out.push_back(t);
        }
        return out;
    }();
    // Stored before any message goes out. The loops below run over the local lists, so a handler
    // that changes the world cannot disturb them.
    impl.touching = now;

    // Each side hears it on its object, and on its body's object when that is another one.
    auto tell = [this](const Ref<Collider>& self, const Ref<Collider>& other, const char* method) {
        // Resolved anew for each message, because an earlier handler may have destroyed either
        // collider; the message is then dropped.
        Collider* s = self.get();
        Collider* o = other.get();
        if (!s || !o) return;
        Ref<SceneObject> object = s->object().ref();
        const Rigidbody* body = s->attached_rigidbody();
        // Left empty when the body sits on the collider's own object, which would otherwise hear
        // the same message twice.
        Ref<SceneObject> body_object =
            body && &body->object() != &s->object() ? body->object().ref() : Ref<SceneObject>();
        const Value value(&o->object());
        // Names the other collider only while the messages run, and is cleared afterwards.
        m_other = o;
        if (object) object->send_message(method, value);
        // The first message may have destroyed the other collider, so it is checked again before
        // the body's object hears of it.
        if (body_object && other) body_object->send_message(method, value);
        m_other = nullptr;
    };
    auto tell_both = [&](const Touch& t, const char* trigger_method, const char* contact_method) {
        const char* method = t.trigger ? trigger_method : contact_method;
        tell(t.a, t.b, method);
        tell(t.b, t.a, method);
    };
    for (const auto& [key, touch] : now) {
        if (before.contains(key))
            tell_both(touch, "OnTriggerStay", "OnCollisionStay");
        else
            tell_both(touch, "OnTriggerEnter", "OnCollisionEnter");
    }
    // Ended pairs come from the stored list, so they use the trigger flag recorded when they last
    // touched, not the present one.
    for (const auto& [key, touch] : ended) tell_both(touch, "OnTriggerExit", "OnCollisionExit");
}

}  // namespace engine
