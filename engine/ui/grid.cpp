/*
 * Places an object's children in rows or columns of equal cells. reposition does the work; start
 * runs it, on_enable does when its flag is set, and update does while m_reposition_now is set.
 */
#include "engine/ui/grid.h"

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

void UIGrid::describe(Fields& f) {
    f.add("cell_width", &UIGrid::m_cell_width);
    f.add("cell_height", &UIGrid::m_cell_height);
    f.add("arrangement", &UIGrid::m_arrangement);
    f.add("max_per_line", &UIGrid::m_max_per_line);
    f.add("hide_inactive", &UIGrid::m_hide_inactive);
    f.add("reposition_now", &UIGrid::m_reposition_now);
    f.add("reposition_on_enable", &UIGrid::m_reposition_on_enable);
    f.add("sort_by_name", &UIGrid::m_sort_by_name);
}

// Takes effect at the next reposition; this call does not start one.
void UIGrid::set_cell_size(float width, float height) {
    m_cell_width = width;
    m_cell_height = height;
}

void UIGrid::reposition() {
    m_reposition_now = false;
    std::vector<SceneObject*> cells;
    for (const auto& c : object().children()) {
        if (!m_hide_inactive || c->active_self()) cells.push_back(c.get());
    }
    if (m_sort_by_name) {
        // Stable, so children with equal names keep their sibling order.
        std::stable_sort(cells.begin(), cells.end(),
                         [](const SceneObject* a, const SceneObject* b) { return a->name() < b->name(); });
    }
    // x counts cells along a line and y counts lines: with 3 per line, the fifth child lands at x
    // = 1, y = 1. A max_per_line of 0 or less never wraps.
    int x = 0, y = 0;
    for (SceneObject* cell : cells) {
        Transform& t = cell->transform();
        const float z = t.local_position().z;
        if (arrangement() == Arrangement::horizontal)
            t.set_local_position(Vec3(m_cell_width * float(x), -m_cell_height * float(y), z));
        else
            t.set_local_position(Vec3(m_cell_width * float(y), -m_cell_height * float(x), z));
        if (++x >= m_max_per_line && m_max_per_line > 0) {
            x = 0;
            ++y;
        }
    }
}

void UIGrid::start() {
    reposition();
}

void UIGrid::on_enable() {
    if (m_reposition_on_enable) reposition();
}

void UIGrid::update() {
    if (m_reposition_now) reposition();
}

}  // namespace engine
