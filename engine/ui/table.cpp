/*
 * Lays the children out in two passes: it first measures each cell to find the widest entry of
 * each column and the tallest of each row, then places the cells with those sizes. This runs at
 * start, and in an update after the reposition flag was set.
 */
#include "engine/ui/table.h"

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {

// The widgets below `cell` in the cell's own units (the cell at its origin).
UIBounds cell_bounds(const SceneObject& cell) {
    // Subtracting the cell's origin makes the bounds independent of where the last layout put it.
    const Vec2 origin = to_ui_space(cell, Vec3(0.0f));
    bool any = false;
    UIBounds b;
    for (const UIWidget* w : cell.get_components_in_children<UIWidget>()) {
        UIBounds wb = w->ui_bounds();
        wb.min -= origin;
        wb.max -= origin;
        // The first widget replaces the default box, which would otherwise be merged into the
        // result.
        if (!any)
            b = wb;
        else {
            b.include(wb.min);
            b.include(wb.max);
        }
        any = true;
    }
    return b;
}

}  // namespace

void UITable::describe(Fields& f) {
    f.add("columns", &UITable::m_columns);
    f.add("padding", &UITable::m_padding);
    f.add("hide_inactive", &UITable::m_hide_inactive);
    f.add("reposition_now", &UITable::m_reposition_now);
}

void UITable::reposition() {
    // Cleared before the early return, so an empty table does not retry each frame.
    m_reposition_now = false;
    std::vector<SceneObject*> cells;
    for (const auto& c : object().children()) {
        if (!m_hide_inactive || c->active_self()) cells.push_back(c.get());
    }
    if (cells.empty()) return;
    const std::size_t cols = m_columns > 0 ? std::size_t(m_columns) : cells.size();
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    const std::size_t rows = (cells.size() + cols - 1) / cols;
    std::vector<UIBounds> bounds;
    for (SceneObject* c : cells) bounds.push_back(cell_bounds(*c));
    std::vector<float> col_width(cols, 0.0f), row_height(rows, 0.0f);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        col_width[i % cols] = std::max(col_width[i % cols], bounds[i].width());
        row_height[i / cols] = std::max(row_height[i / cols], bounds[i].height());
    }
    float y = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        float x = 0;
        for (std::size_t c = 0; c < cols && r * cols + c < cells.size(); ++c) {
            const std::size_t i = r * cols + c;
            Transform& t = cells[i]->transform();
            // Y grows upwards, so rows go down with negative y. With padding (4, 2), a first cell
            // spanning -10..10 by -5..5 goes to (14, -7): its left edge lands at 4 and its top at
            // -2, and the next column starts at x = 28.
            const Vec2 at(x + m_padding.x - bounds[i].min.x, -(y + m_padding.y) - bounds[i].max.y);
            t.set_local_position(Vec3(at, t.local_position().z));
            x += col_width[c] + 2 * m_padding.x;
        }
        y += row_height[r] + 2 * m_padding.y;
    }
}

void UITable::start() {
    reposition();
}

void UITable::update() {
    if (m_reposition_now) reposition();
}

}  // namespace engine
