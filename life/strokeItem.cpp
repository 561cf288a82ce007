#include "life/strokeItem.h"

#include <array>
#include <string>

#include "core/game_data.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "life/SchedulePrompt.h"
#include "life/strokePage.h"

void strokeItem::describe(engine::Fields& f) {
    f.add("m_optional", &strokeItem::m_optional);
    f.add("m_select", &strokeItem::m_select);
    f.add("m_locking", &strokeItem::m_locking);
    f.add("m_showname", &strokeItem::m_showname);
    f.add("m_value1", &strokeItem::m_value1);
    f.add("m_value2", &strokeItem::m_value2);
    f.add("m_value3", &strokeItem::m_value3);
}

void strokeItem::describe_methods(engine::Methods& m) {
    m.add("select", &strokeItem::select);
}

void strokeItem::InitOptional(const s_t_schedule& row) {
    init(row, true);
}

void strokeItem::Initlocking(const s_t_schedule& row) {
    init(row, false);
}

void strokeItem::init(const s_t_schedule& row, bool available) {
    m_schedule = row;
    object().set_name(std::to_string(row.m_id));
    if (m_optional) m_optional->set_active(available);
    if (m_select) m_select->set_active(false);
    if (m_locking) m_locking->set_active(!available);
    game_data& data = game_data::_instance();
    if (m_showname) m_showname->set_text(language_text(row.m_showname));
    const std::array values{m_value1, m_value2, m_value3};
    for (const auto& label : values) {
        if (label) label->object().set_active(false);
    }
    if (row.m_attribute_id == 0) return;
    const auto attribute = data.get_t_attribute(row.m_attribute_id);
    if (!attribute) return;
    const std::array<std::pair<int, int>, 3> changes{{{attribute->m_type0, attribute->m_value0},
                                                      {attribute->m_type1, attribute->m_value1},
                                                      {attribute->m_type2, attribute->m_value2}}};
    for (std::size_t k = 0; k < changes.size(); ++k) {
        const auto [type, amount] = changes[k];
        if (type == 0 || !values[k]) continue;
        const s_t_attribute_seting* named = data.get_att_setint_item(type);
        values[k]->set_text((named ? named->name : std::to_string(type)) + " +" + std::to_string(amount));
        values[k]->object().set_active(true);
    }
}

void strokeItem::show_picked(bool picked) {
    if (m_select) m_select->set_active(picked);
    if (m_optional) m_optional->set_active(!picked);
}

void strokeItem::select(engine::SceneObject* pressed) {
    if (!pressed) return;
    if (pressed->name() == "Optional") {
        show_picked(true);
        if (strokePage* page = strokePage::_instance.get()) page->SelectItem(&object(), m_schedule);
    } else if (pressed->name() == "random") {
        strokePage* page = strokePage::_instance.get();
        if (SchedulePrompt* prompt = page ? page->m_schedulePrompt.get() : nullptr)
            prompt->UpdatePage(m_schedule);
    }
}
