/*
 * Loads all pictures and maps once, then swaps the material's texture only when selected differs
 * from oldselected. Only selected is a described field, so a scene that sets it to 2 gets that map
 * on the first GUI pass without a press.
 */
#include "extras/demos/MapChanger.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/scene/referenced_assets.h"

void MapChanger::describe(engine::Fields& f) {
    f.add("texes", &MapChanger::texes);
    f.add("selected", &MapChanger::selected);
    f.add("customSkin", &MapChanger::customSkin);
    f.add("targetmat", &MapChanger::targetmat);
    f.add("mattexes", &MapChanger::mattexes);
}

float MapChanger::button_side(int screen_height) {
    // The column ends at 6.5 sides, which leaves one side free below. A height of 1080 gives 144;
    // from 1920 up it stays 256.
    return std::min(float(screen_height) / 7.5f, 256.0f);
}

void MapChanger::start() {
    // A missing picture or texture is logged by the loader and leaves its slot empty.
    for (const std::string& path : texes)
        m_pictures.push_back(engine::load_referenced<engine::Texture>(object(), path));
    for (const std::string& path : mattexes)
        m_maps.push_back(engine::load_referenced<engine::Texture>(object(), path));
    // Pads short lists with empty slots, so the indexing in on_gui() stays in range.
    m_pictures.resize(choices + 1);
    m_maps.resize(choices);
    m_material = engine::load_referenced<engine::Material>(object(), targetmat);
    if (!m_material)
        engine::log_errorf("MapChanger: no material \"{}\"; the buttons change nothing", targetmat);
}

void MapChanger::on_gui(engine::Gui& gui) {
    gui.set_skin(customSkin);
    const float w = button_side(engine::device().screen_height());
    for (int i = 0; i < choices; ++i) {
        const float y = w + 1.5f * w * float(i);
        if (gui.button({0.75f * w, y, w, w}, m_pictures[std::size_t(i) + 1])) selected = i;
        if (selected == i)
            gui.draw_texture({0.625f * w, y - 0.125f * w, 1.25f * w, 1.25f * w}, m_pictures[0]);
    }
    if (selected != oldselected && selected >= 0 && selected < choices) {
        if (m_material) m_material->set_texture(map_property, m_maps[std::size_t(selected)]);
        engine::logf("MapChanger: body map {} ({})", selected,
                     std::size_t(selected) < mattexes.size() ? mattexes[std::size_t(selected)] : "none");
        // Updated even without a material, or the line above would be logged on every pass.
        oldselected = selected;
    }
}
