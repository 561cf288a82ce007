#pragma once
// scroll_view: a horizontally paged view (the file is named for what it is, beside the engine's own
// engine/ui/scroll_view.h, whose UIScrollView it drives). It builds m_max_page pages ("ui/page" clones named
// "page_<i>") side by side in the grid, one cell width apart, and when a drag ends it makes the
// page nearest the view's centre current and springs the panel to it.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
}

class scroll_view : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> m_view;  // carries the toolkit's scroll view (and its panel)
    engine::Ref<engine::SceneObject> m_grid;  // carries the grid; its cell width is the page width
    int m_max_page = 0;
    std::vector<engine::Ref<engine::SceneObject>> m_pages;
    int m_cur_page = 0;

    // Destroys the old pages and builds new ones, then settles on the nearest page.
    void update_ui();
    // Clamped to the pages there are; the panel springs there.
    void set_page(int page);
    [[nodiscard]] int get_page() const { return m_cur_page; }
    // Card (id mod 10) of page (id div 10): "card_<n>" on "page_<p>"; null when there is none.
    [[nodiscard]] engine::Transform* get_card_pos(int id) const;

    // The drag-finished step: the page whose x, with the view's, is nearest 0 (lower index on ties).
    void on_drag_finished();

    void start() override;

    static void describe(engine::Fields& f);

  private:
    [[nodiscard]] float page_width() const;
};
