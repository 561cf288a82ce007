#pragma once
// An immediate-mode GUI for debug and demo panels. A component derives from GuiBehaviour and
// draws its controls in on_gui each frame; a control answers the input of the moment as it is
// drawn (a button returns true on the release that clicks it).
//
// As with the engine the game was written for, on_gui runs once per input event of the frame (each
// pointer press, move and release, then the typed text) and once more to paint, in the render
// phase; controls are told apart by the order they are drawn in. The paint pass records a draw list
// that the desktop renderer draws; headless the list is only recorded, and tests read it.
//
// Rectangles are screen pixels from the top-left corner, y downwards, as panels are laid out.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class Fields;
class Texture;

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    [[nodiscard]] bool contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
};

// The look of a panel's buttons and labels. Each panel's on_gui starts on the default skin.
struct GuiSkin {
    Color button{0.36f, 0.40f, 0.48f, 0.95f};
    Color button_active{0.22f, 0.25f, 0.32f, 0.95f};
    Color text = Color::white();
    float padding = 0;  // pixels between a picture button's edge and its picture
    static void describe(Fields& f);
};

struct GuiDrawCommand {
    enum class Kind : std::uint8_t { box, label, button, toggle, slider, text_field, picture };
    Kind kind;
    GuiRect rect;
    std::string text;
    float value = 0;                         // toggles: 0 or 1; sliders: 0..1 along the track
    bool active = false;                     // pressed (buttons, sliders) or focused (text fields)
    std::shared_ptr<const Texture> picture;  // picture buttons and pictures
    GuiSkin skin;
};

enum class GuiEventType : std::uint8_t { mouse_down, mouse_drag, mouse_up, text, repaint };

class GuiBehaviour;

class Gui {
  public:
    // ---- controls, for on_gui ----
    void box(GuiRect rect, std::string_view text = {});
    void label(GuiRect rect, std::string_view text);
    [[nodiscard]] bool button(GuiRect rect, std::string_view text);
    // A button showing a picture (none: an empty button).
    [[nodiscard]] bool button(GuiRect rect, std::shared_ptr<const Texture> picture);
    // A picture stretched over the rectangle, taking no input.
    void draw_texture(GuiRect rect, std::shared_ptr<const Texture> picture);
    // The look of the controls this panel draws after it.
    void set_skin(const GuiSkin& skin) { m_skin = skin; }
    [[nodiscard]] const GuiSkin& skin() const { return m_skin; }
    // The new value (flipped when clicked).
    [[nodiscard]] bool toggle(GuiRect rect, bool value, std::string_view text);
    // The new value, in [min, max].
    [[nodiscard]] float horizontal_slider(GuiRect rect, float value, float min, float max);
    // The new text; max_length in characters, 0 for no limit.
    [[nodiscard]] std::string text_field(GuiRect rect, std::string_view text, int max_length = 0);

    // The event on_gui is being run for.
    [[nodiscard]] GuiEventType event_type() const { return m_event; }
    // The draw list of the last paint pass.
    [[nodiscard]] const std::vector<GuiDrawCommand>& draw_list() const { return m_draw_list; }
    [[nodiscard]] bool has_keyboard_focus() const { return m_focus != 0; }

    // One frame: every event of the frame through every panel, then the paint pass.
    void run_frame();
    void add(GuiBehaviour& panel);
    void remove(GuiBehaviour& panel);

  private:
    int next_id() { return ++m_last_id; }
    // Press and release handling of buttons and toggles: true on the release that clicks.
    bool clickable(int id, GuiRect rect);
    void run_pass(GuiEventType event);
    void draw(GuiDrawCommand command);

    std::vector<Ref<GuiBehaviour>> m_panels;
    GuiEventType m_event = GuiEventType::repaint;
    Vec2 m_mouse{0.0f};
    std::string m_text;   // typed text of the text pass
    bool m_used = false;  // a control took this event; the rest ignore it
    int m_last_id = 0;
    int m_active = 0;  // the control being pressed
    int m_focus = 0;   // the text field taking typed text
    std::vector<GuiDrawCommand> m_draw_list;
    GuiSkin m_skin;
};

// A component that draws immediate-mode controls.
class GuiBehaviour : public Behaviour {
  public:
    virtual void on_gui(Gui& gui) = 0;
    void on_enable() override;
    void on_disable() override;
};

// The immediate-mode GUI of this run (RunOrder::gui: it paints before the renderer takes the frame).
[[nodiscard]] Gui& gui();
[[nodiscard]] Gui* gui_if_started();

}  // namespace engine
