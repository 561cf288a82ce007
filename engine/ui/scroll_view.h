#pragma once
// UIScrollView: drags the panel on its object. Dragging moves the panel one way and its clip
// offset the other, so the clip region stays on the screen while the content slides under it.
// Drags reach it on its own object or through a UIDragScrollView on the content's hit areas. When
// a drag ends it calls its drag-finished handler; spring_to glides the panel to a position.
//
// The content is every active widget below the panel. With restrict_within_panel a drag that ends
// with the content pulled away from the clip region's edges springs back (a list shorter than its
// view comes back to the top, or the left). Linked scroll bars (engine/ui/scroll_bar.h) show each
// frame where the content lies and how much of it is seen, and moving a bar scrolls the content.
//
// UISpringPanel does the glide: each frame the panel covers 1 - e^(-strength x dt) of the way left
// (real time, so it also runs while the game is paused) and snaps once within 0.1 units, then calls
// its finished callbacks once.

#include <functional>
#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/binding.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect.h"

namespace engine {

class UIPanel;
class UIScrollBar;

class UIScrollView final : public Behaviour, public UIEventReceiver {
  public:
    static constexpr const char* component_type_name = "UIScrollView";
    static void describe(Fields& f);

    enum class Movement : int { horizontal = 0, vertical = 1, unrestricted = 2 };
    [[nodiscard]] Movement movement() const { return static_cast<Movement>(m_movement); }
    void set_movement(Movement m) { m_movement = static_cast<int>(m); }

    // Moves the content by a UI-space delta (only along the movement's axes).
    void move_relative(Vec2 delta);
    // Back to where the panel and its clip offset were when the scroll view woke.
    void reset_position();
    // Glides the panel to a local position; on_finished runs once when it arrives.
    void spring_to(Vec3 local_position, float strength, std::function<void()> on_finished = {});
    [[nodiscard]] bool is_dragging() const { return m_dragging; }

    // Replaces the drag-finished handler.
    void set_on_drag_finished(std::function<void()> handler) { m_on_drag_finished = std::move(handler); }

    // The UI-space bounds of every active widget under the panel (its clip region's centre, empty,
    // when there is none).
    [[nodiscard]] UIBounds content_bounds() const;
    // How far the content lies outside the clip region along the movement's axes: the move that
    // would bring it back in (zero when it is where it may be).
    [[nodiscard]] Vec2 constraint_offset() const;
    // Springs the content back inside the clip region; false when it already is.
    bool restrict_within_bounds();
    void set_scroll_bars(UIScrollBar* horizontal, UIScrollBar* vertical);
    void set_restrict_within_panel(bool on) { m_restrict_within_panel = on; }

    void awake() override;
    void start() override;
    void late_update() override;
    void on_ui_press(bool pressed) override;
    void on_ui_drag_start() override;
    void on_ui_drag(Vec2 delta) override;
    void on_ui_drag_end() override;
    void on_ui_scroll(float steps) override;

  private:
    int m_movement = 0;
    float m_scroll_wheel_factor = 40;  // UI units per wheel step
    Vec3 m_start_position{0.0f};
    Vec2 m_start_clip_offset{0.0f};
    bool m_dragging = false;
    bool m_restrict_within_panel = false;
    Ref<UIScrollBar> m_horizontal_bar;
    Ref<UIScrollBar> m_vertical_bar;
    Ref<UIScrollBar> m_hooked_horizontal;  // bars whose change callbacks reach this view
    Ref<UIScrollBar> m_hooked_vertical;
    // Moves the content to the scroll bars' position (0..1 along each axis).
    void scroll_to(std::optional<float> x, std::optional<float> y);
    void listen_to_bars();
    std::function<void()> m_on_drag_finished;
};

// Forwards the drags of its object to a scroll view (by default the one above it).
class UIDragScrollView final : public Behaviour, public UIEventReceiver {
  public:
    static constexpr const char* component_type_name = "UIDragScrollView";
    static void describe(Fields& f);

    void set_scroll_view(UIScrollView* view) { m_scroll_view = Ref<UIScrollView>(view); }

    void on_ui_press(bool pressed) override;
    void on_ui_drag_start() override;
    void on_ui_drag(Vec2 delta) override;
    void on_ui_drag_end() override;
    void on_ui_scroll(float steps) override;

  private:
    UIScrollView* view();
    Ref<UIScrollView> m_scroll_view;
};

class UISpringPanel final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "UISpringPanel";
    static void describe(Fields& f);

    // The spring on the panel's object, added when missing, set going towards the target.
    static UISpringPanel& begin(SceneObject& panel_object, Vec3 target, float strength);

    [[nodiscard]] Vec3 target() const { return m_target; }
    [[nodiscard]] float strength() const { return m_strength; }
    UICallbacks<> finished_callbacks;

    void update() override;

  private:
    Vec3 m_target{0.0f};
    float m_strength = 10;
};

// Moves the panel's object and its clip offset the other way, so clipped content slides.
void move_panel(SceneObject& panel_object, Vec3 new_local_position);

}  // namespace engine
