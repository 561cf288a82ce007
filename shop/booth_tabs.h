#pragma once
// The booth tabs shared by the shop's pages: tabs cloned from a template, one per booth, named with
// the booth's item type; the selected one not clickable, the others with a white-to-grey label. The
// grid pages stack them in a column ("qmv_ui_026" selected, "qmv_ui_027" the others); the makeup
// strip lines them up in a row with sprites of its own.

#include <functional>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "shop/sBoothTypes.h"

namespace engine {
class SceneObject;
}

struct tab_style {
    const char* selected = "qmv_ui_026";
    const char* normal = "qmv_ui_027";
    // A normal tab's label colour; none leaves the template's.
    std::optional<engine::Color> normal_label;
    // Where the tab numbered n (counting made tabs) sits.
    std::function<engine::Vec3(int)> place = [](int n) {
        return engine::Vec3(0.0f, 10.0f - 80.0f * float(n), 0.0f);
    };
};

// Builds the tabs under `column` (old ones destroyed); `on_click` runs with the pressed tab. Booths of
// type 2 are left out in review mode. The tab numbered `selected` (counting made tabs) is drawn
// selected and returned; null when none is.
engine::SceneObject* make_booth_tabs(engine::SceneObject& column, const engine::SceneObject& tab_template,
                                     const booth_list& booths, int selected, bool clickable,
                                     const std::function<void(engine::SceneObject&)>& on_click,
                                     const tab_style& style = {});
void draw_tab_normal(engine::SceneObject& tab, const tab_style& style = {});
void draw_tab_selected(engine::SceneObject& tab, const tab_style& style = {});
