#pragma once
// texture_anim: plays frames on its renderer's material, one every m_dur seconds while enabled.
// Either a list of textures (m_textures, by resource name: each becomes the main texture in turn) or
// one sheet, the material's main texture cut into m_cut_width columns and m_cut_height rows (or into
// frames of m_width x m_height pixels): the main texture shows one cell at a time through its scale
// and offset, column by column from the bottom-left cell, at most m_anim_num + 1 frames. Frame 0 is
// how the material starts; with m_loop it starts over after the last frame, else it stays there.
// Main thread only.

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"

class texture_anim : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "texture_anim";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    float m_dur = 0.1f;  // seconds a frame shows
    std::vector<std::string> m_textures;
    std::vector<engine::Vec2> m_anims;  // the sheet's cell offsets, built when it starts
    float m_height = 1, m_width = 1;    // a cell, in pixels
    float m_cut_height = 0, m_cut_width = 0;
    int m_anim_num = 1;  // the highest frame index a sheet gives
    bool m_loop = true;
    int m_anim_cur = 0;

    // The cells of a W x H sheet: each column bottom to top, columns left to right, at most
    // max_index + 1; the far edges are not cells (the offset 1.0 would show the first cell again).
    [[nodiscard]] static std::vector<engine::Vec2> sheet_cells(float sheet_width, float sheet_height,
                                                               float cell_width, float cell_height,
                                                               int max_index);

    void start() override;
    void on_enable() override;
    void on_disable() override;
    void update_anim();

  private:
    bool m_started = false;  // enabling before the start waits for it to cut the sheet
};
