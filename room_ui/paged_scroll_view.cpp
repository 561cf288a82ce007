/*
 * Lays numbered pages side by side in a grid and springs the view to one of them. start registers
 * the drag callback and calls update_ui, which rebuilds the pages and ends in on_drag_finished.
 * That picks the nearest page and passes it to set_page, which clamps it and starts the spring.
 * Showing a page means moving the view to the negative of the page's x, so page 2 at width 1000
 * puts the view at -2000.
 */
#include "room_ui/paged_scroll_view.h"

#include <cmath>
#include <string>

#include "core/sys.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "room_ui/object_pool.h"

void scroll_view::describe(engine::Fields& f) {
    f.add("m_view", &scroll_view::m_view);
    f.add("m_grid", &scroll_view::m_grid);
    f.add("m_max_page", &scroll_view::m_max_page);
    f.add("m_cur_page", &scroll_view::m_cur_page);
}

void scroll_view::start() {
    if (auto* view = m_view ? m_view->get_component<engine::UIScrollView>() : nullptr) {
        // Holds a Ref rather than this, so a drag that ends after the component is gone does
        // nothing.
        view->set_on_drag_finished([self = engine::Ref<scroll_view>(this)] {
            if (self) self->on_drag_finished();
        });
    } else {
        engine::log_error("scroll_view: m_view carries no scroll view; pages will not snap");
    }
    update_ui();
}

float scroll_view::page_width() const {
    const auto* grid = m_grid ? m_grid->get_component<engine::UIGrid>() : nullptr;
    return grid ? grid->cell_width() : 0.0f;
}

void scroll_view::update_ui() {
    if (!m_grid) return;
    sys::remove_child(m_grid.get());
    m_pages.clear();
    object_pool* pool = object_pool::_instance.get();
    for (int i = 0; i < m_max_page; ++i) {
        engine::SceneObject* page = pool ? pool->create("ui/page") : nullptr;
        if (!page) {
            engine::log_error("scroll_view: no page could be made; the view stays empty");
            break;
        }
        page->set_name("page_" + std::to_string(i));
        page->set_parent(m_grid.get(), false);
        page->transform().set_local_position({page_width() * static_cast<float>(i), 0.0f, 0.0f});
        page->transform().set_local_scale(engine::Vec3(1.0f));
        m_pages.push_back(page->ref());
    }
    on_drag_finished();
}

void scroll_view::on_drag_finished() {
    const float view_x = m_view ? m_view->transform().local_position().x : 0.0f;
    float nearest = 1000000.0f;
    // With no live page the current one is kept, and set_page clamps it.
    int page = m_cur_page;
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (!m_pages[i]) continue;
        const float distance = std::fabs(m_pages[i]->transform().local_position().x + view_x);
        if (distance < nearest) {
            nearest = distance;
            page = static_cast<int>(i);
        }
    }
    set_page(page);
}

void scroll_view::set_page(int page) {
    const int last = m_grid ? static_cast<int>(m_grid->child_count()) - 1 : -1;
    // An empty or absent grid gives last = -1, and the outer max still makes the page 0.
    m_cur_page = std::max(0, std::min(page, last));
    auto* view = m_view ? m_view->get_component<engine::UIScrollView>() : nullptr;
    if (!view) return;
    view->spring_to({-(page_width() * static_cast<float>(m_cur_page)), 0.0f, 0.0f}, 8.0f,
                    [] { engine::log("移动结束"); });
}

engine::Transform* scroll_view::get_card_pos(int id) const {
    if (id < 0) return nullptr;
    // Id 23 gives page 2 and card_3. Negative ids are refused above because -3 / 10 is 0, which
    // would pass for the first page.
    const std::size_t page = static_cast<std::size_t>(id / 10);
    if (page >= m_pages.size() || !m_pages[page]) return nullptr;
    engine::SceneObject* card = m_pages[page]->find_child("card_" + std::to_string(id % 10));
    return card ? &card->transform() : nullptr;
}
