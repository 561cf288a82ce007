/*
 * Enters the room interface's component types in the engine's component registry, in one pass and
 * without creating any component. The room tests' fixture runs it together with the other modules'
 * registrations before it loads the room scene, and the scene's objects then carry these
 * components. Other code reaches several of them afterwards through their static instances, as the
 * day's room link does with TrainMainPage, main_gui and ReceiveAwardPage.
 */
#include "room_ui/room_ui_components.h"

#include "engine/scene/component_type.h"
#include "room_ui/Androjyro.h"
#include "room_ui/AttributePage.h"
#include "room_ui/BGMManager.h"
#include "room_ui/CalendarManager.h"
#include "room_ui/CamHeightControler.h"
#include "room_ui/CamRootControl.h"
#include "room_ui/CameraManager.h"
#include "room_ui/CharacterCameraCtrl.h"
#include "room_ui/GameObjectRelated.h"
#include "room_ui/HoldingPageManager.h"
#include "room_ui/LableBlinking.h"
#include "room_ui/LeverUpgradePrompt.h"
#include "room_ui/MaskManager.h"
#include "room_ui/PlayDirectorSwitchCamera.h"
#include "room_ui/PlayEffect_onCamera.h"
#include "room_ui/ReceiveAwardPage.h"
#include "room_ui/RoleSelectPage.h"
#include "room_ui/ScaleTexcoord.h"
#include "room_ui/SceneObjectManager.h"
#include "room_ui/Settings_Manager.h"
#include "room_ui/SwitchOpenSceneCamera.h"
#include "room_ui/TaobaoUrl.h"
#include "room_ui/TrainMainGui.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/button_lock.h"
#include "room_ui/cam_control_gui.h"
#include "room_ui/head_mouse_rotation.h"
#include "room_ui/keyboard.h"
#include "room_ui/main_gui.h"
#include "room_ui/move_ui.h"
#include "room_ui/mySetWidth.h"
#include "room_ui/object_pool.h"
#include "room_ui/other_language.h"
#include "room_ui/paged_scroll_view.h"
#include "room_ui/prompt_dialog_box.h"
#include "room_ui/scene_effects.h"
#include "room_ui/scene_motion.h"
#include "room_ui/scroll_reset.h"
#include "room_ui/select_dialog_box.h"
#include "room_ui/select_light_directon.h"
#include "room_ui/select_line.h"
#include "room_ui/set_ar_light.h"
#include "room_ui/show_mode.h"
#include "room_ui/tag.h"
#include "room_ui/texture_anim.h"
#include "room_ui/ui_angle_select.h"
#include "room_ui/ui_bar_anim.h"
#include "room_ui/ui_base.h"
#include "room_ui/ui_num_anim.h"
#include "room_ui/ui_post_render.h"
#include "room_ui/ui_radar_button.h"
#include "room_ui/ui_select.h"
#include "room_ui/ui_show_hide.h"
#include "room_ui/ui_show_hide_effect.h"
#include "room_ui/vr_view.h"
#include "room_ui/waitting_gui.h"

namespace room_ui {

// Call this before loading a scene that uses these types. The tests' fixture calls it in SetUp, so
// it runs again for each room test in the same process, and whatever is added here has to bear
// being registered repeatedly. A new component needs both its header above and a line below; the
// include alone registers nothing.
void register_room_ui_components() {
    using engine::ComponentRegistry;
    // The call passes the type alone, with no name or settings beside it. A component's registered
    // type name also shows in the golden run's transcript wherever a delivered message carries
    // that component, so changing such a name changes the recorded hash.
    ComponentRegistry::add<select_dialog_box>();
    ComponentRegistry::add<prompt_dialog_box>();
    ComponentRegistry::add<keyboard>();
    ComponentRegistry::add<ui_base>();
    ComponentRegistry::add<MaskManager>();
    ComponentRegistry::add<object_pool>();
    ComponentRegistry::add<tag>();
    ComponentRegistry::add<scroll_view>();
    ComponentRegistry::add<scroll_reset>();
    ComponentRegistry::add<button_lock>();
    ComponentRegistry::add<GameObjectRelated>();
    ComponentRegistry::add<mySetWidth>();
    ComponentRegistry::add<waitting_gui>();
    ComponentRegistry::add<ui_select>();
    ComponentRegistry::add<ui_bar_anim>();
    ComponentRegistry::add<ui_num_anim>();
    ComponentRegistry::add<ui_angle_select>();
    ComponentRegistry::add<ui_radar_button>();
    ComponentRegistry::add<ui_show_hide>();
    ComponentRegistry::add<ui_show_hide_effect>();
    ComponentRegistry::add<Androjyro>();
    ComponentRegistry::add<CamHeightControler>();
    ComponentRegistry::add<CamRootControl>();
    ComponentRegistry::add<CameraManager>();
    ComponentRegistry::add<CharacterCameraCtrl>();
    ComponentRegistry::add<HoldingPageManager>();
    ComponentRegistry::add<LableBlinking>();
    ComponentRegistry::add<LeverUpgradePrompt>();
    ComponentRegistry::add<PlayDirectorSwitchCamera>();
    ComponentRegistry::add<PlayEffect_onCamera>();
    ComponentRegistry::add<RoleSelectPage>();
    ComponentRegistry::add<SceneObjectManager>();
    ComponentRegistry::add<Settings_Manager>();
    ComponentRegistry::add<TaobaoUrl>();
    ComponentRegistry::add<BGMManager>();
    // Several entries from here on, such as shake, Attach and ArManager, have no header of their
    // own name and come in through one that declares them among others. Includes and entries
    // therefore do not pair one to one, and an include that seems to match no entry may still be
    // needed.
    ComponentRegistry::add<shake>();
    ComponentRegistry::add<hide_time>();
    ComponentRegistry::add<shadow>();
    ComponentRegistry::add<Attach>();
    ComponentRegistry::add<AuraRotate>();
    ComponentRegistry::add<light_flicker>();
    ComponentRegistry::add<texture_anim>();
    ComponentRegistry::add<ScaleTexcoord>();
    ComponentRegistry::add<ui_post_render>();
    ComponentRegistry::add<SetEnvironmentLighting>();
    ComponentRegistry::add<play_sound>();
    ComponentRegistry::add<trigger_collide>();
    ComponentRegistry::add<show_mode>();
    ComponentRegistry::add<ArManager>();
    ComponentRegistry::add<ArSettingControler>();
    ComponentRegistry::add<set_ar_light>();
    ComponentRegistry::add<select_light_directon>();
    ComponentRegistry::add<select_line>();
    ComponentRegistry::add<vr_view>();
    ComponentRegistry::add<AttributeItem>();
    ComponentRegistry::add<AttributePage>();
    ComponentRegistry::add<CalendarManager>();
    // Registered apart from CalendarManager because it is a component in its own right: it sits on
    // the manager's m_calendarPage object and holds the font colour for days of the shown month.
    ComponentRegistry::add<CalendarPart>();
    ComponentRegistry::add<CalendarDaysData>();
    ComponentRegistry::add<ReceiveAwardPage>();
    ComponentRegistry::add<SwitchOpenSceneCamera>();
    ComponentRegistry::add<TrainMainGui>();
    // The day's room link depends on this type's instance: while there is none,
    // room_screen_of_the_room answers null and the day has no room screen to talk to.
    ComponentRegistry::add<TrainMainPage>();
    ComponentRegistry::add<cam_control_gui>();
    ComponentRegistry::add<head_mouse_rotation>();
    ComponentRegistry::add<main_gui>();
    ComponentRegistry::add<move_ui>();
    ComponentRegistry::add<other_language>();
    ComponentRegistry::add<RoomCameraCtrl>();
    ComponentRegistry::add<PlayTimeControl>();
}

}  // namespace room_ui
