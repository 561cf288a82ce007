/*
 * Static play() checks the preference and the live instance, then hands over to play_clip(), which
 * loads each clip on first use and plays it through one audio source made in awake().
 */
#include "extras/match3/SoundManager.h"

#include "engine/audio/audio_source.h"
#include "engine/files/resources.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/run_local.h"
#include "engine/scene/scene_object.h"

namespace {
engine::RunLocal<std::vector<std::string>> the_played;
}  // namespace

void SoundManager::awake() {
    // An instance that fails to claim the place gets no audio source.
    if (!claim_instance()) return;
    m_source = engine::Ref<engine::AudioSource>(&object().add_component<engine::AudioSource>());
}

void SoundManager::on_destroy() {
    (void)release_instance();
}

const std::vector<std::string>& SoundManager::played() {
    return the_played.get();
}

void SoundManager::play(const std::string& name, float pitch) {
    if (!_instance || engine::prefs().get_int("sound_enabled", 1) != 1) return;
    // Recorded before loading, so names without a clip are listed too.
    the_played.get().push_back(name);
    _instance->play_clip(name, pitch);
}

void SoundManager::play_clip(const std::string& name, float pitch) {
    // A failed load stays in the map as null and is not tried again.
    auto [it, fresh] = m_clips.try_emplace(name);
    if (fresh) it->second = engine::Resources::load<engine::AudioClip>("sound/match3/" + name);
    if (!it->second || !m_source) return;
    m_source->set_pitch(pitch);
    m_source->play_one_shot(it->second);
}
