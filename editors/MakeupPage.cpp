/*
 * Runs the player's work on the heroine's look in the room: opening the tools, turning the look
 * into a code and putting a code back on her. click and folderEvent choose an action by the name
 * of the pressed object and look up the page they need at that moment, doing without it when it is
 * absent. The worn items are kept in the player's saved values, one key per dress slot;
 * getMakeupData reads them there, while loadMakeupData and initMakeup change them through wear,
 * which updates the heroine as well. Face values go through edit_face, where the values are set
 * first and update_face is called once after them.
 */
#include "editors/MakeupPage.h"

#include "core/Loading.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/table_rows.h"
#include "editors/FileFolder.h"
#include "editors/PhotoManager.h"
#include "editors/PosePage.h"
#include "editors/ShareManager.h"
#include "editors/design_code.h"
#include "editors/editRoles_gui.h"
#include "editors/edit_face.h"
#include "editors/editors_neighbours.h"
#include "editors/editors_ui.h"
#include "editors/heroine_face.h"
#include "editors/makeup_design.h"
#include "editors/save_file.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/box_collider.h"
#include "heroine/unit.h"
#include "room_ui/CamRootControl.h"
#include "room_ui/select_dialog_box.h"

namespace {

// The look of a fresh design: makeup_design's defaults, but the second eyebrows.
constexpr int kResetItems[4] = {150001, 160002, 170001, 180001};
// Goes with kResetItems and makeup_design::kSlots by position: initMakeup reads all three with the
// same index, so a change of order in one has to be made in the others.
constexpr int kResetCards[4] = {1, 1, 0, 0};

std::string slot_key(const makeup_design::slot& slot) {
    // Dress slot 18 gives "sz_18". Reading and writing both build their key here, so a saved item
    // is found again.
    return "sz_" + std::to_string(slot.dress_slot);
}

// The shop scrolls to this card of an item type when it opens.
void setUsedItemIndex(int type, int index) {
    // One value per item type, so type 16 is kept under "ItemUsed_16" and a later item of that
    // type replaces it.
    engine::prefs().set_int("ItemUsed_" + std::to_string(type), index);
}

// Looks every player has, whatever she bought: the starting makeup and the reset's eyebrows.
bool is_free_look(int id) {
    // The reset items belong here because initMakeup puts them on without asking whether they are
    // owned. A code made from that look has to load again without losing any of them.
    for (const auto& slot : makeup_design::kSlots)
        if (slot.default_id == id) return true;
    return std::find(std::begin(kResetItems), std::end(kResetItems), id) != std::end(kResetItems);
}

// Without a camera rig this only logs, so the panel opened along with it is still usable.
void makeup_close_up() {
    if (CamRootControl* camera = CamRootControl::_instance.get())
        camera->MoveCamForMakeup();
    else
        engine::log("makeup page: no room camera rig for the close-up");
}

// Null when the room has no shop, already logged, so callers only need to test the pointer.
editors_shop* shop() {
    editors_shop* s = editors_neighbours::shop.get();
    if (!s) engine::log("makeup page: no shop in this room");
    return s;
}

// With its collider off the button stays visible but takes no presses. A button without a collider
// is left as it is.
void set_hit_area(engine::SceneObject& button, bool on) {
    if (auto* box = button.get_component<engine::UIBoxCollider>()) box->set_enabled(on);
}

}  // namespace

void MakeupPage::describe(engine::Fields& f) {
    f.add("m_gui", &MakeupPage::m_gui);
    f.add("m_editRoles", &MakeupPage::m_editRoles);
}

void MakeupPage::describe_methods(engine::Methods& m) {
    m.add("click", &MakeupPage::click);
    m.add("getClipboardText", &MakeupPage::getClipboardText);
    m.add("initMakeup", &MakeupPage::initMakeup);
    m.add("openEditRoles", &MakeupPage::openEditRoles);
    // start() calls this method by its string through invoke, so the two spellings have to stay
    // alike.
    m.add("openFaceShapes", &MakeupPage::openFaceShapes);
}

void MakeupPage::awake() {
    (void)claim_instance();
}

void MakeupPage::start() {
    if (engine::SceneObject* gui = m_gui.get()) editors_ui::set_shown(gui->find("bt_begin"), true);
    // The flag is static and so outlives the scene that set it. It is cleared before the delayed
    // call, or each later arrival would open the editor again.
    if (s_face_shapes_on_arrival) {
        s_face_shapes_on_arrival = false;
        invoke("openFaceShapes", 1.0f);  // once she stands in the scene
    }
}

void MakeupPage::on_destroy() {
    // A second page that never held the registration stops here. Only the registered one takes its
    // whole object with it.
    if (!release_instance()) return;
    engine::destroy(&object());
}

void MakeupPage::click(engine::SceneObject* button) {
    // A null button gives an empty name, which matches no branch; only the common click handling
    // at the end then runs.
    const std::string pressed = button ? button->name() : std::string();
    engine::SceneObject* page = m_gui.get();
    if (pressed == "bt_shop") {
        editors_ui::leave_view_mode();
        if (editors_shop* s = shop()) s->openDressGUI(page);
    } else if (pressed == "bt_cosmetic") {
        openFaceShapes();
    } else if (pressed == "bt_makeup") {
        editors_ui::leave_view_mode();
        if (editors_shop* s = shop()) s->openMakeupGUI(page);
        // The camera moves in even when there was no shop to open.
        makeup_close_up();
    } else if (pressed == "bt_save") {
        if (save_file* dialog = save_file::_instance.get()) dialog->openMakeupDialog(page);
    } else if (pressed == "bt_share") {
        if (ShareManager* share = ShareManager::_instance.get())
            share->openSharePanel(eFileType_MAKEUP, page);
    } else if (pressed == "bt_FBAD") {
        if (editors_shop* s = shop()) s->Primaryclothing(&object());
    } else if (pressed == "bt_Attention") {
        (void)engine::device().open_url(game_data::_instance().m_AttentionURL);
    } else if (pressed == "bt_pose") {
        if (PosePage* pose = PosePage::_instance.get()) pose->openPoseMode(page);
    } else if (pressed == "bt_view") {
        // photo_page hides this page, remembers it and shows it again when the player leaves the
        // view.
        if (photo_page* view = photo_page::_instance.get()) view->open(page);
    } else if (pressed == "bt_home") {
        LoadButto();
    } else if (pressed == "bt_hideAndShow") {
        hideAndShow(button);
    }
    editors_ui::click_any_button();
}

void MakeupPage::folderEvent(engine::SceneObject* entry) {
    const std::string chosen = entry ? entry->name() : std::string();
    engine::SceneObject* page = m_gui.get();
    if (chosen == "new") {
        select_dialog_box* dialog = select_dialog_box::_instance.get();
        // Without a dialog nothing happens: the look is not reset unless the player has had the
        // chance to save it.
        if (!dialog) return;
        // The callbacks run when the player answers, and the page may be destroyed by then. They
        // hold a Ref and test it instead of keeping a bare pointer.
        engine::Ref<MakeupPage> self(this);
        dialog->openSelectDialogBox(
            language_text("button_know04"), language_text("prompt_list2"), language_text("button_know02"),
            language_text("button_know03"),
            [self] {
                // Choosing to save only opens the save dialog. The reset belongs to the other
                // answer, so the current look stays on after a save.
                MakeupPage* makeup = self.get();
                if (save_file* save = save_file::_instance.get(); save && makeup)
                    save->openMakeupDialog(makeup->m_gui.get());
            },
            [self] {
                if (MakeupPage* makeup = self.get()) makeup->initMakeup();
            });
    } else if (chosen == "save") {
        if (save_file* dialog = save_file::_instance.get()) dialog->openMakeupDialog(page);
    } else if (chosen == "list") {
        if (FileFolder* folder = FileFolder::_instance.get()) folder->openFileFolder(eFileType_MAKEUP, page);
    } else if (chosen == "import") {
        if (ShareManager* share = ShareManager::_instance.get())
            share->openImportPanel(eFileType_MAKEUP, page);
    } else if (chosen == "share") {
        if (ShareManager* share = ShareManager::_instance.get())
            share->openSharePanel(eFileType_MAKEUP, page);
    }
}

std::string MakeupPage::getMakeupData() {
    game_player& player = game_player::_instance();
    std::array<int, 4> items{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& slot = makeup_design::kSlots[i];
        // Read from the saved values, not from the heroine, so this works without her. A slot in
        // which nothing was ever worn gives its default item: a player with no saved makeup gets
        // the four default ids.
        items[i] = player.has_value(slot_key(slot)) ? player.get_value_int(slot_key(slot)) : slot.default_id;
    }
    std::vector<float> faces;
    // Without a face the vector stays empty and the design is made from the items alone.
    if (const edit_face* face = heroine_edit_face())
        for (int k = 0; k < face->face_count(); ++k) faces.push_back(face->value(k));
    const auto content = makeup_design::content(items, faces);
    const std::string code = design_code::make(content);
    engine::log("makeup design " + content.dump() + " " + code);
    return code;
}

bool MakeupPage::loadMakeupData(const std::string& code) {
    const auto content = design_code::read_or_prompt(code);
    if (!content) return false;
    // Looked up after the code has been read, so a damaged code returns false whether or not there
    // is a heroine to wear it.
    unit* girl = unit::heroine();
    if (!girl) return true;

    edit_face* face = heroine_edit_face();
    // With no face to change, a count of 0 is passed and no face value is applied below.
    const makeup_design::look look = makeup_design::read(*content, face ? face->face_count() : 0);
    bool skipped = false;
    for (std::size_t i = 0; i < makeup_design::kSlots.size(); ++i) {
        // A slot the design does not name keeps what she is wearing.
        if (!look.items[i]) continue;
        const auto& slot = makeup_design::kSlots[i];
        const int id = *look.items[i];
        const auto item = game_data::_instance().get_t_item(id);
        if (!item) continue;  // a row this table lacks: that key is left out, as the design's maker would
        // A code is someone else's text: it may name any row, and items the player never bought.
        if (!makeup_design::takes_type(slot, item->type) ||
            (game_player::_instance().get_item_num(std::to_string(id)) < 1 && !is_free_look(id))) {
            engine::logf("makeup design: {} {} is not a {} the player has; it is left out", id, item->type,
                         slot.key);
            // A refused item does not stop the load: the remaining slots and the face are still
            // applied and the result is true. Only the final prompt differs.
            skipped = true;
            continue;
        }
        wear(*girl, *item);
    }
    if (face) {
        // Kept with the items, so the look comes back whole at the next start.
        for (int k = 0; k < int(look.faces.size()); ++k)
            if (look.faces[std::size_t(k)]) face->set_value(k, *look.faces[std::size_t(k)], true);
        // Called once after all values are set. A face value the design lacks has been passed over
        // and keeps its present setting.
        face->update_face();
    }
    editors_ui::prompt(skipped ? "design_items_skipped" : "button_confirm1013");
    return true;
}

void MakeupPage::wear(unit& girl, const s_t_item& item) {
    game_player& player = game_player::_instance();
    // The slot is found from the item's type, so an item that no slot takes changes nothing.
    for (const auto& slot : makeup_design::kSlots) {
        if (!makeup_design::takes_type(slot, item.type)) continue;
        // Pupils are set from the number in value_1, the other three slots from the name in res.
        // An item for slot 16 with id 160002 passes its res to setEyeBrow, and then 160002 is
        // saved under "sz_16".
        if (slot.dress_slot == 18) {
            // As the item service wears pupils: the slot first, then her eyes.
            player.set_value_int(slot_key(slot), item.id, true);
            girl.set_mei_tong(item.value_1);
        } else {
            if (slot.dress_slot == 15) girl.setLipGloss(item.res);
            if (slot.dress_slot == 16) girl.setEyeBrow(item.res);
            if (slot.dress_slot == 17) girl.setEyeShadow(item.res);
            player.set_value_int(slot_key(slot), item.id, true);
        }
        setUsedItemIndex(item.type, item.index);
    }
}

void MakeupPage::initMakeup() {
    unit* girl = unit::heroine();
    game_player& player = game_player::_instance();
    for (std::size_t i = 0; i < makeup_design::kSlots.size(); ++i) {
        // If the table lacks the row or there is no heroine, the saved value is still reset, so
        // getMakeupData gives the fresh look either way.
        const auto item = game_data::_instance().get_t_item(kResetItems[i]);
        if (item && girl)
            wear(*girl, *item);
        else
            player.set_value_int(slot_key(makeup_design::kSlots[i]), kResetItems[i], true);
        // Comes after wear, which has recorded the item's own card under its type. Where that type
        // equals the slot number, the value from kResetCards is the one that stays.
        setUsedItemIndex(makeup_design::kSlots[i].dress_slot, kResetCards[i]);
    }
    if (edit_face* face = heroine_edit_face()) {
        // Zero on every value is the base face.
        for (int k = 0; k < face->face_count(); ++k) face->set_value(k, 0, true);
        face->update_face();
    }
}

void MakeupPage::openFaceShapes() {
    editors_ui::leave_view_mode();
    if (editRoles_gui* editor = m_editRoles.get()) editor->openEditRoles(m_gui.get());
    makeup_close_up();
}

// Opens the editor alone: no page is handed over, the view mode is not left and the camera does
// not move, unlike openFaceShapes.
void MakeupPage::openEditRoles() {
    if (editRoles_gui* editor = m_editRoles.get()) editor->openEditRoles(nullptr);
}

void MakeupPage::hideAndShow(engine::SceneObject* button) {
    engine::SceneObject* page = m_gui.get();
    if (!button || !page) return;
    engine::SceneObject* sprite = button->find_child("Sprite");
    // Read before the animation begins, since it is the angle the turn starts from.
    const engine::Vec3 angles = button->transform().local_euler_angles();
    // Presses are shut out for one second, longer than the 0.3 second animations, so a second
    // press cannot start the opposite move in the middle of this one.
    set_hit_area(*button, false);
    // The delayed steps run after this call has returned, when the button may be gone, so they
    // hold a Ref and test it.
    engine::Ref<engine::SceneObject> held(button);
    if (isHideOrShow) {
        sys::add_scale_anim(*page, 0.3f, 1, 0, 0);
        sys::add_rot_anim(*button, 0.3f, angles, {0, 0, 135}, 0);
        isHideOrShow = false;
        // Null because the page is already being shrunk here; the photo bar has no caller to hide.
        if (PhotoManager* photo = PhotoManager::_instance.get()) photo->OpenPhotoCam(nullptr);
        editors_ui::set_shown(sprite, false);
        start_task(sys::DelayFunc(1, [held] {
            if (engine::SceneObject* b = held.get()) set_hit_area(*b, true);
        }));
    } else {
        isHideOrShow = true;
        sys::add_scale_anim(*page, 0.3f, 0, 1, 0);
        sys::add_rot_anim(*button, 0.3f, angles, {0, 0, -45}, 0);
        if (PhotoManager* photo = PhotoManager::_instance.get()) photo->ClosePhotoCam();
        // The sprite returns after 0.3 seconds, when the page has finished growing, whereas hiding
        // the page removes it at once.
        start_task(sys::DelayFunc(0.3f, [held] {
            if (engine::SceneObject* b = held.get()) editors_ui::set_shown(b->find_child("Sprite"), true);
        }));
        start_task(sys::DelayFunc(1, [held] {
            if (engine::SceneObject* b = held.get()) {
                set_hit_area(*b, true);
                editors_ui::set_shown(b->find_child("Sprite"), true);
            }
        }));
    }
}

void MakeupPage::LoadButto() {
    if (Loading* busy = Loading::_instance.get()) busy->showGui();
    start_task(reload_room());
}

engine::Task MakeupPage::reload_room() {
    // Gives the loading screen opened by LoadButto a frame before the load begins.
    co_await engine::next_frame();
    const auto load = engine::load_scene_async("roomyj");
    load->set_allow_activation(false);
    while (!load->is_done()) {
        // The new scene is held back until the load has reached 0.9 and is then let in; the loop
        // runs on until the load reports that it is done.
        if (load->progress() >= 0.9f) load->set_allow_activation(true);
        co_await engine::next_frame();
    }
}

void MakeupPage::getClipboardText(const std::string& /*text*/) {
    // Logs the call only, not the text that came with it.
    engine::log("getClipboardText");
    editors_ui::prompt("button_confirm1014");
}
