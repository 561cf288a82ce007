/*
 * Runs the system hub: it claims the single instance in awake, joins the message bus in start, and
 * then applies the game speed and fades the music each frame. A second hub fails the claim, so
 * start and update test is_instance again before they act. Scene changes and camera shakes are
 * only posted to cmessage_center for others to carry out. The static helpers for touches, children
 * and delays work without a hub.
 */
#include "core/sys.h"
#include "core/core_neighbours.h"

#include <algorithm>
#include <filesystem>

#include "core/Loading.h"
#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/timer.h"
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/files/folders.h"
#include "engine/files/writable_folder.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/net/http.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

bool sys::exists() {
    return static_cast<bool>(_instance);
}

// Reads as false when there is no hub, so callers need not test exists() first.
bool sys::is_loading() {
    const sys* hub = _instance.get();
    return hub && hub->m_is_loading;
}

void sys::describe(engine::Fields& f) {
    f.add("m_game_speed", &sys::m_game_speed);
    f.add("m_phoneViewHegith", &sys::m_phoneViewHegith);
    f.add("m_show_select", &sys::m_show_select);
}

void sys::describe_methods(engine::Methods& m) {
    m.add("gamecenter_callback", &sys::gamecenter_callback);
}

// --- Life ---

void sys::awake() {
    if (!claim_instance()) return;
    engine::device().set_never_sleep(true);
    const engine::Device& d = engine::device();
    // Scales the screen's aspect ratio to the reference height: 1080 by 1920 pixels with a height
    // of 960 gives a width of 540. The division is done in floats, as whole numbers would give 0
    // on an upright screen. A screen height of 0 falls back to a square.
    m_phoneViewWid = d.screen_height() > 0 ? static_cast<float>(d.screen_width()) /
                                                 static_cast<float>(d.screen_height()) * m_phoneViewHegith
                                           : m_phoneViewHegith;
}

void sys::on_enable() {
    engine::device().set_never_sleep(true);
}

void sys::start() {
    if (!is_instance()) return;  // a second hub on its way out
    cmessage_center::join(this);
    import_examples();
    StartUpdateCalculation();
}

void sys::on_destroy() {
    (void)release_instance();
}

void sys::update() {
    if (!is_instance()) return;  // a second hub on its way out must not set the speed
    // Written every frame, so change m_game_speed to alter the speed; a time scale set elsewhere
    // is overwritten at the next update.
    engine::time().set_time_scale(m_game_speed);
    if (!m_play_mus) return;
    fade_music(engine::time().delta());
}

// Volume moves by one unit per second, so a fade between silence and 0.8 takes 0.8 seconds.
// Clearing m_stop_mus halfway makes the music rise again from where it is.
void sys::fade_music(float dt) {
    engine::AudioSource& music = *m_play_mus;
    if (m_stop_mus) {
        if (music.volume() > 0) music.set_volume(music.volume() - dt);
        if (music.volume() <= 0) {
            // The last step can overshoot, for example 0.05 less 0.1, so the volume is set back to
            // exactly 0. With the source stopped, the fade-in branch leaves it silent after the
            // flag is cleared.
            music.set_volume(0);
            music.stop();
            m_stop_mus = false;
        }
    } else if (music.is_playing() && music.volume() < kMusicVolume) {
        music.set_volume(std::min(kMusicVolume, music.volume() + dt));
    }
}

// --- Scenes and files ---

void sys::load_scene(const std::string& name, int /*add*/) {
    // A refused request leaves m_load_name as it was and posts only the resource release, with a
    // delay of 0.2.
    if (m_is_loading || engine::active_scene().name() == name) {
        cmessage_center::post(kReleaseResourcesKey, 0.2f);
        return;
    }
    // Stored before the posts, so a handler of either message finds the new name here.
    m_load_name = name;
    cmessage_center::post(kLoadSceneKey);
    auto selected = std::make_shared<s_message>("set_map_seleted");
    selected->m_string.push_back(name);
    cmessage_center::post(std::move(selected));
}

void sys::restart_cfg() {
    if (engine::AudioSource* music = m_play_mus.get())
        music->set_enabled(game_player::_instance().get_music() != 0);
}

std::string sys::get_platform_path(const std::string& path) {
    // The packed data sits beside the read-only data folder, as the app's data path does on a phone.
    const std::string data_path = engine::folders().streaming.parent_path().string();
    switch (engine::device().platform()) {
        case engine::Platform::Android:
            engine::log(std::string(51, '-'));
            return "jar:file:///" + data_path + "!/assets/" + path;
        case engine::Platform::IPhonePlayer:
            return "file://" + data_path + "/Raw" + path;
        case engine::Platform::WindowsEditor:
            return "file://" + data_path + "/StreamingAssets/" + path;
        default:
            // Other platforms get an empty address, which callers must expect.
            return {};
    }
}

std::string sys::getStreamingPath_for_www() {
    return engine::folders().streaming.string() + "/";
}

// The paths are taken by value because the task outlives the call that starts it.
engine::Task sys::copy(std::string srcPath, std::string desPath) {
    auto request =
        std::shared_ptr<engine::HttpRequest>(engine::HttpRequest::get(getStreamingPath_for_www() + srcPath));
    co_await request;
    if (!request->error().empty()) co_return;  // the engine logged why
    if (!engine::write_writable_file(desPath, request->bytes()))
        engine::log_errorf("sys: cannot copy {}", desPath);
}

void sys::gamecenter_callback(const std::string& text) {
    engine::logf("————————sys——————{}——————————————", text);
    const char* key = text == "saved"         ? "zelk_iCloudSavedTimeSpan"
                      : text == "save_failed" ? "zelk_localSavedTimeSpan"
                                              : nullptr;
    // Any other text is logged and changes nothing, neither the stored times nor the loading
    // overlay.
    if (!key) return;
    engine::prefs().set_string(key, std::to_string(timer::now()));
    engine::prefs().save();
    if (Loading* overlay = Loading::_instance.get()) overlay->hideGui();
}

void sys::SaveData(const std::string& text) {
    start_task(game_player::_instance().UpdateDataToServer(text));
}

void sys::SaveDataOnServer() {
    // Only raises a flag and sends nothing itself; with server mode 0 the request is dropped.
    if (game_data::_instance().m_server_mode != 0) m_bIsNeedUpdateToServer = true;
}

// --- Other utilities ---

void sys::shake_cam(float amount) {
    auto shake = std::make_shared<s_message>(kShakeCamKey);
    shake->m_floats.push_back(amount);
    cmessage_center::post(std::move(shake));
}

engine::Task sys::DelayFunc(float time, std::function<void()> function) {
    // The function is called after the wait, so whatever it captures by reference must live that
    // long.
    co_await engine::wait_seconds(time);
    if (function) function();
}

void sys::remove_child(engine::SceneObject* object) {
    if (!object) return;
    for (const auto& child : object->children()) engine::destroy(child.get());
}

void sys::remove_child(engine::SceneObject* object, std::string_view name) {
    if (!object) return;
    // Gathered first, so that taking children away cannot disturb the list being walked.
    std::vector<engine::SceneObject*> named;
    for (const auto& child : object->children()) {
        if (child->name() == name) named.push_back(child.get());
    }
    for (engine::SceneObject* child : named) {
        if (core_object_pool* pool = core_neighbours::object_pool.get()) {
            pool->take_back(*child);
        } else {
            engine::log_warningf("sys: no object pool to take \"{}\" back; destroyed", child->name());
            engine::destroy(child);
        }
    }
}

bool sys::is_show(const engine::SceneObject* object) {
    if (!object) return false;
    // Starts at the object itself, so an active child under an inactive parent counts as hidden.
    for (const engine::SceneObject* o = object; o; o = o->parent()) {
        if (!o->active_self()) return false;
    }
    return true;
}

bool sys::get_mouse_button(int index) {
    const engine::InputState& in = engine::input();
    // Index 1 needs two touches down. A negative index skips the touch test, and the mouse button
    // answers for any index.
    if (index >= 0 && in.touch_count() >= static_cast<std::size_t>(index) + 1) return true;
    // On a desktop the mouse is the player's finger, whichever phone build the game behaves as.
    return in.mouse_button(0);
}

engine::Vec2 sys::get_mouse_position(int index) {
    const engine::InputState& in = engine::input();
    if (in.touch_count() > 0) {
        // A finger that is not down reads as the last one, rather than past the list.
        const std::size_t i = std::min(static_cast<std::size_t>(std::max(index, 0)), in.touch_count() - 1);
        // With two touches down, index 5 reads touch 1 and index -1 reads touch 0.
        return in.touches()[i].position;
    }
    return in.mouse_position();
}

void sys::look_at_show(int step) {
    // A running count, not a switch: after two steps of +1 the marker stays until two steps of -1.
    // It may go below zero, and then a single +1 is not enough to show it.
    m_look_at_show += step;
    if (engine::SceneObject* marker = m_show_select.get()) marker->set_active(m_look_at_show > 0);
}
