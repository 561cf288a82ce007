#pragma once
// UIGrid: places its children in cells of a fixed size, row by row (horizontal) or column by column
// (vertical), max_per_line to a line (0: one endless line). The first cell is at the grid's origin,
// rows go down. It repositions when it starts, when asked (reposition, or the reposition_now flag
// at the next update) and, with reposition_on_enable, whenever it is enabled.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

class UIGrid final : public Behaviour {
  public:
    static constexpr const char* component_type_name = "UIGrid";
    static void describe(Fields& f);

    enum class Arrangement : int { horizontal = 0, vertical = 1 };

    [[nodiscard]] float cell_width() const { return m_cell_width; }
    [[nodiscard]] float cell_height() const { return m_cell_height; }
    void set_cell_size(float width, float height);
    [[nodiscard]] Arrangement arrangement() const { return static_cast<Arrangement>(m_arrangement); }
    void set_arrangement(Arrangement a) { m_arrangement = static_cast<int>(a); }
    [[nodiscard]] int max_per_line() const { return m_max_per_line; }
    void set_max_per_line(int n) { m_max_per_line = n; }
    // Inactive children take no cell.
    [[nodiscard]] bool hide_inactive() const { return m_hide_inactive; }
    void set_hide_inactive(bool hide) { m_hide_inactive = hide; }
    void set_reposition_now(bool now) { m_reposition_now = now; }
    void set_reposition_on_enable(bool on) { m_reposition_on_enable = on; }
    // Children in name order instead of child order.
    void set_sort_by_name(bool sort) { m_sort_by_name = sort; }

    void reposition();

    void start() override;
    void on_enable() override;
    void update() override;

  private:
    float m_cell_width = 200;
    float m_cell_height = 200;
    int m_arrangement = 0;
    int m_max_per_line = 0;
    bool m_hide_inactive = true;
    bool m_reposition_now = false;
    bool m_reposition_on_enable = false;
    bool m_sort_by_name = false;
};

}  // namespace engine
