// The director's sounds and the script music: one-shots on the director or a child of its own, static
// sounds kept by name, sounds at a point, on a unit or an object, and the music that fades out before
// it switches clips and fades the new one in. Sound commands of scripts.

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "director/director.h"
#include "director/director_args.h"
#include "director/director_commands.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/unit.h"

namespace {

// Shared by play_static_sound and stop_static_sound: both build the object's name from it, so
// "rain" is "static_sound_rain" on either side.
constexpr const char* kStaticSoundPrefix = "static_sound_";

// A clip by name; nothing for an empty name, a missing clip or with the sound switched off.
engine::AudioClipPtr sound_clip(const std::string& name) {
    // The switch is read only when a sound starts; one already playing is not touched here. The
    // script music does not come through this function, so the switch does not hold it back.
    if (name.empty() || game_player::_instance().get_sound() == 0) return nullptr;
    return game_data::_instance().get_object_res<engine::AudioClip>(name);
}

// The delay handed to engine::destroy: a positive length as given, otherwise the clip's own length
// plus 1, so a clip of 2.5 with length 0 gets 3.5. The loop flag plays no part: a looping sound
// ends by the same rule.
float lifetime(const engine::AudioClip& clip, float length) {
    return length > 0 ? length : static_cast<float>(clip.length()) + 1.0f;
}

}  // namespace

// Adds a new source on each call, so sounds on one object can overlap, and later removes that
// source while the object stays. The clip must not be null, since its length is read for the
// lifetime; the callers here test it first. They pass spatial 0 for the director's own sounds and
// 1 for those on a unit or object.
void director::attach_sound(engine::SceneObject& on, const engine::AudioClipPtr& clip, int loop, float length,
                            float spatial) {
    auto& source = on.add_component<engine::AudioSource>();
    source.set_clip(clip);
    source.set_spatial_blend(spatial);
    // Only exactly 1 loops; 0, 2 or a negative number plays once.
    source.set_loop(loop == 1);
    source.play();
    engine::destroy(&source, lifetime(*clip, length));
}

void director::play_sound(const std::string& clip, int loop, float length) {
    if (auto found = sound_clip(clip)) attach_sound(object(), found, loop, length, 0);
}

// Works like play_sound, but gives the sound a child object of its own instead of adding the
// source to the director's object.
void director::play_soundCoexist(const std::string& clip, int loop, float length) {
    auto found = sound_clip(clip);
    if (!found) return;
    engine::SceneObject& holder = object().create_child("sound_" + clip);
    holder.transform().set_local_position({0, 0, 0});
    attach_sound(holder, found, loop, length, 0);
    // attach_sound removes only the source; without this the empty child would stay under the
    // director. Both use the same delay.
    engine::destroy(&holder, lifetime(*found, length));
}

// Sets up its source by hand because attach_sound would schedule its end: a static sound has no
// lifetime here and is left to stop_static_sound.
void director::play_static_sound(const std::string& clip, const std::string& name, int loop) {
    auto found = sound_clip(clip);
    if (!found) return;
    engine::log("Connect Success");
    engine::SceneObject& holder = engine::create_object(kStaticSoundPrefix + name);
    auto& source = holder.add_component<engine::AudioSource>();
    source.set_clip(found);
    source.set_spatial_blend(0);
    source.set_loop(loop == 1);
    source.play();
    // Registers the holder with the director, so that stop_static_sound can hand the same prefixed
    // name to remove_object.
    add_object(holder);
}

void director::stop_static_sound(const std::string& name) {
    remove_object(kStaticSoundPrefix + name);
}

void director::play_sound_3d(const std::string& clip, engine::Vec3 at) {
    if (auto found = sound_clip(clip)) engine::play_clip_at_point(found, at);
}

// The clip is looked up only once the unit is found; without the unit nothing is loaded or played.
void director::add_unit_sound(const std::string& unit_name, const std::string& clip, int loop, float length) {
    engine::SceneObject* model = get_unit(unit_name);
    auto found = model ? sound_clip(clip) : nullptr;
    if (found) attach_sound(*model, found, loop, length, 1);
}

void director::add_object_sound(const std::string& object_name, const std::string& clip, int loop,
                                float length) {
    engine::SceneObject* target = get_object(object_name);
    auto found = target ? sound_clip(clip) : nullptr;
    if (found) attach_sound(*target, found, loop, length, 1);
}

// ---- script music ----

void director::play_mus(const std::string& name, bool loop) {
    play_mus_volume(name, 1, loop);
}

// Only records the request; fade_music carries it out over the following calls. A second request
// during the fade-out overwrites name and volume, so only the last clip starts. Asking for the
// clip already playing also fades it out and starts it again. An empty name fades to silence.
void director::play_mus_volume(const std::string& name, float volume, bool /*loop: the music always loops*/) {
    // Made on first use, or again after stopMusic. It starts at volume 0, so the first request has
    // nothing to fade out and its clip starts in the next fade_music.
    if (!m_play_mus) {
        auto& source = object().add_component<engine::AudioSource>();
        source.set_play_on_awake(false);
        source.set_volume(0);
        m_play_mus = source.ref();
    }
    m_mus_name = name;
    m_stop_mus = true;
    m_mus_volume = volume;
}

// Cuts the music off without a fade. Clearing the reference lets the next request make a new
// source.
void director::stopMusic() {
    if (!m_play_mus) return;
    engine::destroy(m_play_mus.get());
    m_play_mus = {};
}

// Moves the volume by dt per call: down to 0 while m_stop_mus is set, then the clip is switched,
// then up to m_mus_volume. From 0.3 with dt 0.25 the first call leaves 0.05 and returns; the
// second passes 0 and switches; the third begins the fade-in.
void director::fade_music(float dt) {
    engine::AudioSource* music = m_play_mus.get();
    if (!music) return;
    if (m_stop_mus) {
        if (music->volume() > 0) music->set_volume(music->volume() - dt);
        if (music->volume() > 0) return;
        // Cleared before the clip is looked up, so an empty name or a missing clip ends the
        // request in silence instead of repeating it on each call.
        m_stop_mus = false;
        music->set_volume(0);
        music->stop();
        if (m_mus_name.empty()) return;
        if (auto clip = game_data::_instance().get_object_res<engine::AudioClip>(m_mus_name)) {
            music->set_clip(clip);
            music->set_loop(true);
            music->play();
        }
        return;
    }
    // A stopped source is not raised, so silence after an empty name lasts. The minimum caps the
    // last step: 0.9 plus 0.25 gives 1 for a target of 1.
    if (music->is_playing() && music->volume() < m_mus_volume)
        music->set_volume(std::min(m_mus_volume, music->volume() + dt));
}

// ---- commands ----

namespace {

// #0 clip, #1 loop, #2 length: the layout of play_sound and play_sound_coexist.
template <void (director::*Play)(const std::string&, int, float)>
bool one_shot(director& d, s_command& m) {
    const director_args args(m);
    const auto clip = args.text(0);
    const auto loop = args.integer(1);
    const auto length = args.number(2);
    // The call needs all three arguments; if one cannot be had, nothing plays, and the command
    // still returns true.
    if (clip && loop && length) (d.*Play)(std::string(*clip), *loop, *length);
    return true;
}

bool play_static_sound(director& d, s_command& m) {
    const director_args args(m);
    const auto clip = args.text(0);
    const auto name = args.text(1);
    const auto loop = args.integer(2);
    if (clip && name && loop) d.play_static_sound(std::string(*clip), std::string(*name), *loop);
    return true;
}

bool stop_static_sound(director& d, s_command& m) {
    if (const auto name = director_args(m).text(0)) d.stop_static_sound(std::string(*name));
    return true;
}

bool play_sound_3d(director& d, s_command& m) {
    const director_args args(m);
    const auto clip = args.text(0);
    const auto at = args.vector(1);
    if (clip && at) d.play_sound_3d(std::string(*clip), *at);
    return true;
}

// #0 unit or object, #1 clip, #2 loop, #3 length.
template <void (director::*Add)(const std::string&, const std::string&, int, float)>
bool attached_sound(director& d, s_command& m) {
    const director_args args(m);
    const auto owner = args.text(0);
    const auto clip = args.text(1);
    const auto loop = args.integer(2);
    const auto length = args.number(3);
    if (owner && clip && loop && length) (d.*Add)(std::string(*owner), std::string(*clip), *loop, *length);
    return true;
}

// Goes through the hub, not through the director it is given, unlike play_music_volume. The music
// setting is switched on even when there is no hub to play the clip; without a name neither
// happens.
bool play_music(director&, s_command& m) {
    const auto name = director_args(m).text(0);
    if (!name) return true;
    if (sys* hub = sys::_instance.get()) hub->play_mus(std::string(*name));
    game_player::_instance().set_music(1);
    return true;
}

bool play_music_volume(director& d, s_command& m) {
    const director_args args(m);
    const auto clip = args.text(0);
    const auto volume = args.number(1);
    if (clip && volume) d.play_mus_volume(std::string(*clip), *volume, true);
    return true;
}

}  // namespace

// The names are the "type" values written in story scripts, so renaming one here cuts off the
// scripts that use it.
void add_sound_commands(director_command_table& table) {
    table.add("play_sound", &one_shot<&director::play_sound>);
    table.add("play_sound_coexist", &one_shot<&director::play_soundCoexist>);
    table.add("play_static_sound", &play_static_sound);
    table.add("stop_static_sound", &stop_static_sound);
    table.add("play_sound_3d", &play_sound_3d);
    table.add("add_unit_sound", &attached_sound<&director::add_unit_sound>);
    table.add("add_object_sound", &attached_sound<&director::add_object_sound>);
    table.add("play_music", &play_music);
    table.add("play_music_volume", &play_music_volume);
}
