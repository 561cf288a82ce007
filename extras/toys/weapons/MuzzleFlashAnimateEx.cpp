/*
 * Two repeating timers drive the flash independently: one toggles the light, the other swaps the
 * visible variant. They share no state, so either works when the other's references are empty.
 */
#include "extras/toys/weapons/MuzzleFlashAnimateEx.h"

#include "engine/math/random.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene_object.h"

void MuzzleFlashAnimateEx::describe(engine::Fields& f) {
    f.add("m_bullet", &MuzzleFlashAnimateEx::m_bullet);
    f.add("m_light", &MuzzleFlashAnimateEx::m_light);
}

void MuzzleFlashAnimateEx::describe_methods(engine::Methods& m) {
    m.add("flash", &MuzzleFlashAnimateEx::flash);
    m.add("bullet", &MuzzleFlashAnimateEx::bullet);
}

void MuzzleFlashAnimateEx::start() {
    invoke_repeating("flash", 0, k_flash_every);
    invoke_repeating("bullet", 0, k_variant_every);
}

void MuzzleFlashAnimateEx::flash() {
    engine::SceneObject* light = m_light.get();
    if (!light) return;
    // The timer still fires while the object is off, so a light left on by the last blink is put
    // out here.
    if (!object().active_in_hierarchy()) {
        light->set_active(false);
        return;
    }
    // The light's own state is the memory of the blink: on at one call, off at the next, a full
    // cycle in 2 x 0.05 = 0.1 s.
    const bool on = !light->active_self();
    if (auto* own = object().get_component<engine::Light>()) own->range = on ? k_light_range : 0.0f;
    light->set_active(on);
}

void MuzzleFlashAnimateEx::bullet() {
    // With no variants there is no valid index to draw below.
    if (m_bullet.empty()) return;
    for (const auto& variant : m_bullet) {
        if (variant) variant->set_active(false);
    }
    const auto& shown = m_bullet[std::size_t(engine::random().range_int(0, int(m_bullet.size())))];
    if (shown) shown->set_active(true);
}
