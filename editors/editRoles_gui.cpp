/*
 * Builds a row of sliders for the chosen tab and ties each one to a face id of the heroine's face.
 * The tab buttons and every opening lead to show_type, which clears the row and fills it again
 * from the id tables. Values flow from the face into the sliders while the row is built, and back
 * through each slider's callback afterwards. Closing empties the row, and m_type keeps the last
 * tab for the next opening.
 */
#include "editors/editRoles_gui.h"

#include <cmath>

#include "core/UIManager.h"
#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "editors/edit_face.h"
#include "editors/heroine_face.h"
#include "engine/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "room_ui/CamRootControl.h"

namespace {

// Each entry is both a key of the id tables and the name of a tab object under "select/".
constexpr const char* kTabs[] = {"lx", "mm", "bz", "zx", "yj"};
constexpr const char* kNormalSprite = "qmv_ui_0011";
constexpr const char* kChosenSprite = "qmv_ui_0012";
const engine::Color kNormalLabel{3 / 255.0f, 176 / 255.0f, 202 / 255.0f, 1};

float ui_width() {
    UIManager* ui = UIManager::_instance.get();
    return ui ? float(ui->Device_Width) : 0.0f;
}

// The chosen tab is passed as not choosable, which turns off its button and collider, so pressing
// it again does not rebuild the row. A part the tab lacks is skipped.
void set_tab(engine::SceneObject* tab, bool choosable, const char* sprite_name, engine::Color label) {
    if (!tab) return;
    if (auto* button = tab->get_component<engine::UIButton>()) button->set_is_enabled(choosable);
    if (auto* box = tab->get_component<engine::UIBoxCollider>()) box->set_enabled(choosable);
    if (auto* sprite = tab->get_component<engine::UISprite>()) sprite->set_sprite_name(sprite_name);
    if (engine::SceneObject* text = tab->find_child("Label"))
        if (auto* l = text->get_component<engine::UILabel>()) l->set_colour(label);
}

}  // namespace

// Ids 14 and 16 are in no tab, so the first heroine gets no slider for them.
const std::map<std::string, std::vector<int>>& editRoles_gui::first_heroine_tabs() {
    static const std::map<std::string, std::vector<int>> tabs = {{"lx", {0, 1, 2, 25, 26, 27}},
                                                                 {"mm", {3, 4, 5, 6, 7}},
                                                                 {"yj", {8, 9, 10, 11}},
                                                                 {"bz", {12, 13, 15, 17, 18}},
                                                                 {"zx", {19, 20, 21, 22, 23, 24}}};
    return tabs;
}

// Covers ids 0 to 30 without a gap. The same id can sit under different tabs for the two heroines:
// 6 is "mm" in both, but 12 is "bz" in the first table and "yj" here.
const std::map<std::string, std::vector<int>>& editRoles_gui::second_heroine_tabs() {
    static const std::map<std::string, std::vector<int>> tabs = {{"lx", {0, 1, 2, 3, 4, 5}},
                                                                 {"mm", {6, 7, 8, 9, 10}},
                                                                 {"yj", {11, 12, 13, 14, 15, 16, 17}},
                                                                 {"bz", {18, 19, 20, 21, 22, 23, 24}},
                                                                 {"zx", {25, 26, 27, 28, 29, 30}}};
    return tabs;
}

void editRoles_gui::describe(engine::Fields& f) {
    f.add("m_root", &editRoles_gui::m_root);
    f.add("m_silder_res", &editRoles_gui::m_silder_res);
    f.add("m_frame", &editRoles_gui::m_frame);
    f.add("m_type", &editRoles_gui::m_type);
}

void editRoles_gui::describe_methods(engine::Methods& m) {
    m.add("select", &editRoles_gui::select);
    m.add("click", &editRoles_gui::click);
}

void editRoles_gui::start() {
    cmessage_center::join(this);
    for (const char* tab : kTabs) {
        const std::string path = std::string("select/") + tab;
        if (m_type == tab)
            chosen(path);
        else
            normal(path);
    }
    // The page starts hidden; its object had to start to hear the bus.
    object().set_active(false);
}

void editRoles_gui::on_destroy() {
    // Pairs with the join in start, so the bus does not keep a listener that is gone.
    cmessage_center::leave(this);
}

void editRoles_gui::message(const std::shared_ptr<s_message>& message) {
    if (message->m_type == "show_editRoles_gui") openEditRoles(nullptr);
}

void editRoles_gui::openEditRoles(engine::SceneObject* target) {
    m_callTarget.hide_and_remember(target);
    object().set_active(true);
    show_type(m_type);
}

void editRoles_gui::select(engine::SceneObject* tab) {
    if (!tab) return;
    // Resets all five tabs first, so the previous one need not be known and exactly one ends up
    // chosen.
    for (const char* name : kTabs) normal(std::string("select/") + name);
    chosen(std::string("select/") + tab->name());
    m_type = tab->name();
    show_type(m_type);
}

void editRoles_gui::normal(const std::string& path) {
    set_tab(object().find(path), true, kNormalSprite, kNormalLabel);
}

void editRoles_gui::chosen(const std::string& path) {
    set_tab(object().find(path), false, kChosenSprite, engine::Color{1, 1, 1, 1});
}

// Puts the clip window and the row back to their starting places, so a row that was scrolled in
// one tab does not open shifted in the next.
void editRoles_gui::init() {
    engine::SceneObject* row = m_root.get();
    if (!row) return;
    if (auto* panel = row->get_component<engine::UIPanel>()) {
        panel->set_clip_region({0.0f, 292.0f, ui_width(), 334.0f});
        panel->set_clip_offset({0.0f, -300.0f});
    }
    row->transform().set_local_position({0.0f, 160.0f, 0.0f});
}

void editRoles_gui::show_type(const std::string& tab) {
    if (m_dicRoot.empty())
        m_dicRoot =
            game_player::_instance().role_name == "Mirel" ? first_heroine_tabs() : second_heroine_tabs();
    engine::SceneObject* row = m_root.get();
    if (!row) return;
    // A spring still in motion could go on moving the panel after init has placed it, so it is
    // stopped first.
    if (auto* spring = row->get_component<engine::UISpringPanel>()) spring->set_enabled(false);
    sys::remove_child(row);
    init();

    const auto ids = m_dicRoot.find(tab);
    // A tab with no entry counts as zero sliders: the row stays empty and the function returns
    // below.
    const std::size_t n = ids == m_dicRoot.end() ? 0 : ids->second.size();
    const float frame_width = m_frame ? float(m_frame->width()) : 0.0f;
    // Shown when the sliders at least fill the frame. With a frame 450 wide, 450 / 90 = 5, so a
    // tab of five shows it; at 540 the result is 6 and the same tab hides it.
    editors_ui::set_shown(object().find_child("Control"), frame_width / kSliderStep <= float(n));
    engine::SceneObject* slider_template = m_silder_res.get();
    if (!slider_template || n == 0) return;

    edit_face* face = heroine_edit_face();
    const bool first = game_player::_instance().role_name == "Mirel";
    const float w = ui_width();
    for (std::size_t i = 0; i < n; ++i) {
        const int id = ids->second[i];
        engine::SceneObject& copy = engine::instantiate(*slider_template, row);
        // The name carries the face id, because the callback below hands on only the slider's
        // value and this object.
        copy.set_name(std::to_string(id));
        // 45 is half a step, so the first slider is centred in a cell that begins at the left
        // edge. With a width of 1280 the sliders stand at -595, -505, -415 and so on.
        copy.transform().set_local_position({45 + kSliderStep * float(i) - w / 2, 150.0f, 0.0f});
        copy.transform().set_local_rotation(engine::Quat(1, 0, 0, 0));
        copy.transform().set_local_scale(engine::Vec3(1.0f));
        copy.set_active(true);
        engine::SceneObject* slider_object = copy.find_child("slider");
        auto* slider = slider_object ? slider_object->get_component<engine::UISlider>() : nullptr;
        // Face values run from -1 to 1 and the slider from 0 to 1: -1 becomes 0, 0 becomes 0.5,
        // and 0.5 becomes 0.75. Without a face the slider rests in the middle.
        if (slider) {
            // Set before the action is attached, so building the row changes no value.
            slider->set_value(((face ? face->value(id) : 0.0f) + 1) / 2);
            engine::Ref<engine::SceneObject> held(&copy);
            // The face is looked up again at every change instead of capturing the pointer above,
            // so a face that has gone by then is skipped.
            slider->change_callbacks.add([held](float value) {
                if (edit_face* f = heroine_edit_face()) f->messageSendTest(value, held.get());
            });
        }
        game_data& data = game_data::_instance();
        // The two heroines have separate name tables, as their ids mean different faces. An id
        // with no name gets an empty label.
        editors_ui::set_label(
            &copy, "name",
            (first ? data.getEditRolesNameByID(id) : data.getEditRolesNameByID_varra(id)).value_or(""));
    }
}

// Any button not named "close" is ignored. The row can be emptied here because openEditRoles
// builds it again, reading the face's values afresh.
void editRoles_gui::click(engine::SceneObject* button) {
    if (!button || button->name() != "close") return;
    object().set_active(false);
    m_callTarget.show_and_forget();
    sys::remove_child(m_root.get());
    if (CamRootControl* camera = CamRootControl::_instance.get()) camera->resetCam();
    editors_ui::click_any_button();
}
