/*
 * Keeps the run's list of joined rigs and calls their hooks before and after animation. Rigs enter
 * and leave through BoneRig, whose flag makes a repeated join or leave do nothing. Changes asked
 * for during a walk must not move the list's entries: a leaving rig is only nulled and a joining
 * one waits until the walk ends.
 */
#include "springs/bone_rigs.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/run_local.h"

namespace {
engine::RunLocal<BoneRigs> g_rigs(engine::RunOrder::game, [](BoneRigs& rigs) {
    engine::Engine& e = engine::Engine::current();
    e.add_hook(engine::FramePhase::BeforeAnimation, [&rigs] { rigs.before_animation(); });
    e.add_hook(engine::FramePhase::AfterAnimation, [&rigs] { rigs.after_animation(); });
});
}  // namespace

BoneRig::~BoneRig() {
    rig_leave();
}

void BoneRig::rig_join(Order order) {
    if (m_joined) return;
    BoneRigs::get().join(*this, order);
    m_joined = true;
}

void BoneRig::rig_leave() {
    if (!m_joined) return;
    m_joined = false;
    // With no BoneRigs to be had there is no list to leave.
    if (BoneRigs* rigs = BoneRigs::get_if()) rigs->leave(*this);
}

BoneRigs& BoneRigs::get() {
    return g_rigs.get();
}

BoneRigs* BoneRigs::get_if() {
    return g_rigs.get_if();
}

void BoneRigs::join(BoneRig& rig, BoneRig::Order order) {
    if (m_walking)
        m_joining.push_back({&rig, order});
    else
        insert({&rig, order});
}

void BoneRigs::insert(Entry entry) {
    // Strictly greater, so equal orders stay in joining order: a new 0 goes into 0, 1, 1 at index
    // 1.
    const auto at =
        std::find_if(m_rigs.begin(), m_rigs.end(), [&](const Entry& e) { return e.order > entry.order; });
    m_rigs.insert(at, entry);
}

void BoneRigs::leave(BoneRig& rig) {
    // A rig that joins and leaves within one walk is only in this list; left here, its pointer
    // would be inserted after the walk.
    std::erase_if(m_joining, [&rig](const Entry& e) { return e.rig == &rig; });
    const auto it =
        std::find_if(m_rigs.begin(), m_rigs.end(), [&rig](const Entry& e) { return e.rig == &rig; });
    if (it == m_rigs.end()) return;
    if (m_walking)
        it->rig = nullptr;  // the walk goes on over the list; it is tidied after
    else
        m_rigs.erase(it);
}

void BoneRigs::before_animation() {
    walk([](BoneRig& r) { r.before_animation(); });
}

void BoneRigs::after_animation() {
    walk([](BoneRig& r) { r.after_animation(); });
}

std::size_t BoneRigs::size() const {
    return std::size_t(
        std::count_if(m_rigs.begin(), m_rigs.end(), [](const Entry& e) { return e.rig != nullptr; }));
}

template <class Hook>
void BoneRigs::walk(Hook hook) {
    m_walking = true;
    for (const Entry& e : m_rigs) {
        if (e.rig) hook(*e.rig);
    }
    m_walking = false;
    std::erase_if(m_rigs, [](const Entry& e) { return e.rig == nullptr; });
    // These rigs missed this walk and get their first call in the next one.
    for (const Entry& e : m_joining) insert(e);
    m_joining.clear();
}
