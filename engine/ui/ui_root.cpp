/*
 * Converts between screen pixels and UI units and keeps the list of living roots. The conversions
 * read the device's screen size on each call and cache nothing, so a resize shows in the next
 * result. awake and on_destroy change the list and its revision counter together.
 */
#include "engine/ui/ui_root.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/scene/registry.h"
#include "engine/ui/event_system.h"

namespace engine {

float UIRoot::scale() {
    // The floor of 1 keeps a zero height from dividing by zero; 720 pixels give 960 / 720 = 1.333
    // units per pixel.
    return height_units / float(std::max(1, device().screen_height()));
}

float UIRoot::screen_width_units() {
    return float(std::max(1, device().screen_width())) * scale();
}

Vec2 UIRoot::screen_to_ui(Vec2 pixels) {
    const Vec2 half(float(device().screen_width()) * 0.5f, float(device().screen_height()) * 0.5f);
    // At 1280 x 720 the top-right corner (1280, 720) becomes (640, 360) * 1.333 = (853.3, 480).
    return (pixels - half) * scale();
}

Vec2 UIRoot::ui_to_screen(Vec2 units) {
    const Vec2 half(float(device().screen_width()) * 0.5f, float(device().screen_height()) * 0.5f);
    return units / scale() + half;
}

namespace {
std::uint64_t g_roots_revision = 0;
RunRegistry<UIRoot> g_roots;
}  // namespace

std::uint64_t UIRoot::roots_revision() {
    return g_roots_revision;
}

const std::vector<UIRoot*>& UIRoot::roots() {
    return g_roots.members();
}

void UIRoot::awake() {
    ++g_roots_revision;
    g_roots.join(*this);
    // A root means pointers must reach its widgets from now on.
    (void)ui_events();
}

void UIRoot::on_destroy() {
    // Counts up on leaving too, so one root replaced by another still changes the number, which
    // the list's size would not show.
    ++g_roots_revision;
    g_roots.leave(*this);
}

}  // namespace engine
