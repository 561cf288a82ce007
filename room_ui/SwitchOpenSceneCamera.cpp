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

// Seconds the fade takes to cover the screen, and then until it clears again after the switch: just
// the frame the bus takes to deliver the switch, so the new view is not held black for a second.
constexpr float kCover = 1, kUncover = 0.1f;

void fade_in() {
    if (MaskManager* mask = MaskManager::_instance.get()) mask->maskIn();
}

void fade_out() {
    if (MaskManager* mask = MaskManager::_instance.get()) mask->maskOut();
}

// The switch runs on the hub, which stays up: the panel folds away or hides with the room screen while
// the screen is black, and a switch stopped half-way would leave it black.
void run(engine::Behaviour* fallback, engine::Task task) {
    engine::Behaviour* runner = sys::_instance.get();
    if (!runner) runner = fallback;
    if (runner) (void)runner->start_task(std::move(task));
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
    const engine::Ref<SwitchOpenSceneCamera> self(this);
    if (button->name() == "MainCamera") {
        if (day_manager) day_manager->StartTimeUpdate();
        if (page) page->ShowjumpGui();
        // The room camera comes back behind the fade, as the scene camera came.
        fade_in();
        run(this, sys::DelayFunc(kCover, [self] {
                for (PlayDirectorSwitchCamera* set : engine::find_components<PlayDirectorSwitchCamera>()) {
                    set->back_to_room_camera();
                }
                run(self.get(), sys::DelayFunc(kUncover, fade_out));
            }));
        return;
    }
    if (day_manager) {
        day_manager->StopTimeUpdate2();
        if (hub) hub->m_pause = true;
    }
    fade_in();
    const std::string name = button->name();
    run(this, sys::DelayFunc(kCover, [self, name] {
            auto m = std::make_shared<s_message>("Switching_Scene_Camera");
            m->m_string = {name};
            cmessage_center::post(std::move(m));
            if (TrainMainPage* room = TrainMainPage::_instance.get()) room->hidejumpGui();
            run(self.get(), sys::DelayFunc(kUncover, fade_out));
        }));
}
