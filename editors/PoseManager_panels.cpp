// The pose editor's panels: bone selection with its hand sub-panels, the value and eye sliders, and
// the expression tabs with a row of weight sliders each.

#include <string_view>

#include "core/UIManager.h"
#include "core/game_data.h"
#include "core/sys.h"
#include "editors/PoseManager.h"
#include "editors/PosePage.h"
#include "editors/edit_face.h"
#include "editors/editors_ui.h"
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

namespace {

// normal() gives the first sprite to all four button states and to the tab's own sprite;
// face_select() puts the second on the sprite alone, after it has disabled the button.
constexpr const char* kNormalTab = "nlfy_001";
constexpr const char* kChosenTab = "nlfy_002";

// Gives 0 while there is no UIManager; the rows of show_type() then start at x 0 and the clip
// region of initExpression() has no width.
float ui_width() {
    UIManager* ui = UIManager::_instance.get();
    return ui ? float(ui->Device_Width) : 0.0f;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// An unset parent gives null instead of being dereferenced, so the panels can name children of
// objects the scene left out.
engine::SceneObject* child_of(const engine::Ref<engine::SceneObject>& parent, std::string_view name) {
    return parent ? parent->find_child(name) : nullptr;
}

engine::UILabel* tab_label(engine::SceneObject& tab) {
    engine::SceneObject* label = tab.find_child("Label");
    return label ? label->get_component<engine::UILabel>() : nullptr;
}

}  // namespace

// Starts at the choice of a bone, with the value sliders hidden until select_bone() has an entry
// to fill them from. It does not start edit mode: PosePage::openPoseMode() has done that before
// the hub offers this panel.
void PoseManager::openEditPanel() {
    editors_ui::set_shown(m_select_panel.get(), true);
    editors_ui::set_shown(m_turn.get(), true);
    editors_ui::set_shown(m_gui.get(), true);
    editors_ui::set_shown(child_of(m_gui, "select_panel"), true);
    editors_ui::set_shown(child_of(m_gui, "edit_value"), false);
}

// Closes the expression panel too, because the "bt_expression" button may have put it in place of
// the bone selection. m_gui stays as it is; the "exit_panel" branch of click() hides it itself.
void PoseManager::closeEditPanel() {
    editors_ui::set_shown(m_select_panel.get(), false);
    editors_ui::set_shown(m_turn.get(), false);
    closeExpressionPanel();
}

void PoseManager::click(engine::SceneObject* button) {
    const std::string pressed = button ? button->name() : std::string();
    if (pressed == "trunEnable") {
        // `shown` is the state to change to. An unset m_gui counts as hidden, and "mouse_rotation"
        // gets the opposite state, so one press swaps the two.
        const bool shown = !(m_gui && m_gui->active_self());
        editors_ui::set_shown(m_gui.get(), shown);
        editors_ui::set_shown(button->find_child("mouse_rotation"), !shown);
    } else if (pressed == "pose") {
        editors_ui::set_shown(child_of(m_gui, "edit_value"), false);
        editors_ui::set_shown(child_of(m_gui, "select_panel"), true);
    } else if (pressed == "exit_panel") {
        closeEditPanel();
        editors_ui::set_shown(m_gui.get(), false);
        // Goes back to the hub with edit mode still on; EndEdit() comes from the hub's own
        // "bt_main". Only the selection is dropped, so the pose made so far stays.
        if (PosePage* hub = PosePage::_instance.get()) hub->showPoseMode();
        m_select = -1;
    } else if (pressed == "exit_edit") {
        endHandEdit();
    } else if (pressed == "bt_expression") {
        editors_ui::set_shown(m_select_panel.get(), false);
        openExpressionPanel();
    } else if (pressed == "bt_body") {
        editors_ui::set_shown(m_select_panel.get(), true);
        closeExpressionPanel();
    }
    editors_ui::click_any_button();
}

// The button's name decides. "right_hand" and "left_hand" open a finger panel, the same names with
// a 1 added lead back to the body, and any other name is taken as the entry to edit.
void PoseManager::select_bone(engine::SceneObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    engine::SceneObject* body = child_of(m_select_panel, "body");
    engine::SceneObject* right = child_of(m_select_panel, "right_hand1");
    engine::SceneObject* left = child_of(m_select_panel, "left_hand1");
    if (name == "right_hand" || name == "left_hand") {
        const bool is_right = name == "right_hand";
        editors_ui::set_shown(body, false);
        editors_ui::set_shown(is_right ? left : right, false);
        editors_ui::set_shown(is_right ? right : left, true);
        editors_ui::set_shown(m_bt_back.get(), false);
        // Read by endHandEdit(), which then returns to the hand's panel instead of hiding the eye
        // sliders.
        m_bisEditHand = true;
    } else if (name == "right_hand1" || name == "left_hand1") {
        editors_ui::set_shown(body, true);
        editors_ui::set_shown(right, false);
        editors_ui::set_shown(left, false);
        editors_ui::set_shown(m_bt_back.get(), true);
        m_bisEditHand = false;
    } else {
        if (!select_entry(name)) return;  // logged; the panel stays as it is
        editors_ui::set_shown(m_select_panel.get(), false);
        editors_ui::set_shown(child_of(m_gui, "edit_value"), true);
        m_sEditTargetName = name;
        // The selection must come first: selected() is null while m_select is -1, and here it is
        // dereferenced.
        set_up_sliders(*selected());
        if (name == "Bip01 Head") editors_ui::set_shown(m_eyesSilder.get(), true);
    }
}

// Pairs slider i with range i of the entry; ranges beyond the number of sliders get none. In a
// range x is the upper bound, y the lower and z the slider position from 0 to 1.
void PoseManager::set_up_sliders(const pose_value& value) {
    // The parent is hidden, not the slider, as the value's label sits beside it in the same group.
    // Without this an entry with one range, chosen after one with three, would still show two
    // sliders of the old entry.
    for (const auto& slider : m_sliders)
        if (slider) editors_ui::set_shown(slider->object().parent(), false);
    for (std::size_t i = 0; i < value.m_range.size() && i < m_sliders.size(); ++i) {
        engine::UISlider* slider = m_sliders[i].get();
        if (!slider) continue;
        const char letter = value.letter(i);
        editors_ui::set_shown(slider->object().parent(), true);
        // The slider's object takes the letter it turns as its name, so the fourth slider of an
        // "xyzw" entry is called "w".
        slider->object().set_name(std::string(1, letter));
        slider->set_value(value.m_range[i].z);
        // On bones of the left side the sliders other than x fill from the top. "Bip01 L UpperArm"
        // matches by its " L ".
        const bool downward = contains(value.m_name, "Left") || contains(value.m_name, " L ");
        slider->set_fill_direction(downward && letter != 'x' ? engine::UIFillFrom::top_to_bottom
                                                             : engine::UIFillFrom::bottom_to_top);
        // Writes the value that belongs to the stored position: a range of 20 to -20 at 0.25 shows
        // -10.
        show_slider_value(*slider, i, pose_slider::bone_value(value.m_range[i], value.m_range[i].z));
    }
}

// Leaves the value sliders for any entry, not only a hand's. The side is read from
// m_sEditTargetName, so that name is cleared last.
void PoseManager::endHandEdit() {
    if (m_bisEditHand) {
        const bool right = contains(m_sEditTargetName, "Right") || contains(m_sEditTargetName, " R ");
        editors_ui::set_shown(child_of(m_select_panel, right ? "right_hand1" : "left_hand1"), true);
    } else {
        editors_ui::set_shown(m_eyesSilder.get(), false);
    }
    editors_ui::set_shown(child_of(m_gui, "edit_value"), false);
    editors_ui::set_shown(child_of(m_gui, "select_panel"), true);
    m_bisEditHand = false;
    m_select = -1;
    m_sEditTargetName.clear();
}

void PoseManager::openExpressionPanel() {
    editors_ui::set_shown(m_expressionPanel.get(), true);
    // Selects the default tab at each opening, which also builds its rows.
    face_select(m_defultType.get());
}

void PoseManager::closeExpressionPanel() {
    editors_ui::set_shown(m_expressionPanel.get(), false);
    // The rows are removed, not just hidden; the next opening makes new ones from the weights her
    // face has by then.
    sys::remove_child(m_root.get());
}

// Undoes what face_select() did to a tab. Each component is optional, and null is accepted because
// no tab is selected before the first call.
void PoseManager::normal(engine::SceneObject* tab) {
    if (!tab) return;
    if (auto* button = tab->get_component<engine::UIButton>()) {
        button->set_is_enabled(true);
        button->set_state_sprites(kNormalTab, kNormalTab, kNormalTab, kNormalTab);
    }
    if (auto* sprite = tab->get_component<engine::UISprite>()) {
        sprite->set_enabled(true);
        sprite->set_sprite_name(kNormalTab);
    }
    if (auto* box = tab->get_component<engine::UIBoxCollider>()) box->set_enabled(true);
    if (engine::UILabel* label = tab_label(*tab)) label->set_gradient(engine::Color::white(), m_gray);
}

void PoseManager::face_select(engine::SceneObject* tab) {
    if (!tab) return;
    // The old tab is reset before the new one is marked. When the panel opens again on the tab
    // already selected both are the same object, and the other order would leave it looking
    // unselected.
    normal(m_selectedType.get());
    if (auto* button = tab->get_component<engine::UIButton>()) button->set_is_enabled(false);
    if (auto* sprite = tab->get_component<engine::UISprite>()) sprite->set_sprite_name(kChosenTab);
    // Without its collider the chosen tab takes no further presses until normal() turns it on
    // again.
    if (auto* box = tab->get_component<engine::UIBoxCollider>()) box->set_enabled(false);
    if (engine::UILabel* label = tab_label(*tab)) label->clear_gradient();
    m_selectedType = tab->ref();
    try {
        // std::stoi throws on a name without a leading number or with one too large for an int.
        // The throw comes before the assignment, so m_type and the rows stay as they were.
        m_type = std::stoi(tab->name());
    } catch (const std::exception&) {
        engine::log_errorf("pose editor: the tab \"{}\" is not named by its number", tab->name());
        return;
    }
    show_type(m_type);
}

// Binds the heroine, so that expression() can find her face, and puts the row panel back to its
// starting place, which undoes any scrolling in the previous tab.
void PoseManager::initExpression() {
    find_heroine();
    engine::SceneObject* root = m_root.get();
    if (!root) return;
    if (auto* panel = root->get_component<engine::UIPanel>()) {
        panel->set_clip_region({0.0f, 292.0f, ui_width(), 292.0f});
        panel->set_clip_offset({0.0f, -292.0f});
    }
    root->transform().set_local_position({0.0f, 160.0f, 0.0f});
}

void PoseManager::show_type(int type) {
    engine::SceneObject* root = m_root.get();
    if (!root) return;
    // Stopped first, or a scroll still under way could go on moving the panel after
    // initExpression() has placed it.
    if (auto* spring = root->get_component<engine::UISpringPanel>()) spring->set_enabled(false);
    sys::remove_child(root);
    initExpression();
    const auto tab = m_dicRoot.find(type);
    // A tab number the definition file does not have counts as empty: the old rows go and no new
    // ones come.
    const std::size_t n = tab == m_dicRoot.end() ? 0 : tab->second.size();
    const float frame_width = m_frame ? float(m_frame->width()) : 0.0f;
    if (m_expressionPanel)
        editors_ui::set_shown(m_expressionPanel->find_child("Control"), frame_width / m_offsetX <= float(n));
    engine::SceneObject* row_template = m_pack_res.get();
    if (!row_template || n == 0) return;
    editExpression* faces = expression();
    const float w = ui_width();
    for (std::size_t i = 0; i < n; ++i) {
        const Pose_Expression& e = tab->second[i];
        engine::SceneObject& row = engine::instantiate(*row_template, root);
        row.set_name(std::to_string(i));
        // Rows run right from the left edge: at a width of 1080 and an offset of 90, row 0 is at
        // -540 and row 2 at -360.
        row.transform().set_local_position({m_offsetX * float(i) - w / 2, 150.0f, 0.0f});
        row.transform().set_local_rotation(engine::Quat(1, 0, 0, 0));
        row.transform().set_local_scale(engine::Vec3(1.0f));
        // Makes the copy visible even when the template itself is kept inactive.
        row.set_active(true);
        editors_ui::set_label(&row, "name", language_text(e.m_name));
        engine::SceneObject* slider_object = row.find_child("slider");
        auto* slider = slider_object ? slider_object->get_component<engine::UISlider>() : nullptr;
        if (!slider) continue;
        // Weights run to 100 and the slider to 1, so 40 puts it at 0.4. The callback is added
        // afterwards, so that setting this first position does not write the weight back.
        slider->set_value(faces ? faces->getPoseExpression(e.m_index) / 100 : 0.0f);
        const int index = e.m_index;
        slider->change_callbacks.add([this, index](float value) {
            // The face is looked up again at each change instead of keeping `faces`, which may be
            // null or out of date by then.
            if (editExpression* f = expression()) f->setPoseExpressionFromSlider(index, value);
        });
    }
}
