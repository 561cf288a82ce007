/*
 * Feeds the panel's sliders into the light object's color and rotation each frame, then writes the
 * result back to the same rows. Enabling runs only the write-back, so the sliders hold the light's
 * own values before an update reads them. Both directions stop early when m_light or its Light
 * component is missing.
 */
#include "room_ui/set_ar_light.h"

#include <cstdio>
#include <string>

#include "engine/render/lighting.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"

namespace {

engine::UISlider* slider(engine::SceneObject& panel, const char* row) {
    engine::SceneObject* found = panel.find(std::string("edit/") + row + "/value");
    return found ? found->get_component<engine::UISlider>() : nullptr;
}

// The fallback is the light's current value, so a row without a slider leaves that part as it was.
float slider_value(engine::SceneObject& panel, const char* row, float otherwise) {
    const engine::UISlider* s = slider(panel, row);
    return s ? s->value() : otherwise;
}

// Label and slider are looked up separately, so a row lacking one still updates the other.
void show_row(engine::SceneObject& panel, const char* row, const std::string& text, float value) {
    if (engine::SceneObject* name = panel.find(std::string("edit/") + row + "/name"))
        if (auto* label = name->get_component<engine::UILabel>()) label->set_text(text);
    if (engine::UISlider* s = slider(panel, row)) s->set_value(value);
}

std::string channel(const char* prefix, float value) {
    // The cast drops the fraction: 0.5 * 255 = 127.5 shows as 127.
    return prefix + std::to_string(int(value * 255));
}

std::string angle(const char* prefix, float degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%.1f", prefix, double(degrees));
    return text;
}

}  // namespace

void set_ar_light::describe(engine::Fields& f) {
    f.add("m_light", &set_ar_light::m_light);
}

void set_ar_light::on_enable() {
    show_light();
}

void set_ar_light::update() {
    engine::Light* light = m_light ? m_light->get_component<engine::Light>() : nullptr;
    if (!light) return;
    engine::SceneObject& panel = object();
    light->color = {slider_value(panel, "r", light->color.r), slider_value(panel, "g", light->color.g),
                    slider_value(panel, "b", light->color.b), light->color.a};
    engine::Transform& turn = m_light->transform();
    const engine::Vec3 angles = turn.local_euler_angles();
    // Sliders hold a fraction of the range, so 0.5 on "x" gives 40 degrees. Roll has no row and is
    // passed through.
    turn.set_local_euler_angles({slider_value(panel, "x", angles.x / kMaxPitch) * kMaxPitch,
                                 slider_value(panel, "y", angles.y / kMaxYaw) * kMaxYaw, angles.z});
    // Runs after the writes so that the labels show this frame's values.
    show_light();
}

void set_ar_light::show_light() {
    const engine::Light* light = m_light ? m_light->get_component<engine::Light>() : nullptr;
    if (!light) return;
    engine::SceneObject& panel = object();
    show_row(panel, "r", channel("R:", light->color.r), light->color.r);
    show_row(panel, "g", channel("G:", light->color.g), light->color.g);
    show_row(panel, "b", channel("B:", light->color.b), light->color.b);
    const engine::Vec3 angles = m_light->transform().local_euler_angles();
    show_row(panel, "x", angle("X:", angles.x), angles.x / kMaxPitch);
    show_row(panel, "y", angle("Y:", angles.y), angles.y / kMaxYaw);
}
