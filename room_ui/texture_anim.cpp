/*
 * Steps a material through frames on a repeating timer, either by swapping whole textures or by
 * moving the main texture's offset over a sheet. start prepares the sheet's cells and scale, then
 * calls on_enable itself, since the timer is held back until m_started is set. From then on
 * enabling and disabling start and stop the timer, and m_anim_cur survives in between, so play
 * resumes where it stopped.
 */
#include "room_ui/texture_anim.h"

#include <algorithm>

#include "engine/files/resources.h"
#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

void texture_anim::describe(engine::Fields& f) {
    f.add("m_dur", &texture_anim::m_dur);
    f.add("m_textures", &texture_anim::m_textures);
    f.add("m_height", &texture_anim::m_height);
    f.add("m_width", &texture_anim::m_width);
    f.add("m_cut_height", &texture_anim::m_cut_height);
    f.add("m_cut_width", &texture_anim::m_cut_width);
    f.add("m_anim_num", &texture_anim::m_anim_num);
    f.add("m_loop", &texture_anim::m_loop);
}

void texture_anim::describe_methods(engine::Methods& m) {
    m.add("update_anim", &texture_anim::update_anim);
}

// Offsets are fractions of the sheet. A 100 x 100 sheet with 50 x 50 cells and max_index 2 gives
// (0, 0), (0, 0.5) and (0.5, 0). Cell sizes must be above zero or the loops would not advance;
// start checks this first.
std::vector<engine::Vec2> texture_anim::sheet_cells(float sheet_width, float sheet_height, float cell_width,
                                                    float cell_height, int max_index) {
    std::vector<engine::Vec2> cells;
    for (float x = 0; x < sheet_width; x += cell_width)
        for (float y = 0; y < sheet_height && int(cells.size()) <= max_index; y += cell_height)
            cells.emplace_back(x / sheet_width, y / sheet_height);
    return cells;
}

void texture_anim::start() {
    m_started = true;
    if (m_textures.empty()) {
        engine::Renderer* renderer = object().get_component<engine::Renderer>();
        const auto sheet = renderer ? renderer->material().main_texture() : nullptr;
        if (!sheet || sheet->width() <= 0 || sheet->height() <= 0) {
            engine::log_errorf(
                "texture_anim on {}: no renderer with a main texture to cut; it shows no frames", name());
            return;
        }
        const float w = float(sheet->width()), h = float(sheet->height());
        // Cut counts take precedence over the pixel sizes once either exceeds 1, and a count below
        // 1 acts as 1: 4 columns and 0 rows on 512 x 256 give cells of 128 x 256.
        if (m_cut_height > 1 || m_cut_width > 1) {
            m_height = h / std::max(m_cut_height, 1.0f);
            m_width = w / std::max(m_cut_width, 1.0f);
        }
        // Written as a negated comparison so that NaN is refused too.
        if (!(m_width > 0) || !(m_height > 0)) {
            engine::log_errorf(
                "texture_anim on {}: a cell of {} x {} pixels cannot be cut; it shows no frames", name(),
                m_width, m_height);
            return;
        }
        m_anims = sheet_cells(w, h, m_width, m_height, m_anim_num);
        renderer->material().set_texture_scale(engine::Material::main_texture_name,
                                               {m_width / w, m_height / h});
    }
    on_enable();
}

void texture_anim::on_enable() {
    if (!m_started) return;
    // Cancelling first keeps a single timer running if this is called again while enabled.
    cancel_invoke("update_anim");
    if (!(m_dur > 0)) {
        engine::log_errorf("texture_anim on {}: {} s a frame cannot play; it stays on its frame", name(),
                           m_dur);
        return;
    }
    // The first step also waits m_dur, which gives the starting frame its full time.
    invoke_repeating("update_anim", m_dur, m_dur);
}

void texture_anim::on_disable() {
    cancel_invoke("update_anim");
}

void texture_anim::update_anim() {
    const int frames = int(m_textures.empty() ? m_anims.size() : m_textures.size());
    // Also covers a sheet that start could not cut: a later enable still runs the timer, but there
    // is nothing to show.
    if (frames == 0) return;
    // With 4 frames the index runs 0, 1, 2, 3 and then returns to 0 when looping; otherwise it
    // stays at 3 and that frame is set again on each tick.
    if (m_anim_cur < frames - 1) {
        ++m_anim_cur;
    } else if (m_loop) {
        m_anim_cur = 0;
    }
    engine::Renderer* renderer = object().get_component<engine::Renderer>();
    if (!renderer) return;
    engine::Material& material = renderer->material();
    if (m_textures.empty()) {
        material.set_texture_offset(engine::Material::main_texture_name, m_anims[std::size_t(m_anim_cur)]);
    } else {
        material.set_main_texture(
            engine::Resources::load<engine::Texture>(m_textures[std::size_t(m_anim_cur)]));
    }
}
