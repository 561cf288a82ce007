#pragma once
// The UI event system: in the input phase of every frame it replays the frame's pointer events
// (engine/input/input.h) against the hit areas and sends widget events to the object hit.
//
// Hits: the top-most enabled UIBoxCollider on an active object under the pointer, inside every
// clipping panel above it. Top-most means the higher panel depth, then the higher widget depth (the
// widget on the collider's object, else the deepest widget below it), then the later object in
// hierarchy order (drawn last). Under no interface area, the nearest 3D collider (engine/physics)
// that the event camera's ray through the pointer meets, on a layer the camera draws and within its
// far clip plane: so scene objects with colliders take clicks and hovers like widgets. A press on
// nothing reaches nobody.
//
// Events, each delivered to the kit's own components (UIEventReceiver) on the object and then as
// named methods to every component that lists them (engine/scene/methods.h):
//   press / release  "OnPress" (true / false), to the pressed object
//   click            "OnClick", when the release is over the pressed object and it was not dragged
//   drag             "OnDragStart", "OnDrag" (receivers get the delta in UI units), "OnDragEnd",
//                    once a pressed pointer has moved more than drag_threshold units
//   hover            "OnHover" (true / false), as the mouse enters and leaves objects
//   select           "OnSelect" (true / false): a press selects what it hits (text inputs take focus)
//   scroll           the wheel over the hovered object (receivers only)

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace engine {

class Camera;
class SceneObject;
class UIBoxCollider;

// What the kit's components implement to hear pointer events of their object.
class UIEventReceiver {
  public:
    virtual ~UIEventReceiver() = default;
    virtual void on_ui_press(bool /*pressed*/) {}
    virtual void on_ui_click() {}
    virtual void on_ui_hover(bool /*over*/) {}
    virtual void on_ui_select(bool /*selected*/) {}
    virtual void on_ui_drag_start() {}
    virtual void on_ui_drag(Vec2 /*delta*/) {}
    virtual void on_ui_drag_end() {}
    virtual void on_ui_scroll(float /*steps*/) {}
};

class UIEventSystem {
  public:
    static constexpr float drag_threshold = 5.0f;  // UI units a press may wander and still click

    // The object whose collider is top-most at the UI-space point, or null.
    [[nodiscard]] SceneObject* hit_test(Vec2 ui_point) const;
    [[nodiscard]] SceneObject* hit_test_screen(Vec2 pixels) const;
    // The 3D hit alone: the object whose collider the event camera's ray through the point meets.
    [[nodiscard]] SceneObject* hit_test_world(Vec2 pixels) const;

    // The camera whose rays carry pointer events into the scene: the one set (while it lives), else
    // the main camera; null when there is neither.
    [[nodiscard]] Camera* event_camera() const;
    void set_event_camera(Camera* camera);

    // The pointer's position in UI units during an event, and the object the event is about.
    [[nodiscard]] Vec2 current_position() const { return m_current_position; }
    [[nodiscard]] SceneObject* current_object() const { return m_current_object.get(); }
    [[nodiscard]] SceneObject* hovered() const { return m_hovered.get(); }
    [[nodiscard]] SceneObject* selected() const { return m_selected.get(); }
    // Moves the selection (OnSelect false to the old object, true to the new one).
    void set_selected(SceneObject* object);

    // Runs the frame's pointer events; the input phase calls it after the input state is filled.
    void process();

    // Colliders join while enabled; each knows its place, so joining and leaving cost the same with
    // thousands as with ten.
    void add_collider(UIBoxCollider& collider);
    void remove_collider(UIBoxCollider& collider);
    [[nodiscard]] std::size_t collider_count() const { return m_colliders.size(); }

    // What the hit test depends on beyond Transforms and sibling order changed: a collider's box, a
    // panel's depth or clipping, a widget's depth. The setters of those call it; the hover test of a
    // still pointer then runs again.
    void layout_changed() { ++m_layout_revision; }

    // Delivery of one event to an object: its receivers, then its named methods.
    void send(SceneObject& object, void (UIEventReceiver::*event)(), const char* method);
    void send(SceneObject& object, void (UIEventReceiver::*event)(bool), const char* method, bool value);

  private:
    [[nodiscard]] SceneObject* hit_test_interface(Vec2 ui_point) const;

    struct Pointer {
        Ref<SceneObject> pressed;
        Vec2 press_position{0.0f};
        Vec2 last_position{0.0f};
        bool dragging = false;
    };
    void press(int pointer, Vec2 position);
    void move(int pointer, Vec2 position);
    void release(int pointer, Vec2 position);
    void update_hover(Vec2 position);
    // What a hover test saw: while the pointer, every Transform, the sibling order and the layout stay
    // as they were, its answer stays too.
    struct HoverKey {
        Vec2 position{0.0f};
        std::uint64_t transforms = 0;
        std::uint64_t sibling_moves = 0;
        std::uint64_t layout = 0;
        bool operator==(const HoverKey&) const = default;
    };
    [[nodiscard]] HoverKey hover_key(Vec2 position) const;
    template <class F>
    void deliver(SceneObject& object, F&& to_receiver);

    std::vector<UIBoxCollider*> m_colliders;  // enabled ones; each leaves before it goes
    std::uint64_t m_layout_revision = 0;
    std::optional<HoverKey> m_last_hover;
    std::map<int, Pointer> m_pointers;
    Ref<SceneObject> m_hovered;
    Ref<SceneObject> m_selected;
    Ref<SceneObject> m_current_object;
    Ref<Camera> m_event_camera;
    Vec2 m_current_position{0.0f};
};

// The event system of this run (RunOrder::ui_events: its hook runs right after the input state's).
[[nodiscard]] UIEventSystem& ui_events();
// The event system when this run has one, else null (for components leaving it).
[[nodiscard]] UIEventSystem* ui_events_if_started();

}  // namespace engine
