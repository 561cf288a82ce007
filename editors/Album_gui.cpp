/*
 * Fills the album page with cells for the pictures the player has collected and shows what share
 * of the album that is. Enabling the page runs show_type, which clears the old cells, takes the
 * column layout from init and passes each collected table row to its cell's InitData. A press on a
 * cell goes through AlbumShow::click to the AlbumShaer pop-up. Disabling the page removes the
 * cells again.
 */
#include "editors/Album_gui.h"

#include <cmath>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/table_rows.h"
#include "editors/AlbumShaer.h"
#include "editors/editors_ui.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture.h"
#include "life/ManagerCtrl.h"

namespace {

// The game's calendar date of a game day, as the room screen's calendar names it.
std::string game_date_text(int day) {
    // With no ManagerCtrl registered, the static calendar_date answers instead. Month and day are
    // padded: 7 March 2020 reads 2020/03/07.
    ManagerCtrl* manager = ManagerCtrl::_instance.get();
    const engine::DateTime date = manager ? manager->GetGameDate(day) : ManagerCtrl::calendar_date(day);
    return fmt::format("{:04}/{:02}/{:02}", date.year, date.month, date.day);
}

}  // namespace

void AlbumShow::describe(engine::Fields& f) {
    f.add("m_photo", &AlbumShow::m_photo);
    f.add("m_time", &AlbumShow::m_time);
    f.add("m_Mask", &AlbumShow::m_Mask);
}

void AlbumShow::describe_methods(engine::Methods& m) {
    m.add("click", &AlbumShow::click);
}

void AlbumShow::InitData(const s_t_value& row) {
    editors_ui::set_shown(m_Mask.get(), false);
    m_value.clear();
    m_caption = row.value_1;
    if (m_time) m_time->set_text(game_date_text(game_player::_instance().get_collectionTime_int(row.key)));
    if (m_photo) m_photo->set_main_texture(album_picture(row));
}

void AlbumShow::click(engine::SceneObject*) {
    AlbumShaer* popup = AlbumShaer::_instance.get();
    if (!popup || !m_photo) return;
    // The mask's active state alone marks a cell as locked. InitData hides the mask, so cells
    // filled by show_type pass m_caption.
    const bool locked = m_Mask && m_Mask->active_self();
    popup->ShowAlbumMessage(m_photo->main_texture(), locked ? m_value : m_caption, locked);
    editors_ui::click_any_button();
}

void Album_gui::describe(engine::Fields& f) {
    f.add("m_pack_res", &Album_gui::m_pack_res);
    f.add("m_schedule", &Album_gui::m_schedule);
    f.add("m_scheduleNum", &Album_gui::m_scheduleNum);
    f.add("m_items_view", &Album_gui::m_items_view);
    f.add("m_empty", &Album_gui::m_empty);
    f.add("m_viewWidth", &Album_gui::m_viewWidth);
    f.add("m_columnStep", &Album_gui::m_columnStep);
    f.add("m_rowStep", &Album_gui::m_rowStep);
    f.add("m_rootY", &Album_gui::rootY);
}

void Album_gui::awake() {
    (void)claim_instance();
}

void Album_gui::on_destroy() {
    (void)release_instance();
}

void Album_gui::on_enable() {
    show_type();
}

void Album_gui::on_disable() {
    sys::remove_child(m_items_view.get());
    isUpdate = false;
}

void Album_gui::init() {
    const int w = int(m_viewWidth);
    // At least 1, because the next line divides by it.
    const int step = std::max(int(m_columnStep), 1);
    m_HmaxCount = std::max(w / step, 1);
    // Integer division keeps the spacing whole: width 1000 and step 145 give 6 columns, and (1000
    // - 143 * 6) / 6 + 145 = 23 + 145 = 168.
    m_offsetX = float((w - (step - 2) * m_HmaxCount) / m_HmaxCount + step);
    InitY();
}

// Needs the spacing init has just worked out: with width 1000 and spacing 168 the root goes to x =
// -416, half a spacing in from the left edge.
void Album_gui::InitY() {
    if (m_items_view)
        m_items_view->transform().set_local_position({-m_viewWidth / 2 + m_offsetX / 2, rootY, 0.0f});
}

void Album_gui::show_type() {
    engine::SceneObject* items = m_items_view.get();
    if (!items) return;
    // A spring still running could move the panel away from where InitY is about to put it.
    if (auto* spring = items->get_component<engine::UISpringPanel>()) spring->set_enabled(false);
    sys::remove_child(items);
    init();
    const auto& rows = game_data::_instance().get_t_Album();
    m_pos.clear();
    // Adds whole rows until there is a place for every table row, so m_pos[n] stays in range even
    // when all are collected: 8 table rows in 6 columns make 12 places. It ends because init keeps
    // m_HmaxCount at 1 or more.
    for (int r = 0; m_pos.size() < rows.size(); ++r)
        for (int c = 0; c < m_HmaxCount; ++c)
            m_pos.emplace_back(m_offsetX * float(c), -m_rowStep * float(r) - 30, 0.0f);

    int n = 0;
    game_player& player = game_player::_instance();
    engine::SceneObject* cell_template = m_pack_res.get();
    for (const s_t_value& row : rows) {
        // A value of -1 means not collected. n advances only for cells made, so skipped pictures
        // leave no gaps in the grid.
        if (player.get_collection_int(row.key) == -1 || !cell_template) continue;
        engine::SceneObject& cell = engine::instantiate(*cell_template, items);
        cell.set_name(std::to_string(row.id));
        cell.transform().set_local_position(m_pos[std::size_t(n)]);
        cell.transform().set_local_scale(engine::Vec3(1.0f));
        cell.set_active(true);
        if (auto* show = cell.get_component<AlbumShow>()) show->InitData(row);
        // Only the first four rows animate, each cell 0.1 after the one before; with 6 columns the
        // last is n = 23, at 2.3.
        if (n / m_HmaxCount < 4) {
            sys::add_pos_anim(cell, 0.6f, {0.0f, 100.0f, 0.0f}, 0.1f * float(n));
            sys::add_alpha_anim(cell, 0.6f, 0.0f, 1.0f, 0.1f * float(n));
        }
        ++n;
    }
    editors_ui::set_shown(m_empty.get(), n == 0);
    // An empty table must not divide by zero. The bar's width is cut to whole units, while the
    // label rounds to nearest: 3 of 8 is 37.5, shown as 38%.
    const float share = rows.empty() ? 0.0f : float(n) / float(rows.size());
    if (engine::UISprite* bar = m_schedule.get()) {
        const auto* parent =
            bar->object().parent() ? bar->object().parent()->get_component<engine::UISprite>() : nullptr;
        if (parent) bar->set_width(std::max(int(share * float(parent->width())), 0));
    }
    if (m_scheduleNum) m_scheduleNum->set_text(fmt::format("{}%", int(std::nearbyint(share * 100))));
    (void)start_task(ManagerCtrl::DelayFunc(0.2f, [] {
        // The hub is looked up when the task runs, since it may be gone by then.
        if (sys* hub = sys::_instance.get()) hub->play_sound("sound/Others/Page Jump-1");
    }));
    isUpdate = true;
}
