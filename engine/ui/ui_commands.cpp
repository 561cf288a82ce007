/*
 * Gives scripts the means to act on the interface and to print its state. Clicks, text and keys
 * are put in the input queue rather than sent to widgets, so hit testing and focus work as they do
 * for a pointer. Each command checks its words and its object first, logs what is wrong in most
 * cases and returns false to mark the line as failed. Points are kept in interface units and
 * turned into screen positions just before they are queued.
 */
#include "engine/ui/ui_commands.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/input/key_names.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/runner/script_commands.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/text/utf8.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rect.h"
#include "engine/ui/shown_text.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_overflow.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_root.h"

namespace engine {

namespace {

// Escapes quotes, backslashes and line breaks, so a text with several lines still takes one line
// of the dump.
std::string quote_text(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

// The interface facts of one object, for dump ui.
std::string describe_object(const SceneObject& o) {
    std::string kinds, facts;
    bool has_widget = false, visible = false;
    for (const auto& c : o.components()) {
        // Each object has a place in the scene, so listing its Transform would tell nothing.
        if (dynamic_cast<const Transform*>(c.get())) continue;
        kinds += (kinds.empty() ? "" : " ") + c->type_name();
        if (const auto* w = dynamic_cast<const UIWidget*>(c.get())) {
            has_widget = true;
            // One visible widget is enough to call the whole object visible.
            visible = visible || w->is_visible();
        }
        if (const auto* l = dynamic_cast<const UILabel*>(c.get())) facts += " text=" + quote_text(l->text());
        if (const auto* s = dynamic_cast<const UISprite*>(c.get()); s && !s->sprite_name().empty())
            facts += " sprite=" + s->atlas() + "/" + s->sprite_name();
        // A masked field shows one asterisk for each code point, so a value of two Chinese
        // characters prints as two asterisks and not as six for its bytes.
        if (const auto* i = dynamic_cast<const UIInput*>(c.get()))
            facts += " value=" +
                     quote_text(i->masked() ? std::string(count_code_points(i->value()), '*') : i->value());
        if (const auto* t = dynamic_cast<const UIToggle*>(c.get())) facts += t->value() ? " on" : " off";
        if (const auto* b = dynamic_cast<const UIProgressBar*>(c.get()))
            facts += fmt::format(" value={:g}", b->value());
        if (const auto* b = dynamic_cast<const UIButton*>(c.get()); b && !b->is_enabled())
            facts += " disabled";
        if (const auto* p = dynamic_cast<const UIPanel*>(c.get()))
            facts += fmt::format(" alpha={:g} depth={}", p->alpha(), p->depth());
    }
    std::string line = o.name();
    if (!kinds.empty()) line += " [" + kinds + "]";
    line += facts;
    // An object without a widget gets neither word, since being visible is a widget's matter here.
    if (has_widget) line += visible ? " visible" : " hidden";
    return line;
}

void describe_tree(const SceneObject& o, int depth, std::string& out) {
    // An inactive object hides its whole subtree from the dump.
    if (!o.active_in_hierarchy()) return;
    out += std::string(std::size_t(depth) * 2, ' ') + describe_object(o) + "\n";
    for (const auto& c : o.children()) describe_tree(*c, depth + 1, out);
}

void find_roots(const SceneObject& o, std::string& out) {
    if (!o.active_in_hierarchy()) return;
    if (o.get_component<UIRoot>()) {
        describe_tree(o, 0, out);
        // The search ends at the first root on a branch. A root nested below it is printed as part
        // of the outer tree and not a second time.
        return;
    }
    for (const auto& c : o.children()) find_roots(*c, out);
}

// A null result has already been logged, for a missing path as well as for an unknown object, so
// callers just fail.
SceneObject* object_of(const ScriptCall& call, const char* usage) {
    if (call.words.empty()) {
        log_errorf("{}: usage: {}", call.name, usage);
        return nullptr;
    }
    SceneObject* o = find_object(call.words[0]);
    if (!o) log_errorf("{}: no active object \"{}\"", call.name, call.words[0]);
    return o;
}

std::optional<float> coordinate(const std::string& word) {
    float v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // The whole word must be a number: "12px" stops at the p and is refused. from_chars also
    // accepts "inf" and "nan", which the last test turns away.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The point "<x> <y>" of a tap or point line, in interface units from the screen's centre.
std::optional<Vec2> point_of(const ScriptCall& call) {
    // The word count is tested before each access, so a short line never reads past the words it
    // has.
    const auto x = call.words.size() == 2 ? coordinate(call.words[0]) : std::nullopt;
    const auto y = call.words.size() == 2 ? coordinate(call.words[1]) : std::nullopt;
    if (x && y) return Vec2(*x, *y);
    log_errorf("{}: usage: {} <x> <y> (interface units from the screen's centre)", call.name, call.name);
    return std::nullopt;
}

// What a player can see of the object: its own widget, or else its alpha down the hierarchy.
bool can_be_seen(const SceneObject& object) {
    if (const auto* widget = object.get_component<UIWidget>()) return widget->is_visible();
    // Reached by objects without a widget, such as a scene object clicked through its collider.
    return hierarchy_alpha(object) >= 0.001f;
}

void print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Flushed at once, so a dump is not held back in the buffer when the output goes to a pipe or
    // file.
    std::fflush(stdout);
}

void queue_click_at(Vec2 at) {
    input().queue_click(UIRoot::ui_to_screen(at));
}

// Where a scene object's collider is on screen, through the event camera (the centre of its box).
std::optional<Vec2> world_click_point(const SceneObject& object) {
    const auto* collider = object.get_component<Collider>();
    const Camera* camera = ui_events().event_camera();
    // A disabled collider cannot be clicked, and without an event camera there is no way to place
    // it on the screen.
    if (!collider || !collider->is_active_and_enabled() || !camera) return std::nullopt;
    const Vec3 at = camera->world_to_screen_point(collider->bounds().centre());
    if (at.z <= 0.0f) return std::nullopt;  // behind the camera
    // In interface units, like the centre of a hit area, so ui_click can treat both kinds of
    // object alike.
    return UIRoot::screen_to_ui(Vec2(at));
}

}  // namespace

// Finds the point to click, refuses an object that cannot be seen, then queues the click whether
// or not the object is on top there. True means that a click was queued, not that this object will
// receive it.
bool ui_click(SceneObject& object) {
    const auto* collider = object.get_component<UIBoxCollider>();
    std::optional<Vec2> point;
    // The interface hit area comes first. An object that has none, or a disabled one, is tried as
    // a scene object; an inactive object gets no point at all.
    if (object.active_in_hierarchy() && collider && collider->enabled())
        point = collider->ui_centre();
    else if (object.active_in_hierarchy())
        point = world_click_point(object);
    if (!point) {
        log_errorf("click: \"{}\" has no enabled hit area or collider in view", object.path());
        return false;
    }
    if (!can_be_seen(object)) {
        log_errorf("click: \"{}\" cannot be seen", object.path());
        return false;
    }
    const Vec2 at = *point;
    SceneObject* top = ui_events().hit_test(at);
    // Only a warning, because a player's click would land on the covering object too.
    if (top != &object) {
        log_warningf("click: \"{}\" is covered at its centre by \"{}\"; the click goes there", object.path(),
                     top ? top->path() : std::string("nothing"));
    }
    queue_click_at(at);
    return true;
}

bool ui_type(SceneObject& object, std::string_view text) {
    if (!object.get_component<UIInput>()) {
        log_errorf("type: \"{}\" is not a text input", object.path());
        return false;
    }
    // A field with a hit area is focused by a click, which must be queued before the text. If the
    // click is refused, nothing is typed. A field without a hit area cannot be clicked and is
    // selected directly.
    if (const auto* c = object.get_component<UIBoxCollider>(); c && c->enabled()) {
        if (!ui_click(object)) return false;
    } else {
        ui_events().set_selected(&object);
    }
    input().queue_text(text);
    return true;
}

std::string describe_ui_tree() {
    std::string out;
    for (Scene* s : Engine::current().scenes().loaded_scenes()) {
        for (const auto& r : s->roots()) find_roots(*r, out);
    }
    return out;
}

// The names are matched as whole commands, some of two words. Each handler returns whether its
// line could act.
void register_ui_script_commands() {
    ScriptCommands::add("click", [](const ScriptCall& call) {
        SceneObject* o = object_of(call, "click <object path>");
        return o && ui_click(*o);
    });
    // What a player does with something that shows up only now and then: a click when it is there and
    // can be seen, and nothing (no failure) when it is not.
    ScriptCommands::add("click if", [](const ScriptCall& call) {
        if (call.words.empty()) {
            log_error("click if: usage: click if <object path>");
            return false;
        }
        SceneObject* o = find_object(call.words[0]);
        // Only a missing or unseen object counts as nothing to do. One that can be seen but has no
        // hit area still fails in ui_click.
        if (!o || !can_be_seen(*o)) return true;
        return ui_click(*o);
    });
    ScriptCommands::add("type", [](const ScriptCall& call) {
        SceneObject* o = object_of(call, "type <object path> <text>");
        // One word of text loses its quotes; longer text is typed as written.
        const std::string_view text =
            call.words.size() == 2 ? std::string_view(call.words[1]) : call.rest_after(1);
        return o && ui_type(*o, text);
    });
    // What a player's backspaces do: the field focused and emptied, one character at a time.
    ScriptCommands::add("clear", [](const ScriptCall& call) {
        SceneObject* o = object_of(call, "clear <object path>");
        const auto* field = o ? o->get_component<UIInput>() : nullptr;
        // One backspace for each code point: a value of two Chinese characters needs two, although
        // it takes six bytes in UTF-8. For an empty field the text is empty too, but the field
        // still gets the focus.
        return field && ui_type(*o, std::string(count_code_points(field->value()), '\b'));
    });
    // Succeeds for any valid point, even one with nothing under it.
    ScriptCommands::add("tap", [](const ScriptCall& call) {
        const auto at = point_of(call);
        if (at) queue_click_at(*at);
        return at.has_value();
    });
    ScriptCommands::add("point", [](const ScriptCall& call) {
        const auto at = point_of(call);
        if (at) input().queue_mouse_move(UIRoot::ui_to_screen(*at));
        return at.has_value();
    });
    // A finger held down and dragged: press, then point lines move it, then release.
    ScriptCommands::add("press", [](const ScriptCall& call) {
        const auto at = point_of(call);
        if (!at) return false;
        // The move goes first, so the button goes down at the given point and not where the
        // pointer was before. The button then stays down until a release line.
        input().queue_mouse_move(UIRoot::ui_to_screen(*at));
        input().queue_mouse_button(0, true);
        return true;
    });
    // Takes no point: the button comes up wherever the last move left the pointer.
    ScriptCommands::add("release", [](const ScriptCall&) {
        input().queue_mouse_button(0, false);
        return true;
    });
    ScriptCommands::add("key", [](const ScriptCall& call) {
        if (call.words.size() != 1) {
            log_error("key: usage: key <name>");
            return false;
        }
        // Refused here, so a misspelt name fails its line instead of queuing a key that does not
        // exist.
        if (!is_key_name(call.words[0])) {
            log_errorf("key: no key is named \"{}\"", call.words[0]);
            return false;
        }
        input().queue_key_tap(call.words[0]);
        return true;
    });
    // A key held down over the frames until "let go" (walking with w, turning with q).
    const auto held_key = [](const ScriptCall& call, bool pressed) {
        if (call.words.size() != 1 || !is_key_name(call.words[0])) {
            log_errorf("{}: usage: {} <key name>", call.name, call.name);
            return false;
        }
        input().queue_key(call.words[0], pressed);
        return true;
    };
    // The helper is a local of this function while the commands live on after it, so both handlers
    // take a copy.
    ScriptCommands::add("hold", [held_key](const ScriptCall& call) { return held_key(call, true); });
    ScriptCommands::add("let go", [held_key](const ScriptCall& call) { return held_key(call, false); });
    ScriptCommands::add("dump ui", [](const ScriptCall&) {
        // The heading marks where the dump starts among other output.
        print("== ui ==\n" + describe_ui_tree());
        return true;
    });
    ScriptCommands::add("dump overflow", [](const ScriptCall&) {
        print(describe_text_overflows(find_text_overflows()));
        return true;
    });
    ScriptCommands::add("dump chinese", [](const ScriptCall&) {
        print(describe_chinese_texts(find_chinese_texts()));
        return true;
    });
}

}  // namespace engine
