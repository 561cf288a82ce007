// A chapter in the window as a player plays it: her line in the dialogue box with her name while she
// speaks, the choice sliding in, and the line her answer leads to, all clicked through the pointer.
// Runs on a virtual display of its own and skips where Xvfb cannot start.

#include "app/window_tests/game_window_test.h"
#include "core/game_player.h"
#include "core/timer.h"
#include "director/speak_gui_ex.h"
#include "engine/anim/animation.h"
#include "engine/anim/look_at_ik.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/typewriter_effect.h"
#include "extras/camera_shake.h"
#include "heroine/face.h"
#include "heroine/unit.h"
#include "life/day_keys.h"

namespace {

class StoryWindowTest : public GameWindowTest {
  protected:
    static bool shown(const engine::SceneObject* object) { return object && object->active_in_hierarchy(); }
    bool option_shown(int i) { return shown(box->m_selects[static_cast<std::size_t>(i)].get()); }
    std::string option_text(int i) {
        return box->m_selects[static_cast<std::size_t>(i)]
            ->find_child("text")
            ->get_component<engine::UILabel>()
            ->text();
    }
    // The clip her voice plays now; empty when she is silent.
    static std::string voice_playing() {
        const unit* girl = unit::heroine();
        const face* f = girl ? girl->m_girl_face.get() : nullptr;
        if (!f || !f->m_source || !f->m_source->is_playing() || !f->m_source->clip()) return "";
        return f->m_source->clip()->name();
    }
    engine::TypewriterEffect* typing() {
        return box->m_Speaktext->object().get_component<engine::TypewriterEffect>();
    }
    speak_gui_ex* box = nullptr;
};

TEST_F(StoryWindowTest, SheSpeaksHerLinesAndTheChoiceChangesWhatSheSaysNext) {
    // A returning player in the morning, so the room opens on her and not on the heroine choice.
    clock().set_local(engine::DateTime::make(2026, 3, 14, 10, 0, 0));
    (void)game_player::_instance();  // made first: a new record wipes the store
    engine::PrefStore& store = engine::prefs();
    store.set_int("isCertification", 1);
    store.set_string("CertificationCode", "******19900405****");
    store.set_int(day_keys::stage, 4);
    store.set_int(day_keys::game_time, 36000);
    store.set_string(day_keys::world_time, std::to_string(timer::now()));
    open_scene("roomyj");
    frames(30);
    box = find("ui_root/speak")->get_component<speak_gui_ex>();
    ASSERT_NE(box, nullptr);
    // The story's walks and waits pass four times as fast: the camera's effects hold the time scale.
    find("camera_root")->get_component<effect_test>()->m_speed = 4;
    // She holds her pose: the line is typed out in the voice's real time, so an idling heroine would
    // stand differently in each run's pictures.
    if (unit* girl = unit::heroine()) {
        for (auto* clips : girl->object().get_components<engine::Animation>()) clips->set_enabled(false);
        if (auto* gaze = girl->object().get_component<engine::LookAtIK>()) gaze->set_enabled(false);
    }
    play("post play_director s:memory_1 s:start\n", 2);
    // Her first line is heard in her voice.
    frames_until([&] { return !voice_playing().empty(); });
    EXPECT_EQ(voice_playing(), "memory_1_01");
    // The continue control shows and the line is typed out.
    frames_until([&] { return shown(box->m_skin.get()) && !typing()->is_active(); });
    EXPECT_EQ(box->m_SpeakName->text(), "Mirel");
    EXPECT_EQ(box->m_Speaktext->text(), "So this... is going to be my home?");
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/story_line_reference.png");

    // Reading on until she asks.
    frames_until([&] {
        if (option_shown(0)) return true;
        if (shown(box->m_skin.get())) click_at_ui({0, -350});
        return false;
    });
    frames_until([&] { return !typing()->is_active(); });
    frames(30);  // the options have slid in
    EXPECT_EQ(option_text(0), "Of course. I'll always be with you.");
    EXPECT_FALSE(option_shown(2));
    engine::testing::expect_close_to_reference(engine::capture_screen(),
                                               "app/window_tests/story_choice_reference.png");

    engine::SceneObject* first = find("ui_root/speak/options/0");
    const engine::Vec2 at = engine::to_ui_space(*first, engine::Vec3(0.0f));
    const engine::SceneObject* on_top = engine::ui_events().hit_test(at);
    EXPECT_EQ(on_top, first) << "the first option is covered by " << (on_top ? on_top->path() : "nothing");
    click_at_ui(at);
    frames_until(
        [&] { return box->m_Speaktext->text() == "Hehe... Hearing you say that puts my mind at ease."; });
    EXPECT_FALSE(option_shown(0));
    EXPECT_EQ(engine::prefs().get_int("memory_1,stay", 0), 1);
}

}  // namespace
