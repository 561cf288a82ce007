#pragma once
// Display modes of the room, picked on the mode panel of the settings: the normal room view ("DEF"),
// the augmented-reality view ("AR", the heroine placed on a surface the device camera sees) and the
// head-mounted view ("VR", only marked as chosen). AR is refused on Android with a fixed notice; on
// other platforms it runs when the device supports it, which the host's AR session answers at each
// press (on this machine its stand-in says no unless told yes, and the mode says so). Leaving AR for
// DEF shows again everything AR hid, also when the heroine was never placed.
//
//   show_mode           the mode panel and the two views (scene singleton)
//   ArManager           how many settings panels want the mode panel; shown while exactly one does
//   ArSettingControler  on a settings panel: its closing counts down ArManager
//
// Main thread only.

#include <string>

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "room_ui/room_neighbours.h"

// The host's AR session class; its static "isSupported" answers whether the device can place her.
inline constexpr const char* kArSessionClass = "com.roomlife.ar.ArSession";

class show_mode : public engine::Behaviour,
                  public room_display_mode,
                  public scene_singleton<show_mode, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "show_mode";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // The notice on Android, where AR is not open.
    static constexpr const char* kAndroidNotice = "Ar模式暂未开放";

    engine::Ref<engine::SceneObject> m_skybox;      // hidden in AR
    engine::Ref<engine::SceneObject> m_def_cam;     // the normal view's camera
    engine::Ref<engine::SceneObject> m_ar_cam;      // the AR rig; "CameraParent/Main Camera" is tracked
    engine::Ref<engine::SceneObject> m_unit;        // her placement root, which AR moves
    engine::Ref<engine::SceneObject> m_game_ui;     // the room's game screen
    engine::Ref<engine::SceneObject> m_mode_ui;     // the mode panel's buttons
    engine::Ref<engine::SceneObject> m_ar_restart;  // shown while she waits to be placed
    engine::Ref<engine::SceneObject> m_ar_set;      // the AR settings panel
    engine::Ref<engine::SceneObject> m_ar_pos;      // the spot she will stand on
    engine::Ref<engine::SceneObject> m_ar_light;
    engine::Ref<engine::SceneObject> m_init_pos;     // hidden once the spot's parent is active
    engine::Ref<engine::SceneObject> m_hit;          // shown once the spot's parent is active
    engine::Ref<engine::SceneObject> m_ui_ar_light;  // the light editor
    bool m_bIsDeviceSupport = true;

    [[nodiscard]] bool m_bIsArMode() const override { return m_ar_mode; }

    void click(engine::SceneObject* button);
    void closeArMode();
    // The AR platform failed: logged, the player told; the mode stays.
    void ARSessionFailed(const std::string& error);
    void closeDefMode();
    // Marks the mode button of that name ("DEF", "AR", "VR") alone.
    void mark_by_name(const char* name);

    void awake() override { (void)claim_instance(); }
    void update() override;
    void on_destroy() override { (void)release_instance(); }

  private:
    [[nodiscard]] bool device_places_her() const;
    void ar();
    void def();
    void init_pos();
    // Unmarks the three mode buttons and marks the pressed one.
    void mark(const engine::SceneObject* button);
    bool m_ar_mode = false;
};

class ArManager : public engine::Behaviour, public scene_singleton<ArManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "ArManager";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_mode;     // the mode panel
    engine::Ref<engine::SceneObject> m_setting;  // the AR settings
    int m_arSettingIsShow = 0;                   // not bounded, as the panels count it

    void showArSetting();
    // Counts down now; at the frame's end both show when exactly one is left, else both hide.
    void hideArSetting();

    void awake() override { (void)claim_instance(); }
    void on_destroy() override { (void)release_instance(); }

  private:
    engine::Task settle_at_frame_end();
};

class ArSettingControler : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "ArSettingControler";
    void on_disable() override;
};
