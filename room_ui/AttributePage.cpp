/*
 * Rows are cloned from two templates, one for plain numbers and one for bars, and kept in a single
 * list that refresh walks to push in the player's current values. BuildRows and OpenView can come
 * in either order: opening first refreshes an empty list, and building then fills the rows itself
 * if the page is already showing. Rows and values are matched by attribute id, so neither side
 * depends on the order of the other.
 */
#include "room_ui/AttributePage.h"

#include <algorithm>

#include "core/UIManager.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

void AttributeItem::describe(engine::Fields& f) {
    f.add("m_value", &AttributeItem::m_value);
    f.add("m_name", &AttributeItem::m_name);
    f.add("m_background", &AttributeItem::m_background);
    f.add("m_ground", &AttributeItem::m_ground);
    f.add("m_Max_value", &AttributeItem::m_Max_value);
    f.add("m_type", &AttributeItem::m_type);
    f.add("m_id", &AttributeItem::m_id);
}

// No value is written here; the value label keeps the template's text until refresh finds an entry
// for this id.
void AttributeItem::Init(int id, int type, int maxValue, const std::string& name) {
    object().set_name(std::to_string(id));
    m_id = id;
    m_type = type;
    m_Max_value = maxValue;
    if (m_name) m_name->set_text(name);
}

void AttributeItem::SetValue(int value) {
    if (m_type == kNumber) {
        if (m_value) m_value->set_text(std::to_string(value));
        return;
    }
    if (m_type != kBar) return;
    // A table maximum of 0 fills nothing rather than dividing by it; a value over the maximum (the
    // needs run to 100 while the table's start value is lower) fills the bar and no more.
    const float full = m_background ? float(m_background->width()) : 0.0f;
    // With a background 200 wide and a maximum of 80, a value of 60 gives 0.75 and a fill of 150,
    // while 100 gives 1.25, cut to 1 and a fill of 200.
    const float x = m_Max_value > 0 ? std::min(float(value) / float(m_Max_value), 1.0f) * full : 0.0f;
    if (m_ground) {
        m_ground->object().set_active(x > 0.5f);
        if (x > 0.5f) m_ground->set_width(int(x));
    }
    if (m_value) m_value->set_text(std::to_string(value) + "%");
}

void AttributePage::describe(engine::Fields& f) {
    f.add("att_items", &AttributePage::att_items);
    f.add("m_attribute_root", &AttributePage::m_attribute_root);
    f.add("m_status_root", &AttributePage::m_status_root);
    f.add("m_attribute_item", &AttributePage::m_attribute_item);
    f.add("m_status_item", &AttributePage::m_status_item);
    f.add("select_page", &AttributePage::select_page);
    f.add("m_callTarget", &AttributePage::m_callTarget);
    f.add("m_item_vector", &AttributePage::m_item_vector);
    f.add("m_design_width", &AttributePage::m_design_width);
}

void AttributePage::describe_methods(engine::Methods& m) {
    m.add("click", &AttributePage::click);
    m.add("BuildRows", &AttributePage::BuildRows);
}

engine::SceneObject* AttributePage::OpenView(engine::SceneObject* caller) {
    if (select_page) select_page->set_active(true);
    refresh();
    // Without a caller the earlier m_callTarget stays, and closing shows that one again.
    if (caller) {
        m_callTarget = caller->ref();
        caller->set_active(false);
    }
    return select_page.get();
}

void AttributePage::click(engine::SceneObject* button) {
    if (!button || button->name() != "close") return;
    if (select_page) select_page->set_active(false);
    if (m_callTarget) m_callTarget->set_active(true);
}

void AttributePage::BuildRows() {
    // Besides preventing duplicate rows, this keeps the grids' cell width from being multiplied by
    // the ratio again once rows exist.
    if (!att_items.empty()) return;
    const UIManager* ui = UIManager::_instance.get();
    const float width =
        ui && ui->Device_Width > 0 && m_design_width > 0 ? float(ui->Device_Width) : m_design_width;
    // A device width of 720 against a design width of 540 gives 4/3, so a cell 150 wide becomes
    // 200. With no UIManager or no positive width the ratio is 1 and the cells keep their size.
    const float ratio = m_design_width > 0 ? width / m_design_width : 1.0f;
    for (engine::SceneObject* root : {m_attribute_root.get(), m_status_root.get()}) {
        if (auto* grid = root ? root->get_component<engine::UIGrid>() : nullptr)
            grid->set_cell_size(grid->cell_width() * ratio, grid->cell_height());
    }
    m_item_vector = engine::Vec3(1, 1, 1) * ratio;
    add_rows(m_status_item, m_status_root.get(), AttributeItem::kBar, m_item_vector);
    add_rows(m_attribute_item, m_attribute_root.get(), AttributeItem::kNumber, engine::Vec3(1, 1, 1));
    // If the page was opened before the rows existed, its own refresh had nothing to fill, so the
    // values are supplied now.
    if (select_page && select_page->active_in_hierarchy()) refresh();
}

void AttributePage::add_rows(const engine::Ref<AttributeItem>& item_template, engine::SceneObject* root,
                             int type, engine::Vec3 scale) {
    if (!item_template || !root) return;
    for (const s_t_attribute_seting& row : game_data::_instance().get_att_setint()) {
        if (row.type != type) continue;
        AttributeItem& item = engine::instantiate(*item_template, root);
        item.object().set_active(true);
        item.object().transform().set_local_scale(scale);
        // The table's init_value serves as the bar's maximum; the value shown comes from the
        // player's map.
        item.Init(row.attribute, row.type, row.init_value, row.name);
        att_items.emplace_back(&item);
    }
    // The layout runs after the loop so that it takes in the rows just added.
    if (auto* grid = root->get_component<engine::UIGrid>()) {
        grid->set_enabled(true);
        grid->reposition();
    }
}

// The map is keyed by the id as decimal text, so id 3 is looked up as "3". An id without an entry
// leaves its row showing what it showed before.
void AttributePage::refresh() {
    ordered_map<int>& values = game_player::_instance().GetAttribute();
    for (const auto& item : att_items) {
        if (!item) continue;
        if (const int* value = values.find(std::to_string(item->m_id))) item->SetValue(*value);
    }
}
