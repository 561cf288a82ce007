/*
 * Registers the listener with the audio system while enabled, and removes it when disabled.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine {

void AudioListener::on_enable() {
    audio().add_listener(*this);
}

void AudioListener::on_disable() {
    audio().remove_listener(*this);
}

}  // namespace engine
