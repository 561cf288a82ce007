/*
 * Changes the room's light and sound and reports contacts on the message bus. The flicker works
 * every frame in update(), while the ambient light and the sounds act in on_enable(), so changes
 * to their fields wait for the next enabling. Contacts arrive by method name and go out as
 * messages keyed by the object's name.
 */
#include "room_ui/scene_effects.h"

#include "core/cmessage_center.h"
#include "core/game_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/files/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/lighting.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

void light_flicker::describe(engine::Fields& f) {
    f.add("m_speed", &light_flicker::m_speed);
    f.add("m_color", &light_flicker::m_color);
    f.add("m_time", &light_flicker::m_time);
}

void light_flicker::update() {
    m_time += engine::time().delta() * m_speed;
    if (auto* light = object().get_component<engine::Light>()) light->color = m_color.evaluate(m_time);
    // The overshoot is dropped and not carried over: 1.02 becomes 0, not 0.02. The test comes
    // after the colour is set, so the gradient's end is still shown.
    if (m_time > 1) m_time = 0;
}

void SetEnvironmentLighting::describe(engine::Fields& f) {
    f.add("m_color", &SetEnvironmentLighting::m_color);
}

void SetEnvironmentLighting::on_enable() {
    engine::render_settings().ambient_light = m_color;
}

void play_sound::describe(engine::Fields& f) {
    f.add("m_delays", &play_sound::m_delays);
    f.add("m_clips", &play_sound::m_clips);
}

void play_sound::on_enable() {
    // The sound switch as it is now decides for this enabling, whatever it becomes meanwhile.
    if (game_player::_instance().get_sound() == 0) return;
    for (std::size_t i = 0; i < m_clips.size(); ++i) {
        // An empty name is skipped without shifting the others, so every clip keeps the delay at
        // its own index. A clip beyond the end of m_delays gets a delay of 0.
        if (m_clips[i].empty()) continue;
        (void)start_task(play_after(i < m_delays.size() ? m_delays[i] : 0.0f, m_clips[i]));
    }
}

// The name is taken by value because the coroutine outlives the call; a reference into m_clips
// could dangle during the wait.
engine::Task play_sound::play_after(float delay, std::string clip_name) {
    co_await engine::wait_seconds(delay);
    engine::AudioClipPtr clip = engine::Resources::load<engine::AudioClip>(clip_name);
    if (!clip) co_return;
    auto& source = object().add_component<engine::AudioSource>();
    source.set_clip(clip);
    source.play();
    // Each clip has its own source, so overlapping sounds do not cut each other off, and the
    // source is removed a second after its clip ends.
    engine::destroy(&source, float(clip->length()) + 1.0f);
}

void trigger_collide::describe_methods(engine::Methods& m) {
    m.add("OnCollisionEnter", &trigger_collide::touched);
    m.add("OnTriggerEnter", &trigger_collide::touched);
    m.add("OnTriggerExit", &trigger_collide::left);
}

void trigger_collide::touched(engine::SceneObject* /*other*/) {
    cmessage_center::post(name());
}

void trigger_collide::left(engine::SceneObject* /*other*/) {
    auto message = std::make_shared<s_message>("exit_" + name());
    message->m_object = {message_object(engine::physics().other_collider())};
    cmessage_center::post(std::move(message));
}
