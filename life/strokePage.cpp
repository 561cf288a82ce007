#include "life/strokePage.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/UIManager.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/text_format.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"
#include "life/JumpToNextNodeScript.h"
#include "life/ManagerCtrl.h"
#include "life/SchedulePrompt.h"
#include "life/day_keys.h"
#include "life/schedule.h"
#include "life/schedule_windows.h"
#include "life/strokeItem.h"

namespace {

// The page is laid out for a 16:9 screen; a narrower one shrinks its rows and cards to fit.
constexpr float kLayoutWidth = 1706;
// Where the cards' grid sits in its panel while the choice list is open.
const engine::Vec3 kCardsAt{0, -146, 0};
constexpr const char* kMarks[] = {"static", "random", "Optional", "runtime"};

std::string with_name(const std::string& key) {
    return fill_places(language_text(key), {game_player::_instance().role_name});
}

void set_label(engine::SceneObject* object, const std::string& text) {
    if (auto* label = object ? object->get_component<engine::UILabel>() : nullptr) label->set_text(text);
}

// Seconds of the day as a time span without its days, "hh:mm".
std::string clock_text(int seconds) {
    const int of_day = ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    return fmt::format("{:02}:{:02}", of_day / 3600, of_day / 60 % 60);
}

void reposition(const engine::Ref<engine::SceneObject>& root) {
    if (auto* grid = root ? root->get_component<engine::UIGrid>() : nullptr) grid->reposition();
}

engine::SceneObject& place_copy(const engine::SceneObject& source, engine::SceneObject& parent,
                                engine::Vec3 scale) {
    engine::SceneObject& copy = engine::instantiate(source, &parent);
    copy.transform().set_local_euler_angles({0, 0, 0});
    copy.transform().set_local_scale(scale);
    return copy;
}

}  // namespace

void strokePage::describe(engine::Fields& f) {
    f.add("m_callTarget", &strokePage::m_callTarget);
    f.add("page", &strokePage::page);
    f.add("strokeitem", &strokePage::strokeitem);
    f.add("strokeRoot", &strokePage::strokeRoot);
    f.add("select_page", &strokePage::select_page);
    f.add("itempage", &strokePage::itempage);
    f.add("itemRoot", &strokePage::itemRoot);
    f.add("m_schedulePrompt", &strokePage::m_schedulePrompt);
    f.add("m_WishFoodPage", &strokePage::m_WishFoodPage);
}

void strokePage::describe_methods(engine::Methods& m) {
    m.add("CloseGuo", &strokePage::CloseGuo);
    m.add("CloseItemPage", &strokePage::CloseItemPage);
    m.add("UpdatePage", &strokePage::UpdatePage);
    m.add("UpdateItemPage", &strokePage::UpdateItemPage);
    m.add("loadTask", &strokePage::loadTask);
    m.add("select", &strokePage::select);
    m.add("click", &strokePage::click);
}

void strokePage::start() {
    if (!engine::prefs().has_key(day_keys::wish_food)) CurrentTime();
    invoke("loadTask", 0.5f);
    invoke("UpdateItemPage", 1);
    invoke("UpdatePage", 1.5f);
    init();
    if (m_WishFoodPage) {
        if (engine::SceneObject* over = m_WishFoodPage->find("Over_text")) {
            set_label(over, with_name("block_name42"));
            over->set_active(false);
        }
    }
}

void strokePage::init() {
    const auto* cards = itemRoot ? itemRoot->get_component_in_parent<engine::UIPanel>(true) : nullptr;
    if (cards) {
        _wid = cards->clip_region().z;
        _heg = cards->clip_region().w;
    }
    const auto* card = itempage ? itempage->get_component<engine::UIWidget>() : nullptr;
    const float w = card ? float(card->width()) : 0, h = card ? float(card->height()) : 0;
    m_offsetX = h + 5;
    // A panel narrower than one card still takes one a row, so the cards always find their places.
    m_HmaxCount = std::max(1, int((_wid - 10) / (w + 10)));
}

void strokePage::loadTask() {
    game_data& data = game_data::_instance();
    m_tasks = data.m_tasks;
    m_schedules = data.m_schedules;
    const UIManager* screen = UIManager::_instance.get();
    const float f =
        screen && screen->Device_Width > 0 ? std::min(1.0f, screen->Device_Width / kLayoutWidth) : 1;
    for (const auto& root : {strokeRoot, itemRoot}) {
        if (auto* grid = root ? root->get_component<engine::UIGrid>() : nullptr)
            grid->set_cell_size(grid->cell_width() * f, grid->cell_height());
    }
    item_v3 = {f, f, f};
}

// ---- Opening and closing ----

engine::SceneObject* strokePage::ShowErrandPage(engine::SceneObject* caller) {
    if (caller) {
        m_callTarget = caller->ref();
        caller->set_active(false);
    }
    if (page) page->set_active(true);
    // The rows tell the slot running now, also when no activity has started since they were built.
    if (!m_tasks.empty()) UpdatePage();
    CurrentTime(0);
    return page.get();
}

void strokePage::CloseGuo() {
    if (m_callTarget) m_callTarget->set_active(true);
    if (page) page->set_active(false);
}

// ---- Slot rows ----

const s_t_task* strokePage::task_of(int task_id) const {
    const auto found = std::ranges::find(m_tasks, task_id, &s_t_task::m_id);
    return found == m_tasks.end() ? nullptr : &*found;
}

engine::SceneObject* strokePage::row_of(int task_id) const {
    if (!strokeRoot) return nullptr;
    const std::string name = std::to_string(task_id);
    for (const auto& row : strokeRoot->children()) {
        if (row->active_self() && row->name() == name) return row.get();
    }
    return nullptr;
}

void strokePage::show_mark(engine::SceneObject& row, const char* mark) const {
    for (const char* each : kMarks) {
        if (engine::SceneObject* o = row.find(each)) o->set_active(std::string_view(each) == mark);
    }
}

void strokePage::UpdatePage() {
    if (!strokeitem || !strokeRoot) return;
    engine::destroy_children(*strokeRoot);
    game_player& player = game_player::_instance();
    const ManagerCtrl* day = ManagerCtrl::_instance.get();
    for (const s_t_task& task : m_tasks) {
        engine::SceneObject& row = place_copy(*strokeitem, *strokeRoot, item_v3);
        row.set_name(std::to_string(task.m_id));
        row.set_active(true);
        set_label(row.find("time"), clock_text(task.m_start_time) + "-" + clock_text(task.m_end_time));
        set_label(row.find("name"), language_text(task.m_action));
        if (first_type(task) != kFreeType) {
            show_mark(row, "static");
        } else if (const int chosen = player.get_dtype_int(task.m_id); chosen <= 0) {
            show_mark(row, "random");
        } else if (time_action(chosen)) {
            show_mark(row, "Optional");
            set_label(row.find("name"), language_text(player.get_dtype_string(task.m_id)));
        } else {
            player.set_dtype_int(task.m_id, 0);  // the choice no longer qualifies
            show_mark(row, "random");
        }
        if (day && task.m_id == day->m_now_task.m_id) show_mark(row, "runtime");
    }
    reposition(strokeRoot);
}

void strokePage::UpdatePageOnly() {
    engine::SceneObject* row = row_of(d_type_id);
    if (!row) return;
    show_mark(*row, "Optional");
    set_label(row->find("name"), language_text(game_player::_instance().get_dtype_string(d_type_id)));
}

void strokePage::select(engine::SceneObject* pressed) {
    engine::SceneObject* row = pressed ? pressed->parent() : nullptr;
    if (!row) return;
    int task_id = 0;
    if (const auto [end, error] =
            std::from_chars(row->name().data(), row->name().data() + row->name().size(), task_id);
        error != std::errc()) {
        return;
    }
    OpenItemPage(task_id);
}

// ---- The choice list ----

void strokePage::OpenItemPage(int task_id) {
    const s_t_task* task = task_of(task_id);
    if (!task || first_type(*task) != kFreeType) return;
    const int now = engine::prefs().get_int(day_keys::game_time);
    if (task->m_start_time < now && now < task->m_end_time) {
        sys::prompt_dialog_box(language_text("data_tip07"));
        return;
    }
    OpenItemPage_New_BieGuide(task_id);
}

void strokePage::OpenItemPage_New_BieGuide(int task_id) {
    if (select_page) select_page->set_active(true);
    d_type_id = task_id;
    if (itemRoot) itemRoot->transform().set_local_position(kCardsAt);
}

void strokePage::CloseItemPage() {
    if (select_page) select_page->set_active(false);
    unpick();
}

void strokePage::unpick() {
    if (auto* card = m_selectItem ? m_selectItem->get_component<strokeItem>() : nullptr)
        card->show_picked(false);
    m_selectItem.reset();
}

void strokePage::UpdateItemPage() {
    if (!itempage || !itemRoot) return;
    engine::destroy_children(*itemRoot);
    if (m_pos.empty()) {
        for (int c = 0; m_pos.size() < m_schedules.size(); ++c) {
            for (int i = 0; i < m_HmaxCount; ++i)
                m_pos.push_back({_wid - m_offsetX * i, _heg - m_offsetX * c, 0});
        }
    }
    m_OptionalSchedules.clear();
    m_lockingSchedules.clear();
    for (const s_t_schedule& row : m_schedules) {
        if (row.m_type != kFreeType) continue;
        (time_action(row) ? m_OptionalSchedules : m_lockingSchedules).push_back(row);
    }
    std::size_t index = 0;
    for (const s_t_schedule& row : m_OptionalSchedules) add_card(row, true, index++);
    for (const s_t_schedule& row : m_lockingSchedules) add_card(row, false, index++);
    reposition(itemRoot);
    itemRoot->transform().set_local_position(kCardsAt);
}

void strokePage::add_card(const s_t_schedule& row, bool available, std::size_t index) {
    engine::SceneObject& card = place_copy(*itempage, *itemRoot, item_v3);
    if (index < m_pos.size()) card.transform().set_local_position(m_pos[index]);
    if (auto* item = card.get_component<strokeItem>()) {
        if (available) {
            item->InitOptional(row);
        } else {
            item->Initlocking(row);
        }
    }
    card.set_active(true);
}

void strokePage::SelectItem(engine::SceneObject* card, const s_t_schedule& row) {
    if (m_selectItem && m_selectItem.get() != card) unpick();
    m_selectItem = card ? card->ref() : engine::Ref<engine::SceneObject>();
    select_schedule = row;
    d_type_name = row.m_showname;
}

void strokePage::click(engine::SceneObject* pressed) {
    if (!pressed) return;
    const std::string& name = pressed->name();
    if (name == "close") {
        CloseGuo();
    } else if (name == "no") {
        CloseItemPage();
    } else if (name == "ok") {
        confirm();
    } else if (name == "bt_skip") {
        if (JumpToNextNodeScript* skip = JumpToNextNodeScript::_instance.get()) skip->openDialog();
    }
}

void strokePage::confirm() {
    if (select_page) select_page->set_active(false);
    if (!m_selectItem) return;
    if (!isTime(d_type_id)) {
        sys::prompt_dialog_box(with_name("data_tip11"));
        unpick();
        return;
    }
    game_player& player = game_player::_instance();
    const int id = select_schedule.m_id;
    if (player.get_dtype_int(d_type_id) == id) {
        unpick();
        return;
    }
    player.set_dtype_int(d_type_id, id);
    player.set_dtype_string(d_type_id, d_type_name);
    engine::logf("strokePage: slot {} is set to activity {}", d_type_id, id);
    unpick();
    UpdatePageOnly();
}

bool strokePage::isTime(int task_id) const {
    const s_t_task* task = task_of(task_id);
    if (!task) return false;
    return activity_window_holds(select_schedule, task->m_start_time);
}

// ---- Whether an activity can be done ----

bool strokePage::time_action(const s_t_schedule& row) {
    return schedule::qualifies(row);
}

bool strokePage::time_action(int activity_id) const {
    const auto row = std::ranges::find(m_schedules, activity_id, &s_t_schedule::m_id);
    return row != m_schedules.end() && time_action(*row);
}
