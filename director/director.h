#pragma once
// director: the story script engine of the room scene, a scene component and singleton (_instance).
// Anything asks for a story by posting "play_director" [file, label]; the director reads the script
// from "config/<file>" (director_script.h), keeps the running scripts on a stack whose top is the
// current script, and each frame runs at most one timed and at most one step command of it. Commands
// are matched by key (director_commands.h): the flow commands here and in director_flow.cpp, unit
// commands in director_units.cpp, object commands in director_objects.cpp.
//
// Each frame, unless the hub is loading or paused or the learn pause is set: the screen shake decays,
// the timed phase counts the current timed script's offsets down and runs its first due command, a
// step wait counts down (and holds the step phase), then the step phase runs the current step
// script's next command. A flow command that starts a script ends the frame. A script with nothing
// left is taken off the stack and the one below goes on where it stood.
//
// A story may name its own script, or scripts that name it back. Three bounds end such a story (one
// error logged, the stack emptied, the game goes on): the stack holds at most kMaxDepth scripts, a
// script at most kMaxCommands commands however many are appended to it, and at most
// kMaxStartsInARow scripts start one another through flow commands with no other command run between
// them (one a frame, so a pair that only start each other ends within a second or two).
//
// Units (characters), objects and the objects scripts made are kept as weak references: an entry
// whose object has gone is skipped, never used. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/IMessage.h"
#include "core/scene_singleton.h"
#include "director/s_director.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "heroine/heroine_neighbours.h"

namespace engine {
class SceneObject;
class AudioClip;
class AudioSource;
class Texture;
}  // namespace engine
class unit;

class director : public engine::Behaviour,
                 public IMessage,
                 public unit_director,
                 public scene_singleton<director, singleton_rule::second_destroys_itself> {
  public:
    static constexpr const char* component_type_name = "director";
    static void describe(engine::Fields& f);

    director();
    ~director() override;

    // ---- scene set-up: the director only reads these ----
    engine::Ref<engine::SceneObject> m_head_pos;                    // follows the viewer's head
    engine::Ref<engine::SceneObject> m_head_angle;                  // a second head-tracking object
    engine::Ref<engine::SceneObject> m_center_label, m_film_label;  // captions (a label each)
    std::vector<engine::Ref<engine::SceneObject>> m_objects;        // objects scripts find by name
    std::vector<engine::Ref<engine::SceneObject>> m_units;          // characters carrying a unit
    std::vector<std::string> m_textures;                            // backdrop pictures, by resource path
    engine::Ref<engine::SceneObject> m_root;                        // what the screen shake moves
    engine::Ref<engine::SceneObject> m_back;                        // the backdrop (a texture widget)
    engine::Ref<engine::SceneObject> m_effect_lable;  // a label emptied when the director starts
    engine::Ref<engine::SceneObject> m_recenter;
    engine::Ref<engine::SceneObject> m_ui_base;  // the interface root set_uibase_angle turns
    std::vector<engine::Ref<engine::SceneObject>> m_vr_cams;
    engine::Ref<engine::SceneObject> m_main_light;  // carries the light lightColor colours
    engine::Ref<engine::SceneObject> m_select_y_n;  // the head-gesture yes/no chooser

    // ---- state ----
    std::vector<engine::Ref<engine::SceneObject>> m_temp_objects;  // made by script commands
    std::string m_skip;                                     // the reference the bus message "skip" plays
    float m_shake = 0;                                      // screen shake amplitude, decaying by 10 a second
    std::map<std::string, std::string> m_dic_DressPreview;  // one-shot look preview of the heroine
    std::vector<std::shared_ptr<s_director>> m_directors;   // the script stack; the last is the top
    float m_wait = 0;                                       // step wait left, seconds
    std::map<std::string, std::string> m_trigger;           // name -> "file label"
    std::map<std::string, std::vector<std::string>> m_default_parts;
    std::map<std::string, std::string> m_once_director;  // references played by once_director
    bool m_learn_pause = false;                          // set by lines that wait for the player
    engine::Ref<engine::SceneObject> m_girl;             // the heroine add_unit made; outlives scenes
    // Script music: one looping source on the director, faded out before its clip switches.
    std::string m_mus_name;   // the clip to start once the running one has faded out
    float m_mus_volume = 1;   // the fade-in's target
    bool m_stop_mus = false;  // fading out toward a switch
    engine::Ref<engine::AudioSource> m_play_mus;

    // ---- scripts ----
    // Real stories nest two or three deep and hold a few dozen commands.
    static constexpr std::size_t kMaxDepth = 16;
    static constexpr std::size_t kMaxCommands = 4096;
    static constexpr int kMaxStartsInARow = 32;

    // The current script: the top of the stack, or null when the stack is empty.
    [[nodiscard]] s_director* current() const {
        return m_directors.empty() ? nullptr : m_directors.back().get();
    }
    // Loads `label` of `file`: with clear the stack is emptied first; with cnew the script is pushed
    // as a new one, else its commands are appended to the current script (a new one when there is
    // none). A script that cannot be read changes nothing: one error is logged and false returned.
    bool play_director(const std::string& file, const std::string& label, bool cnew, bool clear);
    // A reference "file,label"; empty does nothing. A new script on a cleared stack.
    bool play_director(const std::string& ref);
    // The trigger's script on a cleared stack, then every trigger is forgotten; nothing for a name
    // not registered.
    void play_director_trigger(const std::string& name);
    // Reads a script without touching the stack; null (logged) when it cannot be read.
    [[nodiscard]] std::shared_ptr<s_director> read_script(const std::string& file, const std::string& label);
    // Puts a script read by read_script on the stack as play_director does; false when that passed one
    // of the bounds above and the story ended instead.
    bool apply(std::shared_ptr<s_director> script, bool cnew, bool clear);
    // As apply, for a script that a command of the running story starts: counted against
    // kMaxStartsInARow.
    bool start_from_script(std::shared_ptr<s_director> script, bool cnew, bool clear);
    // Every script stops: the stack empties and nothing waits, not even for the player.
    void stop_scripts();
    // Runs one command record; false for the flow commands that started or inserted a script (the
    // frame's work then ends), true otherwise, also for a key no command answers.
    bool msg(s_command& command);

    // ---- registries ----
    // How units reach the director (heroine/heroine_neighbours.h): a unit enters the registry when it
    // starts, unless it is there, and leaves it when destroyed; its set-up asks for the saved look.
    void unit_started(unit& model) override;
    void unit_destroyed(unit& model) override;
    [[nodiscard]] engine::SceneObject* get_unit(std::string_view name) const;
    // The unit component of get_unit, or null.
    [[nodiscard]] unit* get_unit_component(std::string_view name) const;
    void add_unit(engine::SceneObject& object);
    void remove_unit(engine::SceneObject& object);
    [[nodiscard]] engine::SceneObject* get_object(std::string_view name) const;
    void add_object(engine::SceneObject& object);
    // Every registered object of that name is destroyed and dropped, with every entry already gone.
    void remove_object(std::string_view name);
    void remove_object(engine::SceneObject& object);
    // Destroys what scripts made, then the face is reset ("unlock_blink", "face_name").
    void remove_TempObject();
    void show_object(std::string_view name);
    void show_object(std::string_view name, engine::Vec3 local_position);
    void hide_object(std::string_view name);
    [[nodiscard]] std::shared_ptr<engine::Texture> get_texture(std::string_view name) const;

    // ---- the heroine's look (director_looks.cpp) ----
    // The saved look on a unit, for the slots that hold a value; the unit asks for it at its set-up.
    void dressOnAllCloth(unit& model) override;
    // The player's saved look on a model (the preview gives only the hair colour, "fs", and is emptied);
    // the stand-in uses it too where a scene has no director.
    static void put_on_saved_look(unit& model, std::map<std::string, std::string>& preview);
    // The look of a heroine add_unit made: the preview's slots, else the saved ones, else the
    // everyday outfit; the preview is used up.
    void dress_new_heroine(unit& model);

    // ---- small operations other parts call ----
    [[nodiscard]] engine::SceneObject* get_head_pos() const { return m_head_pos.get(); }
    [[nodiscard]] engine::SceneObject* get_head_angle() const { return m_head_angle.get(); }
    void set_head_pos(engine::SceneObject* object);
    void set_head_angle(engine::SceneObject* object);
    static void show_head_point(float delay);
    static void hide_head_point(float delay);
    void show_recenter();
    void hide_recenter();
    [[nodiscard]] engine::Vec3 GetEulerAngles() const;
    void set_film_label(const std::string& text);
    void set_center_label(const std::string& text);
    void set_shake(float value) { m_shake = value; }
    // The heroine "girl01" plays "girl01_stand01" at once.
    void girl01PlayStandby();

    // ---- sounds and script music (director_sounds.cpp) ----
    // Nothing for an empty or missing clip or with sound off. `length` 0 or less: the clip's length
    // plus a second. A loop of 1 loops.
    void play_sound(const std::string& clip, int loop, float length);
    // As play_sound on a child object of its own, so such sounds overlap.
    void play_soundCoexist(const std::string& clip, int loop, float length);
    // "static_sound_<name>" at the scene root, registered until stop_static_sound removes it.
    void play_static_sound(const std::string& clip, const std::string& name, int loop);
    void stop_static_sound(const std::string& name);
    void play_sound_3d(const std::string& clip, engine::Vec3 at);
    // A fully spatial source on the unit's or object's scene object.
    void add_unit_sound(const std::string& unit_name, const std::string& clip, int loop, float length);
    void add_object_sound(const std::string& object_name, const std::string& clip, int loop, float length);
    // The running music fades out and the clip fades in to the volume; it always loops.
    void play_mus(const std::string& name, bool loop);
    void play_mus_volume(const std::string& name, float volume, bool loop);
    void stopMusic();

    // ---- life ----
    void awake() override;
    void on_enable() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

  private:
    [[nodiscard]] bool idle() const;
    void shake(float dt);
    void fade_music(float dt);
    void attach_sound(engine::SceneObject& on, const std::shared_ptr<engine::AudioClip>& clip, int loop,
                      float length, float spatial);
    void timed_phase(float dt);
    void step_phase();
    // Takes the finished top off the stack, and every script below it that has nothing left either.
    void finish_top();
    // Runs a command of `script` (null: a direct call), reporting an unknown key once per script.
    bool run(s_command& command, s_director* script);

    // Ends the running story, logged; false.
    bool end_story(const s_director& script, std::string_view why);

    bool m_shaking = false;     // the root was moved by the shake and goes back when it ends
    int m_starts_in_a_row = 0;  // scripts started since a command other than a start ran
};
