#pragma once
// The booth tabs shared by the shop's grid pages: a column of tabs cloned from a template, one per
// booth, named with the booth's item type; the selected one drawn with "qmv_ui_026" and not
// clickable, the others with "qmv_ui_027" and a white-to-grey label.

#include <functional>

#include "shop/sBoothTypes.h"

namespace engine {
class SceneObject;
}

// Builds the tabs under `column` (old ones destroyed); `on_click` runs with the pressed tab. Booths of
// type 2 are left out in review mode. The tab numbered `selected` (counting made tabs) is drawn
// selected and returned; null when none is.
engine::SceneObject* make_booth_tabs(engine::SceneObject& column, const engine::SceneObject& tab_template,
                                     const booth_list& booths, int selected, bool clickable,
                                     const std::function<void(engine::SceneObject&)>& on_click);
void draw_tab_normal(engine::SceneObject& tab);
void draw_tab_selected(engine::SceneObject& tab);
