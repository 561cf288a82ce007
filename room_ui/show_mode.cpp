/*
 * Switches the room between its normal and AR views by turning sets of scene objects on and off.
 * Button presses arrive in click, which picks the action by the button's object name; ar and def
 * then swap the views and keep m_ar_mode in step, while init_pos places the unit at the chosen
 * spot without touching that flag. ArManager reads the flag through the show_mode singleton to
 * decide whether the AR settings accompany the mode panel. Its counter changes at once, but the
 * hiding is settled at the end of the frame.
 */
#include "room_ui/show_mode.h"

#include <cmath>

#include "core/game_data.h"
#include "core/sys.h"
#include "engine/device/device.h"
#include "engine/host/host.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

// Unset references are skipped, so a scene may leave out some of the objects.
void show(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->set_active(on);
}

}  // namespace

void show_mode::describe(engine::Fields& f) {
    f.add("m_skybox", &show_mode::m_skybox);
    f.add("m_def_cam", &show_mode::m_def_cam);
    f.add("m_ar_cam", &show_mode::m_ar_cam);
    f.add("m_unit", &show_mode::m_unit);
    f.add("m_game_ui", &show_mode::m_game_ui);
    f.add("m_mode_ui", &show_mode::m_mode_ui);
    f.add("m_ar_restart", &show_mode::m_ar_restart);
    f.add("m_ar_set", &show_mode::m_ar_set);
    f.add("m_ar_pos", &show_mode::m_ar_pos);
    f.add("m_ar_light", &show_mode::m_ar_light);
    f.add("m_init_pos", &show_mode::m_init_pos);
    f.add("m_hit", &show_mode::m_hit);
    f.add("m_ui_ar_light", &show_mode::m_ui_ar_light);
    f.add("m_bIsDeviceSupport", &show_mode::m_bIsDeviceSupport);
}

// The timed call in ar finds closeDefMode by this string, so the names here and there must match.
void show_mode::describe_methods(engine::Methods& m) {
    m.add("click", &show_mode::click);
    m.add("closeArMode", &show_mode::closeArMode);
    m.add("closeDefMode", &show_mode::closeDefMode);
}

bool show_mode::device_places_her() const {
    // A device without an AR session of its host cannot place her. Asked at each press: the answer
    // may come later than the scene's start (a host that finds its camera late, the runner's stand-in).
    engine::Host& host = engine::host();
    // The order matters: the static method is asked for only once the flag is on and the host has
    // the class. An answer that is not a boolean is meant to count as false.
    return m_bIsDeviceSupport && host.has_class(kArSessionClass) &&
           host.call_static(kArSessionClass, "isSupported").as_bool(false);
}

// Names are case-sensitive: "ar" enters the view directly, while "AR" first goes through the
// platform and device checks.
void show_mode::click(engine::SceneObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    if (name == "init_pos") {
        init_pos();
    } else if (name == "open_ar_light") {
        // Opening the editor hides the three other panels; "close_ar_light" reverses the same four
        // switches, so the two lists must stay in step.
        show(m_ui_ar_light, true);
        show(m_mode_ui, false);
        show(m_game_ui, false);
        show(m_ar_set, false);
    } else if (name == "close_ar_light") {
        show(m_ui_ar_light, false);
        show(m_mode_ui, true);
        show(m_game_ui, true);
        show(m_ar_set, true);
    } else if (name == "ar") {
        ar();
        mark(button);
    } else if (name == "DEF") {
        mark(button);
        def();
    } else if (name == "AR") {
        mark(button);
        if (engine::device().platform() == engine::Platform::Android) {
            sys::prompt_dialog_box(kAndroidNotice);
        } else if (device_places_her()) {
            ar();
            // Returns early to keep the AR mark; both refusals fall through to the line that moves
            // the mark back to DEF.
            return;
        } else {
            sys::prompt_dialog_box(language_text("AR_button03"));
        }
        mark_by_name("DEF");
    } else {
        mark(button);  // "VR" and any other: marked only
    }
}

// A null button clears all three marks and sets none. mark_by_name relies on this when its path
// finds nothing.
void show_mode::mark(const engine::SceneObject* button) {
    for (const char* path : {"mode/DEF/select", "mode/AR/select", "mode/VR/select"})
        if (engine::SceneObject* select = object().find(path)) select->set_active(false);
    if (!button) return;
    if (engine::SceneObject* select = const_cast<engine::SceneObject*>(button)->find("select"))
        select->set_active(true);
}

void show_mode::mark_by_name(const char* name) {
    mark(object().find(std::string("mode/") + name));
}

void show_mode::ar() {
    show(m_skybox, false);
    show(m_ar_cam, true);
    show(m_game_ui, false);
    show(m_unit, false);
    show(m_mode_ui, false);
    show(m_ar_restart, true);
    show(m_ar_pos, true);
    show(m_ar_set, false);
    m_ar_mode = true;
    // The normal camera stays on for another 0.1 s while the AR camera is already active. def
    // cancels this call.
    invoke("closeDefMode", 0.1f);
}

void show_mode::def() {
    // Without this, leaving AR within 0.1 s would let the pending call switch off the camera that
    // is shown just below.
    cancel_invoke("closeDefMode");
    show(m_skybox, true);
    show(m_def_cam, true);
    show(m_ar_cam, false);
    show(m_ar_set, false);
    // Undoes the position and turn that init_pos gave the root, so the normal view finds it at its
    // local origin.
    if (m_unit) {
        m_unit->transform().set_local_position({0, 0, 0});
        m_unit->transform().set_local_euler_angles({0, 0, 0});
    }
    // What the AR view hid comes back even when she was never placed: the screens and the heroine.
    show(m_unit, true);
    show(m_game_ui, true);
    show(m_mode_ui, true);
    show(m_ar_restart, false);
    show(m_ar_pos, false);
    m_ar_mode = false;
}

// Ends the waiting state that ar began: the panels and the unit return, and the restart object and
// the spot go away. m_ar_mode stays set, so closeArMode still works afterwards.
void show_mode::init_pos() {
    show(m_game_ui, true);
    show(m_mode_ui, true);
    show(m_ar_restart, false);
    show(m_ar_set, true);
    show(m_unit, true);
    if (m_unit && m_ar_pos) {
        engine::Transform& root = m_unit->transform();
        root.set_position(m_ar_pos->transform().position());
        engine::SceneObject* device_cam = m_ar_cam ? m_ar_cam->find("CameraParent/Main Camera") : nullptr;
        if (device_cam) {
            // Facing the device camera, upright: only the turn about the vertical stays.
            const engine::Vec3 to = device_cam->transform().position() - root.position();
            // The height difference is left out, so she does not tilt. The factor turns radians
            // into degrees: an offset of x = 1, z = 1 gives a yaw of 45.
            const float yaw = std::atan2(to.x, to.z) * 57.29578f;
            root.set_local_euler_angles({0, yaw, 0});
        }
    }
    show(m_ar_pos, false);
    // Runs after the unit has been turned, because the light's yaw follows hers: a yaw of 45 puts
    // the light at 180. Its pitch and roll are kept.
    if (m_ar_light && m_unit) {
        const engine::Vec3 light = m_ar_light->transform().local_euler_angles();
        m_ar_light->transform().set_local_euler_angles(
            {light.x, m_unit->transform().local_euler_angles().y + 135, light.z});
    }
}

void show_mode::update() {
    if (!m_ar_mode || !m_ar_pos || !m_hit) return;
    const engine::SceneObject* spot_parent = m_ar_pos->parent();
    // The check on m_hit makes this a one-time switch: once m_hit is active, later frames do
    // nothing.
    if (spot_parent && spot_parent->active_in_hierarchy() && !m_hit->active_self()) {
        show(m_init_pos, false);
        show(m_hit, true);
    }
}

void show_mode::closeArMode() {
    // Outside AR this does nothing, so neither the objects nor the marks are reset.
    if (!m_ar_mode) return;
    def();
    mark_by_name("DEF");
}

void show_mode::ARSessionFailed(const std::string& error) {
    engine::log("错误节点" + error);
    sys::prompt_dialog_box(language_text("AR_button03"));
}

void show_mode::closeDefMode() {
    show(m_def_cam, false);
}

void ArManager::describe(engine::Fields& f) {
    f.add("m_mode", &ArManager::m_mode);
    f.add("m_setting", &ArManager::m_setting);
}

void ArManager::describe_methods(engine::Methods& m) {
    m.add("showArSetting", &ArManager::showArSetting);
    m.add("hideArSetting", &ArManager::hideArSetting);
}

namespace {
// With no show_mode instance the answer is false, and the AR settings stay hidden.
bool ar_mode_on() {
    const show_mode* mode = show_mode::_instance.get();
    return mode && mode->m_bIsArMode();
}
}  // namespace

// Shows the panel at once whatever the count is; only hideArSetting starts the check for exactly
// one.
void ArManager::showArSetting() {
    show(m_mode, true);
    if (ar_mode_on()) show(m_setting, true);
    ++m_arSettingIsShow;
}

void ArManager::hideArSetting() {
    --m_arSettingIsShow;
    // A room going away (the game quitting with the settings open) settles nothing.
    if (is_active_and_enabled()) (void)start_task(settle_at_frame_end());
}

// The count is read after the wait, so changes within one frame are judged by their sum: 1 to 0
// and back to 1 leaves the panel shown, while 2 hides it.
engine::Task ArManager::settle_at_frame_end() {
    co_await engine::wait_end_of_frame();
    const bool one = m_arSettingIsShow == 1;
    show(m_mode, one);
    show(m_setting, one && ar_mode_on());
}

void ArSettingControler::on_disable() {
    // The manager may already be gone when the panel is disabled, for example while the scene is
    // torn down.
    if (ArManager* manager = ArManager::_instance.get()) manager->hideArSetting();
}
