/*
 * Turns a frame's pointer events into messages to scene objects. process replays the events
 * through press, move and release, which share one Pointer record per pointer id, and keeps the
 * hover in step with the mouse. The hit tests look for an interface area first and cast a ray into
 * the 3D world only when there is none. Handlers may destroy objects, so press, move and release
 * read the pressed Ref again after a send.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <memory>

#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/run_local.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {

// A widget on the object itself decides, even when a child's depth is higher. Otherwise the
// greatest depth below counts; found lets the first one replace the 0, so depths -5 and -3 give
// -3. With no widget at all the depth is 0.
int widget_depth(const SceneObject& object) {
    if (const auto* w = object.get_component<UIWidget>()) return w->depth();
    int depth = 0;
    bool found = false;
    for (const UIWidget* w : object.get_components_in_children<UIWidget>()) {
        depth = found ? std::max(depth, w->depth()) : w->depth();
        found = true;
    }
    return depth;
}

// Sibling indices from the scene root down: later in this order is drawn later, so on top.
std::vector<std::size_t> hierarchy_position(const SceneObject& object) {
    // Vectors compare element by element from the root, and a shorter prefix is smaller: {0, 2, 0}
    // ranks above its parent {0, 2}, and {0, 3} above both.
    std::vector<std::size_t> path;
    for (const SceneObject* o = &object; o; o = o->parent()) path.push_back(o->sibling_index());
    std::reverse(path.begin(), path.end());
    return path;
}

struct Candidate {
    SceneObject* object;
    int panel_depth;
    int widget_depth;
};

}  // namespace

SceneObject* UIEventSystem::hit_test(Vec2 ui_point) const {
    if (SceneObject* ui = hit_test_interface(ui_point)) return ui;
    return hit_test_world(UIRoot::ui_to_screen(ui_point));
}

// A set camera that is disabled is passed over but not forgotten: enabled again, it takes the
// events back.
Camera* UIEventSystem::event_camera() const {
    if (Camera* c = m_event_camera.get(); c && c->is_active_and_enabled()) return c;
    return Camera::main();
}

void UIEventSystem::set_event_camera(Camera* camera) {
    m_event_camera = Ref<Camera>(camera);
}

SceneObject* UIEventSystem::hit_test_world(Vec2 pixels) const {
    PhysicsWorld* world = physics_if_started();
    if (!world || world->empty()) return nullptr;
    const Camera* camera = event_camera();
    if (!camera) return nullptr;
    const ScreenRect r = camera->pixel_rect();
    if (pixels.x < float(r.x) || pixels.y < float(r.y) || pixels.x >= float(r.x + r.width) ||
        pixels.y >= float(r.y + r.height)) {
        return nullptr;
    }
    RaycastHit hit;
    if (!world->raycast(camera->screen_point_to_ray(pixels), hit, camera->far_clip_plane,
                        camera->culling_mask & default_raycast_layers)) {
        return nullptr;
    }
    return &hit.object();
}

SceneObject* UIEventSystem::hit_test_interface(Vec2 ui_point) const {
    std::vector<Candidate> hits;
    for (UIBoxCollider* c : m_colliders) {
        if (!c->contains(ui_point)) continue;
        SceneObject& o = c->object();
        if (!inside_clipping(o, ui_point)) continue;
        const UIPanel* p = UIPanel::find(o);
        hits.push_back({&o, p ? p->depth() : 0, widget_depth(o)});
    }
    if (hits.empty()) return nullptr;
    // True when a lies over b, so min_element returns the top-most hit without sorting. The
    // hierarchy paths are built only when both depths tie.
    auto above = [](const Candidate& a, const Candidate& b) {
        if (a.panel_depth != b.panel_depth) return a.panel_depth > b.panel_depth;
        if (a.widget_depth != b.widget_depth) return a.widget_depth > b.widget_depth;
        return hierarchy_position(*a.object) > hierarchy_position(*b.object);
    };
    return std::min_element(hits.begin(), hits.end(), above)->object;
}

SceneObject* UIEventSystem::hit_test_screen(Vec2 pixels) const {
    return hit_test(UIRoot::screen_to_ui(pixels));
}

void UIEventSystem::add_collider(UIBoxCollider& collider) {
    // m_slot alone proves nothing, as it may be stale; the entry must also point back at this
    // collider. A second add therefore changes nothing.
    if (collider.m_slot < m_colliders.size() && m_colliders[collider.m_slot] == &collider) return;
    collider.m_slot = m_colliders.size();
    m_colliders.push_back(&collider);
    layout_changed();
}

void UIEventSystem::remove_collider(UIBoxCollider& collider) {
    const std::size_t slot = collider.m_slot;
    if (slot >= m_colliders.size() || m_colliders[slot] != &collider) return;
    // The order of the list means nothing (the hit test orders by depth and hierarchy), so the last
    // one takes the free place.
    m_colliders[slot] = m_colliders.back();
    // When the collider is itself the last entry, this writes its own slot, so its m_slot must be
    // reset afterwards. Of three entries, removing slot 0 moves entry 2 there.
    m_colliders[slot]->m_slot = slot;
    m_colliders.pop_back();
    collider.m_slot = static_cast<std::size_t>(-1);
    layout_changed();
}

// Saves the current object and puts it back at the end, so an event sent from inside a handler
// leaves the outer event's object in place. Components added by a handler miss this event, and
// ones it destroyed or disabled are skipped.
template <class F>
void UIEventSystem::deliver(SceneObject& object, F&& to_receiver) {
    Ref<SceneObject> keep = object.ref();
    const Ref<SceneObject> previous = m_current_object;
    m_current_object = keep;
    // Handlers may destroy or add components: walk refs taken first.
    std::vector<Ref<Component>> components;
    for (const auto& c : object.components()) components.push_back(c->ref());
    for (const Ref<Component>& r : components) {
        Component* c = r.get();
        if (!c || !c->is_active_and_enabled()) continue;
        if (auto* receiver = dynamic_cast<UIEventReceiver*>(c)) to_receiver(*receiver);
    }
    m_current_object = previous;
}

void UIEventSystem::send(SceneObject& object, void (UIEventReceiver::*event)(), const char* method) {
    deliver(object, [&](UIEventReceiver& r) { (r.*event)(); });
    Ref<SceneObject> keep = object.ref();
    if (keep) keep->send_message(method);
}

void UIEventSystem::send(SceneObject& object, void (UIEventReceiver::*event)(bool), const char* method,
                         bool value) {
    deliver(object, [&](UIEventReceiver& r) { (r.*event)(value); });
    Ref<SceneObject> keep = object.ref();
    if (keep) keep->send_message(method, value);
}

void UIEventSystem::set_selected(SceneObject* object) {
    Ref<SceneObject> next(object);
    if (next == m_selected) return;
    Ref<SceneObject> old = m_selected;
    // Set before the sends, so handlers that ask for selected() get the new object. next is a Ref
    // because the OnSelect false handler may destroy the object about to be selected.
    m_selected = next;
    if (SceneObject* o = old.get()) send(*o, &UIEventReceiver::on_ui_select, "OnSelect", false);
    if (SceneObject* o = next.get()) send(*o, &UIEventReceiver::on_ui_select, "OnSelect", true);
}

void UIEventSystem::press(int pointer, Vec2 position) {
    m_current_position = position;
    SceneObject* hit = hit_test(position);
    Pointer& p = m_pointers[pointer];
    // Stored even when nothing was hit: the empty Ref makes later moves and the release of this
    // pointer return early. A null hit also clears the selection.
    p = Pointer{Ref<SceneObject>(hit), position, position, false};
    set_selected(hit);
    if (SceneObject* o = p.pressed.get()) send(*o, &UIEventReceiver::on_ui_press, "OnPress", true);
}

void UIEventSystem::move(int pointer, Vec2 position) {
    m_current_position = position;
    auto it = m_pointers.find(pointer);
    if (it == m_pointers.end()) return;
    Pointer& p = it->second;
    SceneObject* o = p.pressed.get();
    if (!o) return;
    // Strictly more than the threshold, measured straight from the press point: 5 units away can
    // still be a click, 5.1 starts a drag.
    if (!p.dragging && glm::length(position - p.press_position) > drag_threshold) {
        p.dragging = true;
        send(*o, &UIEventReceiver::on_ui_drag_start, "OnDragStart");
        if (!(o = p.pressed.get())) return;
    }
    if (p.dragging && position != p.last_position) {
        const Vec2 delta = position - p.last_position;
        deliver(*o, [&](UIEventReceiver& r) { r.on_ui_drag(delta); });
        if (p.pressed) p.pressed->send_message("OnDrag");
    }
    // Kept up to date below the threshold too, so the first drag delta covers only the last move:
    // a press at x = 0, then moves to 3 and 8, gives a delta of 5.
    p.last_position = position;
}

void UIEventSystem::release(int pointer, Vec2 position) {
    // A release far from the press with no move between them still becomes a drag here, which
    // rules out the click.
    move(pointer, position);
    auto it = m_pointers.find(pointer);
    if (it == m_pointers.end()) return;
    // Copied and erased before the sends, so handlers run with this pointer already let go.
    const Pointer p = it->second;
    m_pointers.erase(it);
    SceneObject* o = p.pressed.get();
    if (!o) return;
    // Tested before OnPress false goes out, since its handler may hide or move the object.
    const bool over = hit_test(position) == o;
    send(*o, &UIEventReceiver::on_ui_press, "OnPress", false);
    if (p.dragging) {
        if (SceneObject* d = p.pressed.get()) send(*d, &UIEventReceiver::on_ui_drag_end, "OnDragEnd");
    } else if (over) {
        if (SceneObject* c = p.pressed.get()) send(*c, &UIEventReceiver::on_ui_click, "OnClick");
    }
}

UIEventSystem::HoverKey UIEventSystem::hover_key(Vec2 position) const {
    return {position, Transform::changes(), SceneObject::sibling_moves(), m_layout_revision};
}

void UIEventSystem::update_hover(Vec2 position) {
    // While the mouse is held the pressed object keeps the hover.
    if (input().mouse_button(0)) return;
    // Taken before the sends: if a hover handler moves something, the counters pass this key and
    // the next frame tests again.
    m_last_hover = hover_key(position);
    Ref<SceneObject> now(hit_test(position));
    if (now == m_hovered) return;
    Ref<SceneObject> old = m_hovered;
    m_hovered = now;
    if (SceneObject* o = old.get()) send(*o, &UIEventReceiver::on_ui_hover, "OnHover", false);
    if (SceneObject* o = now.get()) send(*o, &UIEventReceiver::on_ui_hover, "OnHover", true);
}

void UIEventSystem::process() {
    const InputState& in = input();
    bool mouse_seen = false;
    for (const PointerEvent& e : in.pointer_events()) {
        const Vec2 at = UIRoot::screen_to_ui(e.position);
        switch (e.kind) {
            case PointerEvent::Kind::press:
                press(e.pointer, at);
                break;
            case PointerEvent::Kind::move:
                move(e.pointer, at);
                break;
            case PointerEvent::Kind::release:
                release(e.pointer, at);
                break;
        }
        if (e.pointer == mouse_pointer) {
            mouse_seen = true;
            update_hover(at);
        }
    }
    const PhysicsWorld* world = physics_if_started();
    const bool world_to_hit = world && !world->empty();
    if (!mouse_seen && (!m_colliders.empty() || world_to_hit)) {
        // The key does not see what the 3D world holds, so with colliders there the test always runs.
        const Vec2 at = UIRoot::screen_to_ui(in.mouse_position());
        if (world_to_hit || m_last_hover != hover_key(at)) update_hover(at);
    }
    // Comes after the hover update, so the wheel reaches the object hovered this frame.
    if (in.mouse_wheel() != 0.0f) {
        const float steps = in.mouse_wheel();
        if (SceneObject* o = m_hovered.get()) deliver(*o, [&](UIEventReceiver& r) { r.on_ui_scroll(steps); });
    }
}

namespace {
// The callback hooks process into the input phase, so nobody else has to call it.
RunLocal<UIEventSystem> g_system(RunOrder::ui_events, [](UIEventSystem& system) {
    Engine::current().add_hook(
        FramePhase::Input, [&system] { system.process(); }, RunOrder::ui_events);
});
}  // namespace

UIEventSystem* ui_events_if_started() {
    return g_system.get_if();
}

UIEventSystem& ui_events() {
    return g_system.get();
}

}  // namespace engine
