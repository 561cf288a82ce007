#pragma once
// sys: the room scene's system hub, a scene component and singleton (_instance) that every part
// reaches for common services: sounds and music (sys_sound.cpp), the per-frame game speed and music
// fade, the scene-change request (it posts messages and loads no scene), delayed calls, small
// scene-graph and touch utilities, the example design files seeded at start (sys_examples.cpp), the
// bus keys it answers (sys_messages.cpp), dialog and prompt requests (sys_dialogs.cpp), widget tweens
// (sys_tweens.cpp), and the packed-text codec and random strings.
//
// Subsystems above core that the hub must reach (the design file lists, the object pool, the
// heroine, the dance page, the backdrops) are ports (core/core_neighbours.h); a piece that is not
// there now is logged and the hub falls back to the safe thing.
//
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/IMessage.h"
#include "core/message_object.h"
#include "core/packed_text.h"
#include "core/random_strings.h"
#include "core/s_message.h"
#include "core/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace engine {
class AudioSource;
class SceneObject;
class TweenAlpha;
class TweenHeight;
class TweenPosition;
class TweenRotation;
class TweenScale;
class TweenVolume;
class TweenWidth;
class UIWidget;
}  // namespace engine
struct s_t_item;

// Kinds of saved design, as the design file lists number them.
enum eFileType : int { eFileType_NULL = 0, eFileType_MAKEUP = 1, eFileType_SING = 2, eFileType_POSE = 3 };

class sys : public engine::Behaviour,
            public IMessage,
            public scene_singleton<sys, singleton_rule::second_destroys_itself> {
  public:
    static constexpr const char* component_type_name = "sys";
    // Sources on the hub's object beyond which the name forms of play_sound refuse.
    static constexpr std::size_t kMaxSoundSources = 20;
    // Music fades in up to this volume.
    static constexpr float kMusicVolume = 0.8f;

    // The live hub is _instance: empty before the room scene makes one and after it goes.
    // Whether there is one, and whether it is loading a scene (for the bus and the player record,
    // which core wires to these: register_core_components).
    [[nodiscard]] static bool exists();
    [[nodiscard]] static bool is_loading();

    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // --- Fields other parts set and read ---
    float m_game_speed = 1;     // the engine's time scale, applied every frame
    bool m_pause = false;       // story scripts wait while it is set
    bool m_is_loading = false;  // scene loading: the bus holds, scripts wait, load_scene refuses
    std::string m_load_name;    // scene of the last accepted load_scene
    engine::Ref<engine::AudioSource> m_play_mus;
    bool m_stop_mus = false;  // a music fade-out is under way
    engine::Ref<engine::AudioSource> m_play_sound;
    engine::Ref<engine::AudioSource> speak_source;
    float m_phoneViewHegith = 960;  // reference height of the interface
    float m_phoneViewWid = 0;       // interface width for that height on this screen
    engine::Ref<engine::SceneObject> m_show_select;
    int m_look_at_show = 0;
    float m_select_time = 1;
    bool m_bIsNeedUpdateToServer = false;  // upload due (server mode)
    int start_game_time = 0;               // state of the periodic play-time check
    bool show_online_time = false;

    // --- Life ---
    void awake() override;
    void on_enable() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    // The play-time check counts up to these moments too.
    void on_application_pause(bool paused) override;
    void on_application_quit() override;

    // --- Scenes and files ---
    // Asks for a scene change by posting "load_scene" and "set_map_seleted"; loads nothing itself.
    static constexpr const char* kLoadSceneKey = "load_scene";
    void load_scene(const std::string& name, int add = 0);
    // Applies the player's music switch to the music source.
    void restart_cfg();
    // Address of a file in the read-only data folder, as the platform's web request reads it.
    [[nodiscard]] static std::string get_platform_path(const std::string& path);
    // The read-only data folder followed by "/".
    [[nodiscard]] static std::string getStreamingPath_for_www();
    // Copies one file of the read-only data folder into the writable one; a failed read writes nothing.
    engine::Task copy(std::string srcPath, std::string desPath);
    // Host callback of the platform's cloud save.
    void gamecenter_callback(const std::string& text);
    void SaveDataOnServer();
    // Sends a text as the account's data (the player record's data update), as a task of the hub.
    void SaveData(const std::string& text);

    // --- The periodic play-time check of players without an adult record (sys_play_time.cpp) ---
    // Real seconds between two steps of the check.
    static constexpr float kPlayTimeCheckPeriod = 32;
    // The warning shows once when this many seconds or fewer are left.
    static constexpr int kPlayTimeWarning = 600;
    // Starts the check for a player without an adult record; nothing for an adult.
    void StartUpdateCalculation();
    // The check: a step every 32 s until a step ends it.
    engine::Task UpdateCalculation();
    void SetStartGameTime();
    // One step: counts the seconds since the previous step into today's time played and asks the
    // player to quit at night, when the allowance is used up or when the device date went back; the
    // step after such a request closes the game. False when the check ends.
    bool UpdateTimers();

    // --- Sound and music (sys_sound.cpp). Each does nothing for an empty name, a missing clip or the
    // sound switched off. ---
    void play_sound(const std::string& name);
    void play_sound(const engine::AudioClipPtr& clip);
    void play_sound(const std::string& name, engine::Vec3 pos);
    void play_sound_ex(const std::string& name);
    void play_sound_ex(const engine::AudioClipPtr& clip);
    void play_speaksound(const std::string& name);
    void play_sound_loop(const std::string& name, float time);
    // The music always loops, whatever `loop` says.
    void play_mus(const std::string& name, bool loop = true);
    void stop_sound();
    void PauseMusic() { m_stop_mus = true; }
    void ContinueMusic() { m_stop_mus = false; }

    // --- Other utilities ---
    // Posts "shake_cam" with the amount (the camera shake answers it).
    static constexpr const char* kShakeCamKey = "shake_cam";
    static void shake_cam(float amount);
    // Waits `time` scaled seconds, then calls `function`; start it on the caller's own component.
    static engine::Task DelayFunc(float time, std::function<void()> function);
    // Destroys every child of the object.
    static void remove_child(engine::SceneObject* object);
    // Returns every child with that name to the object pool.
    static void remove_child(engine::SceneObject* object, std::string_view name);
    // The object and every ancestor active themselves.
    [[nodiscard]] static bool is_show(const engine::SceneObject* object);
    // Pointer `index` is held: that many touches are down, or the primary mouse button.
    [[nodiscard]] static bool get_mouse_button(int index);
    // Touch `index` (the last one down when fewer are), else the mouse.
    [[nodiscard]] static engine::Vec2 get_mouse_position(int index);
    void look_at_show(int step);
    void set_select_time(float time) { m_select_time = time; }
    [[nodiscard]] float get_select_time() const { return m_select_time; }

    // --- Dialog, prompt and keyboard requests (sys_dialogs.cpp). They only post bus messages; an
    // empty text or a null message counts as not given. The room's widgets answer these keys. ---
    static constexpr const char* kPromptDialogKey = "prompt_dialog_box";
    static constexpr const char* kSelectDialogKey = "show_select_dialog";
    static constexpr const char* kKeyboardKey = "show_keyboard";
    static void prompt_dialog_box(const std::string& text);
    static void Select_dialog_box(const std::string& title, const std::string& content,
                                  const std::string& accept, const std::string& refuse,
                                  std::shared_ptr<s_message> yesEvent, std::shared_ptr<s_message> noEvent,
                                  const std::string& diaCost = {}, const std::string& itemName = {},
                                  bool isShowOr = false);
    // One button. With `answer_required` the request carries bools [true]: the dialog then has no
    // other way out than its button (no close button, no replacement by an ordinary request).
    static void Select_dialog_box(const std::string& title, const std::string& content,
                                  const std::string& accept, std::shared_ptr<s_message> yesEvent,
                                  int biaoqing = 0, bool answer_required = false);
    static void Buy_dialog_box(const std::string& title, const std::string& content,
                               const std::string& accept, const std::string& refuse,
                               std::shared_ptr<s_message> yesEvent, std::shared_ptr<s_message> noEvent,
                               const std::string& diaCost = {}, const std::string& itemName = {},
                               bool isShowOr = false);
    static void delete_dialog_box(const std::string& title, const std::string& content,
                                  const std::string& accept, const std::string& refuse,
                                  std::shared_ptr<s_message> yesEvent, std::shared_ptr<s_message> noEvent,
                                  const std::string& texName);
    static void open_dialog_box(const std::string& content, const std::string& accept,
                                const std::string& refuse, std::shared_ptr<s_message> yesEvent,
                                std::shared_ptr<s_message> noEvent, const std::string& name,
                                const std::string& icon, const std::string& cost, bool isShowOr);
    // The keyboard edits the text of the label it is given.
    static void show_keyboard(message_object label);

    // --- Tweens (sys_tweens.cpp): ease-in-out, `speed` is the duration in seconds. Each returns the
    // tween so the caller can add to it. ---
    static engine::TweenPosition& add_pos_anim(engine::SceneObject& obj, float speed, engine::Vec3 pos,
                                               float delay);
    static engine::TweenPosition& add_pos_anim(engine::SceneObject& obj, float speed, engine::Vec3 from,
                                               engine::Vec3 to, float delay);
    static engine::TweenPosition& add_pos_anim_to(engine::SceneObject& obj, float speed, engine::Vec3 pos,
                                                  float delay);
    static engine::TweenAlpha& add_alpha_anim(engine::SceneObject& obj, float speed, float from, float to,
                                              float delay);
    static engine::TweenScale& add_scale_anim(engine::SceneObject& obj, float speed, float from, float to,
                                              float delay);
    static engine::TweenRotation& add_rot_anim(engine::SceneObject& obj, float speed, engine::Vec3 from,
                                               engine::Vec3 to, float delay);
    static engine::TweenWidth& add_width_anim(engine::UIWidget& obj, float speed, int from, int to,
                                              float delay);
    static engine::TweenHeight& add_height_anim(engine::UIWidget& obj, float speed, int from, int to,
                                                float delay);
    // The toolkit's default curve and no delay.
    static engine::TweenVolume& add_value_anim(engine::SceneObject& obj, float speed, float dst);
    // For a list that carries a position tween and a scale tween: unfold downwards (popUpList) or
    // fold up (contractList) while moving from `from` to `to`, with the tweens' own timing.
    static void popUpList(engine::SceneObject* obj, engine::Vec3 from, engine::Vec3 to);
    static void contractList(engine::SceneObject* obj, engine::Vec3 from, engine::Vec3 to);

    // --- Packed text and random strings ---
    [[nodiscard]] static std::string Gzip_data(std::string_view text) { return packed_text::Gzip_data(text); }
    [[nodiscard]] static std::optional<std::string> Dec_date(
        std::string_view code, std::size_t max_bytes = packed_text::kMaxUnpackedBytes) {
        return packed_text::Dec_date(code, max_bytes);
    }
    [[nodiscard]] static std::string CreateRandomLetter(int letter) {
        return random_strings::CreateRandomLetter(letter);
    }
    [[nodiscard]] static std::string CreateRandomNum(int num) { return random_strings::CreateRandomNum(num); }
    [[nodiscard]] static std::string CreateRandom(int Letter, int num) {
        return random_strings::CreateRandom(Letter, num);
    }

    // --- Item use and wearing (sys_items.cpp): the shop, the backpack and the editors use an owned
    // item through here. The dress slot records are written at once; the heroine and the scripts
    // act on the messages posted, in a later frame. ---
    // The dress slot of an item type: the type, except that the second heroine's makeup (34 to 37)
    // shares the slots 15 to 18.
    [[nodiscard]] static int dress_slot(int type);
    static void use_item(const std::shared_ptr<s_t_item>& item, bool try_on, bool isShowPrepare);
    // Types 1, 2, 3, 5, 6 and 10 only (type 2 wears in slot 1): records the slot unless trying on,
    // then sends the part to the heroine.
    static void change_clothing(const std::shared_ptr<s_t_item>& item, bool try_on);
    // The ids worn in the slots 1, 3, 5 and 6, leaving out empty slots.
    [[nodiscard]] static std::vector<int> get_girl_cloths();
    // Asks whether she should wear the item; yes posts "Lever_Upgrade_Prompt" with the row.
    static void PayItem(const std::shared_ptr<s_t_item>& m_item, bool try_on);

    // --- Bus (sys_messages.cpp) ---
    // Keys the hub answers that other files post.
    static constexpr const char* kUploadAgainKey = "update_data_again";  // the record's upload failed
    static constexpr const char* kReleaseResourcesKey = "resources_release";
    static constexpr const char* kCloseGameKey = "colse_game";  // (spelled so)
    // The shop's purchase request, which the hub and the record's film offer post.
    static constexpr const char* kBuyItemKey = "buy_item";
    void message(const std::shared_ptr<s_message>& message) override;

  private:
    // The frame step's music fade.
    void fade_music(float dt);
    // Seeds the example design files once (sys_examples.cpp).
    void import_examples();
    // The clip of a sound request, or null when the request is refused.
    [[nodiscard]] engine::AudioClipPtr sound_clip(const std::string& name) const;
    // The hub object's sources, less the ones stop_sound has stopped that have not gone yet.
    [[nodiscard]] std::vector<engine::AudioSource*> live_sources() const;
    [[nodiscard]] bool too_many_sources() const;
    // A new source on the hub's object that plays the clip once (or looping) and is destroyed later.
    void play_temporary(const engine::AudioClipPtr& clip, bool loop, float lifetime);
    engine::AudioSource& hub_source(engine::Ref<engine::AudioSource>& slot, bool loop);
    void wipe_preferences();
    // Adds the seconds since the last count to today's time played (sys_play_time.cpp); the total,
    // or nothing when the device date lies before the stored day.
    std::optional<int> count_play_time();
    // The quit dialog of the play-time check.
    void ask_to_quit(const std::string& content);

    std::vector<engine::Ref<engine::AudioSource>> m_stopped_sources;  // on their way out
    bool m_counting_play_time = false;                                // the periodic check runs
    bool m_asked_to_quit = false;                                     // it has shown its quit dialog
};
