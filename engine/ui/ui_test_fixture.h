#pragma once
// The interface tests' fixture: a UIRoot on a 1280 x 720 screen and helpers to build widgets and
// to press the screen through the input state, as a player would.

#include <string>
#include <vector>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/methods.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"

namespace engine::testing {

// Writes down the named-method events its object gets.
struct UIEventLog : Behaviour {
    static constexpr const char* component_type_name = "UIEventLog";
    static inline std::vector<std::string>* sink = nullptr;
    static void describe_methods(Methods& m) {
        m.add("OnClick", &UIEventLog::on_click);
        m.add("OnPress", &UIEventLog::on_press);
        m.add("OnHover", &UIEventLog::on_hover);
        m.add("OnDragStart", &UIEventLog::on_drag_start);
        m.add("OnDragEnd", &UIEventLog::on_drag_end);
        m.add("Clicked", &UIEventLog::clicked);
    }
    void note(const std::string& what) {
        if (sink) sink->push_back(name() + "." + what);
    }
    void on_click() { note("click"); }
    void on_press(bool down) { note(down ? "press" : "release"); }
    void on_hover(bool over) { note(over ? "hover" : "unhover"); }
    void on_drag_start() { note("drag_start"); }
    void on_drag_end() { note("drag_end"); }
    void clicked(SceneObject* pressed) {
        note(std::string("clicked ") + (pressed ? pressed->name() : "null"));
    }
};

class UITest : public EngineTest {
  protected:
    UITest() {
        device().set_screen(1280, 720, 160);
        root = &make_object("ui_root");
        root->add_component<UIRoot>();
        UIEventLog::sink = &events;
    }
    ~UITest() override { UIEventLog::sink = nullptr; }

    // A panel object under `parent` (the root by default).
    SceneObject& panel(std::string name, int depth, SceneObject* parent = nullptr) {
        SceneObject& o = make_object(std::move(name), parent ? parent : root);
        o.add_component<UIPanel>().set_depth(depth);
        return o;
    }
    // A sprite with a hit area of its size that logs its events.
    SceneObject& hit_sprite(std::string name, SceneObject& parent, Vec2 position, Vec2 size, int depth = 0) {
        SceneObject& o = make_object(std::move(name), &parent);
        o.transform().set_local_position(Vec3(position, 0.0f));
        auto& s = o.add_component<UISprite>();
        s.set_size(int(size.x), int(size.y));
        s.set_depth(depth);
        o.add_component<UIBoxCollider>().fit_to_widget();
        o.add_component<UIEventLog>();
        return o;
    }
    // Press and release at a UI point, then run the frame that sees it.
    void click_at(Vec2 ui_point) {
        input().queue_click(UIRoot::ui_to_screen(ui_point));
        step();
    }
    void press_at(Vec2 ui_point) {
        input().queue_mouse_move(UIRoot::ui_to_screen(ui_point));
        input().queue_mouse_button(0, true);
        step();
    }
    void move_to(Vec2 ui_point) {
        input().queue_mouse_move(UIRoot::ui_to_screen(ui_point));
        step();
    }
    void release_at(Vec2 ui_point) {
        input().queue_mouse_move(UIRoot::ui_to_screen(ui_point));
        input().queue_mouse_button(0, false);
        step();
    }
    // Events without hover noise.
    std::vector<std::string> pointer_events() const {
        std::vector<std::string> out;
        for (const std::string& e : events) {
            if (e.find("hover") == std::string::npos) out.push_back(e);
        }
        return out;
    }

    SceneObject* root = nullptr;
    std::vector<std::string> events;
};

}  // namespace engine::testing
