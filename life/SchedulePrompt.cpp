/*
 * Fills and shows a panel listing the items an activity is short of. UpdatePage compares the
 * activity's row with the owned counts, clears the old entries, then copies the entry template
 * once per missing id under the grid. The press handler empties the list and hides the panel
 * again. The references are bound from outside through describe, so each is checked before use.
 */
#include "life/SchedulePrompt.h"

#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/item_icon.h"
#include "core/text_format.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/texture.h"
#include "life/schedule.h"

namespace {

// Needs owned none of, then casts owned fewer of than the activity uses, in the table's order.
std::vector<int> missing_items(const s_t_schedule& row) {
    std::vector<int> missing;
    for (int id : {row.m_need_id_0, row.m_need_id_1, row.m_need_id_2, row.m_need_id_3}) {
        // A need only has to be owned, so one is enough, while a cast must cover its full count: 2
        // owned of a cast of 3 is listed.
        if (schedule::get_item_num(id) == 0) missing.push_back(id);
    }
    for (const auto& [id, count] : schedule::casts_of(row)) {
        if (schedule::get_item_num(id) < count) missing.push_back(id);
    }
    return missing;
}

}  // namespace

void SchedulePrompt::describe(engine::Fields& f) {
    f.add("m_gui", &SchedulePrompt::m_gui);
    f.add("m_prompt", &SchedulePrompt::m_prompt);
    f.add("m_item", &SchedulePrompt::m_item);
    f.add("m_item_Root", &SchedulePrompt::m_item_Root);
}

void SchedulePrompt::describe_methods(engine::Methods& m) {
    m.add("click", &SchedulePrompt::click);
}

void SchedulePrompt::UpdatePage(const s_t_schedule& row) {
    game_data& data = game_data::_instance();
    if (m_prompt) {
        m_prompt->set_text(fill_places(language_text("data_tip08"), {game_player::_instance().role_name}));
    }
    // Entries of an earlier activity go first, otherwise the new ones would be added after them.
    clear();
    // Without the template or the grid nothing can be listed, and the panel is not activated.
    if (!m_item || !m_item_Root) return;
    for (int id : missing_items(row)) {
        const auto item = data.get_t_item(id);
        engine::SceneObject& entry = engine::instantiate(*m_item, m_item_Root.get());
        // Rotation and scale are reset so that the entry does not depend on the values the copy
        // arrives with.
        entry.transform().set_local_euler_angles({0, 0, 0});
        entry.transform().set_local_scale({1, 1, 1});
        entry.set_name(std::to_string(id));
        if (engine::SceneObject* name = entry.find("name")) {
            // An id without an item row still gets an entry, labelled with the bare number and
            // keeping the template's picture.
            if (auto* label = name->get_component<engine::UILabel>())
                label->set_text(item ? item->name : std::to_string(id));
        }
        if (engine::SceneObject* icon = entry.find("icon")) {
            if (auto* picture = icon->get_component<engine::UITexture>(); picture && item)
                picture->set_main_texture(item_icon(*item));
        }
        entry.set_active(true);
    }
    // Laid out once, after the last entry is in place.
    if (auto* grid = m_item_Root->get_component<engine::UIGrid>()) grid->reposition();
    if (m_gui) m_gui->set_active(true);
}

void SchedulePrompt::click(engine::SceneObject* pressed) {
    if (!pressed || pressed->name() != "close") return;
    clear();
    if (m_gui) m_gui->set_active(false);
}

void SchedulePrompt::clear() {
    if (m_item_Root) engine::destroy_children(*m_item_Root);
}
