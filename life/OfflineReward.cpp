/*
 * Turns the earnings of an absence into an offer, shows it in the layout that fits, and passes the
 * player's answer on. Init computes and stores dia and feel, and OnClick hands those same amounts
 * to the room screen, so the video pays what the popup displayed. Both buttons end in close, which
 * destroys the popup.
 */
#include "life/OfflineReward.h"

#include <string>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "life/ManagerCtrl.h"
#include "life/day_neighbours.h"

namespace {

void show(const engine::Ref<engine::SceneObject>& layout, bool on) {
    if (layout) layout->set_active(on);
}

void say(const engine::Ref<engine::UILabel>& label, int amount) {
    if (label) label->set_text(std::to_string(amount));
}

}  // namespace

void OfflineReward::describe(engine::Fields& f) {
    f.add("dainumber", &OfflineReward::dainumber);
    f.add("feelnumber", &OfflineReward::feelnumber);
    f.add("alldainumber", &OfflineReward::alldainumber);
    f.add("allfeelnumber", &OfflineReward::allfeelnumber);
    f.add("time", &OfflineReward::time);
    f.add("daiobj", &OfflineReward::daiobj);
    f.add("feelobj", &OfflineReward::feelobj);
    f.add("allobj", &OfflineReward::allobj);
    f.add("discount", &OfflineReward::discount);
}

void OfflineReward::describe_methods(engine::Methods& m) {
    m.add("OnClick", &OfflineReward::OnClick);
}

int OfflineReward::offered(int amount) const {
    // The cast drops the fraction: at 0.5, 9 gives 4 + 1 = 5 and 1 gives 0 + 1 = 1, so an earning
    // above zero is never offered as nothing.
    return amount > 0 ? int(discount * float(amount)) + 1 : 0;
}

void OfflineReward::Init(int dia_earned, int feel_earned) {
    if (dia_earned <= 0 && feel_earned <= 0) return;
    dia = offered(dia_earned);
    feel = offered(feel_earned);
    // An offer is above 0 exactly when its earning was, so a negative amount counts as none and
    // exactly one layout is shown.
    const bool both = dia > 0 && feel > 0;
    show(feelobj, feel > 0 && !both);
    show(daiobj, dia > 0 && !both);
    show(allobj, both);
    if (both) {
        say(alldainumber, dia);
        say(allfeelnumber, feel);
    } else if (dia > 0) {
        say(dainumber, dia);
    } else {
        say(feelnumber, feel);
    }
    if (time) time->set_text(language_text("facebook_21"));
    // Activated last, once the texts and layouts are set.
    object().set_active(true);
}

void OfflineReward::OnClick(engine::SceneObject* button) {
    if (!button) return;
    if (button->name() == "ok") {
        // The room screen plays the video itself, so that only a video it asked for pays the offer.
        if (day_room_screen* room = day_neighbours::room_screen.get())
            room->RequestOfflineRewardAds(dia, feel);
        close();
    } else if (button->name() == "no") {
        cmessage_center::post("InstantiateAds");
        close();
    }
}

void OfflineReward::close() {
    // The main panel comes back before the queue goes on, because the next popup may cover it
    // again; in the other order it could reappear behind that popup.
    if (day_room_screen* room = day_neighbours::room_screen.get()) room->show_main_panel(true);
    if (ManagerCtrl* manager = ManagerCtrl::_instance.get()) manager->StartList();
    engine::destroy(&object());
}
