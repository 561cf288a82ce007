/*
 * Runs an immediate-mode GUI: run_frame turns the frame's pointer events and typed text into
 * separate passes over the enabled panels, then makes one repaint pass that fills the draw list.
 * Widgets are plain calls from on_gui, known only by an id taken in call order, and m_active and
 * m_focus carry such ids between passes, with 0 for none. A panel must therefore make the same
 * widget calls in the same order in each pass, or a release may reach another widget than its
 * press. A widget that takes an event sets m_used, which keeps later widgets from taking it too.
 */
#include "engine/imgui/gui.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/device/device.h"
#include "engine/files/texture.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/run_local.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

// Input positions are from the bottom-left corner; panels are laid out from the top-left.
Vec2 to_gui(Vec2 screen) {
    // On a screen 1080 high, y = 1000 from the bottom becomes 80 from the top.
    return Vec2(screen.x, float(device().screen_height()) - screen.y);
}

}  // namespace

void GuiSkin::describe(Fields& f) {
    f.add("button", &GuiSkin::button);
    f.add("button_active", &GuiSkin::button_active);
    f.add("text", &GuiSkin::text);
    f.add("padding", &GuiSkin::padding);
}

// Widgets call this in each pass, but only repaint records anything, so input passes add no
// duplicates. The current skin is attached here, so callers need not fill it in.
void Gui::draw(GuiDrawCommand command) {
    if (m_event != GuiEventType::repaint) return;
    command.skin = m_skin;
    m_draw_list.push_back(std::move(command));
}

void Gui::box(GuiRect rect, std::string_view text) {
    draw({GuiDrawCommand::Kind::box, rect, std::string(text)});
}

void Gui::label(GuiRect rect, std::string_view text) {
    draw({GuiDrawCommand::Kind::label, rect, std::string(text)});
}

// A click is a press and a release on the same id. Releasing outside the rectangle still uses up
// the event and clears m_active but returns false, so dragging off a button cancels it.
bool Gui::clickable(int id, GuiRect rect) {
    if (m_used) return false;
    if (m_event == GuiEventType::mouse_down && rect.contains(m_mouse)) {
        m_active = id;
        m_used = true;
    } else if (m_event == GuiEventType::mouse_up && m_active == id) {
        m_active = 0;
        m_used = true;
        return rect.contains(m_mouse);
    }
    return false;
}

// True only in the mouse_up pass, so the caller's action runs once per click and not again during
// repaint.
bool Gui::button(GuiRect rect, std::string_view text) {
    const int id = next_id();
    const bool clicked = clickable(id, rect);
    draw({GuiDrawCommand::Kind::button, rect, std::string(text), 0, m_active == id});
    return clicked;
}

bool Gui::button(GuiRect rect, std::shared_ptr<const Texture> picture) {
    const int id = next_id();
    const bool clicked = clickable(id, rect);
    GuiDrawCommand c{GuiDrawCommand::Kind::button, rect, {}, 0, m_active == id};
    c.picture = std::move(picture);
    draw(std::move(c));
    return clicked;
}

// Takes no id, so adding or dropping a picture does not shift the ids of the widgets after it.
void Gui::draw_texture(GuiRect rect, std::shared_ptr<const Texture> picture) {
    GuiDrawCommand c{GuiDrawCommand::Kind::picture, rect};
    c.picture = std::move(picture);
    draw(std::move(c));
}

// The caller must keep the result and pass it in next time: the flip happens in the mouse_up pass,
// and repaint draws whatever value it is given.
bool Gui::toggle(GuiRect rect, bool value, std::string_view text) {
    const int id = next_id();
    if (clickable(id, rect)) value = !value;
    draw({GuiDrawCommand::Kind::toggle, rect, std::string(text), value ? 1.0f : 0.0f, m_active == id});
    return value;
}

float Gui::horizontal_slider(GuiRect rect, float value, float min, float max) {
    const int id = next_id();
    auto at_pointer = [&] {
        // With x = 100 and width = 200, a pointer at 150 gives t = 0.25, so a range of 0 to 10
        // yields 2.5. A rectangle without width gives min.
        const float t = rect.width > 0 ? std::clamp((m_mouse.x - rect.x) / rect.width, 0.0f, 1.0f) : 0.0f;
        return min + (max - min) * t;
    };
    if (!m_used) {
        if (m_event == GuiEventType::mouse_down && rect.contains(m_mouse)) {
            m_active = id;
            m_used = true;
            value = at_pointer();
        } else if (m_event == GuiEventType::mouse_drag && m_active == id) {
            // No check of the rectangle here: once pressed, the slider follows the pointer outside
            // it, and the clamp in at_pointer holds the value at the ends.
            m_used = true;
            value = at_pointer();
        } else if (m_event == GuiEventType::mouse_up && m_active == id) {
            m_active = 0;
            m_used = true;
            value = at_pointer();
        }
    }
    // min may be larger than max for a reversed slider, but std::clamp needs its bounds in order.
    // NaN and infinities become the lower bound.
    const float lo = std::min(min, max), hi = std::max(min, max);
    value = std::isfinite(value) ? std::clamp(value, lo, hi) : lo;
    // Measured from min even when reversed: min 10, max 0 and value 7.5 show as 0.25.
    const float shown = max != min ? (value - min) / (max - min) : 0.0f;
    draw({GuiDrawCommand::Kind::slider, rect, {}, shown, m_active == id});
    return value;
}

// max_length counts code points, not bytes, and zero or less means no limit. Text that is already
// too long is not cut; it only takes no more characters.
std::string Gui::text_field(GuiRect rect, std::string_view text, int max_length) {
    const int id = next_id();
    std::string out(text);
    if (!m_used) {
        if (m_event == GuiEventType::mouse_down) {
            // A press inside takes the keyboard; a press elsewhere lets it go.
            if (rect.contains(m_mouse)) {
                m_focus = id;
                m_used = true;
            } else if (m_focus == id) {
                m_focus = 0;
            }
        } else if (m_event == GuiEventType::text && m_focus == id) {
            m_used = true;
            for (std::size_t at = 0; at < m_text.size();) {
                const Utf8Char c = decode_utf8(m_text, at);
                at += c.length;
                if (c.code_point == U'\b') {
                    // Finds where the last code point starts, so backspace removes it whole: "aé"
                    // is 3 bytes, last ends at 1, and "a" remains.
                    std::size_t last = 0;
                    for (std::size_t i = 0; i < out.size(); i += decode_utf8(out, i).length) last = i;
                    out.erase(out.empty() ? 0 : last);
                } else if (c.code_point >= 0x20 && c.code_point != 0x7f &&
                           (max_length <= 0 || count_code_points(out) < std::size_t(max_length))) {
                    append_utf8(out, c.code_point);
                }
            }
        }
    }
    draw({GuiDrawCommand::Kind::text_field, rect, out, 0, m_focus == id});
    return out;
}

void Gui::run_pass(GuiEventType event) {
    m_event = event;
    m_used = false;
    // Numbering restarts with each pass, which is what lets an id from one pass match the same
    // widget in the next.
    m_last_id = 0;
    std::erase_if(m_panels, [](const Ref<GuiBehaviour>& p) { return !p; });
    const std::vector<Ref<GuiBehaviour>> panels = m_panels;  // a panel may add or remove panels
    for (const Ref<GuiBehaviour>& p : panels) {
        // Tested just before each call, since a panel that ran earlier in this pass may have
        // destroyed or disabled this one.
        if (GuiBehaviour* panel = p.get(); panel && panel->is_active_and_enabled()) {
            // A fresh skin per panel keeps one panel's changes from colouring the next.
            m_skin = GuiSkin{};
            panel->on_gui(*this);
        }
    }
}

void Gui::run_frame() {
    const InputState& in = input();
    for (const PointerEvent& e : in.pointer_events()) {
        // The mouse, or the first finger as the mouse.
        if (e.pointer != mouse_pointer && e.pointer != 0) continue;
        // Each event brings its own position, so a press and a release within one frame are each
        // tested where they happened.
        m_mouse = to_gui(e.position);
        switch (e.kind) {
            case PointerEvent::Kind::press:
                run_pass(GuiEventType::mouse_down);
                break;
            case PointerEvent::Kind::move:
                // Moves matter only to a widget being held, so plain hovering costs no pass.
                if (m_active != 0) run_pass(GuiEventType::mouse_drag);
                break;
            case PointerEvent::Kind::release:
                run_pass(GuiEventType::mouse_up);
                break;
        }
    }
    m_mouse = to_gui(in.mouse_position());
    // Comes after the pointer events, so text typed in the same frame as a press goes to the newly
    // focused field.
    if (!in.typed_text().empty() && m_focus != 0) {
        m_text = in.typed_text();
        run_pass(GuiEventType::text);
        m_text.clear();
    }
    m_draw_list.clear();
    run_pass(GuiEventType::repaint);
}

// Adding a panel twice has no effect. One added during a pass first runs in the next, because the
// pass walks a copy of the list.
void Gui::add(GuiBehaviour& panel) {
    Ref<GuiBehaviour> r(&panel);
    if (std::find(m_panels.begin(), m_panels.end(), r) == m_panels.end()) m_panels.push_back(r);
}

void Gui::remove(GuiBehaviour& panel) {
    std::erase(m_panels, Ref<GuiBehaviour>(&panel));
}

void GuiBehaviour::on_enable() {
    gui().add(*this);
}

void GuiBehaviour::on_disable() {
    // Asks for the Gui only if there is one, so disabling a panel does not create it just to
    // remove something.
    if (Gui* g = gui_if_started()) g->remove(*this);
}

namespace {
// The hook holds a reference to the Gui, so the Gui must live as long as the hook can run.
RunLocal<Gui> g_gui(RunOrder::gui, [](Gui& gui) {
    Engine::current().add_hook(
        FramePhase::Render, [&gui] { gui.run_frame(); }, RunOrder::gui);
});
}  // namespace

Gui* gui_if_started() {
    return g_gui.get_if();
}

Gui& gui() {
    return g_gui.get();
}

}  // namespace engine
