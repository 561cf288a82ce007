/*
 * A requested type is compared with NowState, and a change is passed to the sys hub, which owns
 * the music source.
 */
#include "room_ui/BGMManager.h"

#include "core/sys.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

void BGMManager::describe_methods(engine::Methods& m) {
    m.add("ToggleMusic", &BGMManager::ToggleMusic);
}

void BGMManager::awake() {
    if (claim_instance()) engine::dont_destroy_on_load(object());
}

void BGMManager::PlayBGMSound(BGMType type, bool loop) {
    // NowState starts as None, so asking for None first ends here.
    if (type == NowState) return;
    NowState = type;
    sys* hub = sys::_instance.get();
    if (!hub) return;
    if (type == BGMType::None) {
        if (engine::AudioSource* music = hub->m_play_mus.get()) music->stop();
        return;
    }
    hub->play_mus(type == BGMType::Night ? "Music/Night" : "Music/Normal", loop);
}

void BGMManager::ToggleMusic() {
    // NowState is left alone, so the chosen type survives the switch.
    if (sys* hub = sys::_instance.get()) hub->restart_cfg();
}
