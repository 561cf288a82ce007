#include "room_ui/SwitchOpenSceneCamera.h"

#include <string>

#include "core/cmessage_center.h"
#include "core/sys.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_queries.h"
#include "life/ManagerCtrl.h"
#include "room_ui/MaskManager.h"
#include "room_ui/PlayDirectorSwitchCamera.h"
#include "room_ui/TrainMainPage.h"

namespace {

// Seconds the fade takes to cover the screen, and then to clear it again after the switch.
constexpr float kCover = 1, kUncover = 1;

void fade_in() {
    if (MaskManager* mask = MaskManager::_instance.get()) mask->maskIn();
}

void fade_out() {
    if (MaskManager* mask = MaskManager::_instance.get()) mask->maskOut();
}

}  // namespace

void SwitchOpenSceneCamera::describe_methods(engine::Methods& m) {
    m.add("click", &SwitchOpenSceneCamera::click);
}

void SwitchOpenSceneCamera::click(engine::SceneObject* button) {
    if (!button) return;
    TrainMainPage* page = TrainMainPage::_instance.get();
    if (page) page->ShowSwitchCamera(&object());
    sys* hub = sys::_instance.get();
    if (hub) hub->m_pause = false;
    ManagerCtrl* day_manager = ManagerCtrl::_instance.get();
    if (button->name() == "MainCamera") {
        if (day_manager) day_manager->StartTimeUpdate();
        if (page) page->ShowjumpGui();
        // The room camera comes back behind the fade, as the scene camera came.
        fade_in();
        (void)start_task(sys::DelayFunc(kCover, [this] {
            for (PlayDirectorSwitchCamera* set : engine::find_components<PlayDirectorSwitchCamera>()) {
                set->back_to_room_camera();
            }
            (void)start_task(sys::DelayFunc(kUncover, fade_out));
        }));
        return;
    }
    if (day_manager) {
        day_manager->StopTimeUpdate2();
        if (hub) hub->m_pause = true;
    }
    fade_in();
    const std::string name = button->name();
    (void)start_task(sys::DelayFunc(kCover, [this, name] {
        auto m = std::make_shared<s_message>("Switching_Scene_Camera");
        m->m_string = {name};
        cmessage_center::post(std::move(m));
        if (TrainMainPage* room = TrainMainPage::_instance.get()) room->hidejumpGui();
        (void)start_task(sys::DelayFunc(kUncover, fade_out));
    }));
}
