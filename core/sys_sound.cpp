// Sounds and music of the hub: one-shot sources on the hub's object, the shared effect, voice and
// music sources, positional one-shots, and the player's sound switch.

#include <algorithm>
#include <vector>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "engine/audio/audio_source.h"
#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace {

bool sound_on() {
    return game_player::_instance().get_sound() != 0;
}

}  // namespace

engine::AudioClipPtr sys::sound_clip(const std::string& name) const {
    if (name.empty() || !sound_on()) return nullptr;
    return engine::Resources::load<engine::AudioClip>(name);
}

std::vector<engine::AudioSource*> sys::live_sources() const {
    std::vector<engine::AudioSource*> sources = object().get_components<engine::AudioSource>();
    // A stopped source is gone for the game at once, though it is destroyed at the frame's end.
    std::erase_if(sources, [&](engine::AudioSource* s) {
        return std::find(m_stopped_sources.begin(), m_stopped_sources.end(),
                         engine::Ref<engine::AudioSource>(s)) != m_stopped_sources.end();
    });
    return sources;
}

bool sys::too_many_sources() const {
    return live_sources().size() > kMaxSoundSources;
}

void sys::play_temporary(const engine::AudioClipPtr& clip, bool loop, float lifetime) {
    auto& source = object().add_component<engine::AudioSource>();
    source.set_clip(clip);
    source.set_loop(loop);
    source.play();
    engine::destroy(&source, lifetime);
}

engine::AudioSource& sys::hub_source(engine::Ref<engine::AudioSource>& slot, bool loop) {
    if (!slot) {
        auto& source = object().add_component<engine::AudioSource>();
        source.set_play_on_awake(false);
        slot = source.ref();
    }
    slot->set_loop(loop);
    return *slot;
}

void sys::play_sound(const std::string& name) {
    if (too_many_sources()) return;
    if (auto clip = sound_clip(name)) play_temporary(clip, false, static_cast<float>(clip->length()) + 1.0f);
}

void sys::play_sound(const engine::AudioClipPtr& clip) {
    if (game_data::_instance().m_review > 0 || !sound_on() || !clip) return;
    play_temporary(clip, false, static_cast<float>(clip->length()) + 1.0f);
}

void sys::play_sound(const std::string& name, engine::Vec3 pos) {
    if (too_many_sources()) return;
    if (auto clip = sound_clip(name)) engine::play_clip_at_point(clip, pos);
}

void sys::play_sound_ex(const std::string& name) {
    engine::log("play sound1");
    auto clip = sound_clip(name);
    if (!clip) return;
    engine::AudioSource& source = hub_source(m_play_sound, false);
    source.set_clip(clip);
    source.play();
    engine::log("play sound2");
}

void sys::play_sound_ex(const engine::AudioClipPtr& clip) {
    if (!sound_on() || !clip) return;
    engine::AudioSource& source = hub_source(m_play_sound, false);
    source.set_clip(clip);
    source.play();
}

void sys::play_speaksound(const std::string& name) {
    if (too_many_sources()) return;
    auto clip = sound_clip(name);
    if (!clip) return;
    engine::AudioSource& source = hub_source(speak_source, false);
    source.set_clip(clip);  // a new line cuts the one before
    source.play();
}

void sys::play_sound_loop(const std::string& name, float time) {
    if (auto clip = sound_clip(name)) play_temporary(clip, true, time);
}

void sys::play_mus(const std::string& name, bool /*loop*/) {
    auto clip = sound_clip(name);
    if (!clip) return;
    engine::AudioSource& music = hub_source(m_play_mus, true);
    music.set_clip(clip);
    music.play();
    restart_cfg();  // the music switch holds for new music too
}

void sys::stop_sound() {
    std::erase_if(m_stopped_sources, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
    const std::vector<engine::AudioSource*> sources = live_sources();
    if (sources.empty()) return;
    engine::AudioSource* first = sources.front();
    first->stop();
    m_stopped_sources.emplace_back(first);
    engine::destroy(first);
    // The next request of that kind makes a fresh source instead of reusing the doomed one.
    for (engine::Ref<engine::AudioSource>* slot : {&m_play_mus, &m_play_sound, &speak_source}) {
        if (slot->get() == first) slot->reset();
    }
}
