/*
 * Runs a dance show from start to finish, along with the page buttons around it. playDance posts
 * the script reference and swaps the normal controls for the dance controls, and danceEnd reverses
 * the swap and puts heroine, camera, music and props back. A break-off in click reaches danceEnd
 * through the room's fade, while a script's end reaches it without one. Director and room are
 * looked up at each use, and a missing one is skipped.
 */
#include "director/AppearPage.h"

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "director/director.h"
#include "director/director_neighbours.h"
#include "director/director_ref.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/progress_bar.h"
#include "heroine/unit.h"

void AppearPage::describe(engine::Fields& f) {
    f.add("m_gui", &AppearPage::m_gui);
    f.add("m_danceGUI", &AppearPage::m_danceGUI);
    f.add("m_hegSlider", &AppearPage::m_hegSlider);
}

void AppearPage::describe_methods(engine::Methods& m) {
    m.add("click", &AppearPage::click);
    m.add("danceEnd", &AppearPage::danceEnd);
}

void AppearPage::awake() {
    (void)claim_instance();
}

void AppearPage::on_destroy() {
    (void)release_instance();
}

void AppearPage::playDance(const std::string& reference) {
    if (reference.find(',') != std::string::npos) post_play_director(reference);
    if (m_gui) m_gui->set_active(false);
    if (m_danceGUI) m_danceGUI->set_active(true);
}

void AppearPage::click(engine::SceneObject* pressed) {
    // A null press reads as an empty name: it matches no branch but is still announced below.
    const std::string name = pressed ? pressed->name() : std::string();
    dance_room* room = director_neighbours::dance.get();
    if (name == "bt_ar") {
        if (m_gui) m_gui->set_active(false);
    } else if (name == "bt_break") {
        // Once the screen is black the dance ends, her script with it.
        const engine::Ref<AppearPage> self(this);
        // The fade calls back later, when this page may be gone; the scripts are then still
        // stopped, but no member is touched.
        const auto end = [self] {
            if (director* story = director::_instance.get()) story->stop_scripts();
            if (self) self->danceEnd();
        };
        // Without a room there is no fade to wait for, so the dance ends at once.
        if (room)
            room->maskIn(end);
        else
            end();
    } else if (name == "bt_FBAD") {
        if (room) room->Primaryclothing(&object());
    } else if (name == "bt_Attention") {
        (void)engine::device().open_url(game_data::_instance().m_AttentionURL);
    }
    cmessage_center::post("Click_Any_Button");
}

void AppearPage::danceEnd() {
    director* story = director::_instance.get();
    if (story) {
        story->girl01PlayStandby();
        // Her dance's steps stop too, or the next one would set her dancing again.
        if (unit* girl = story->get_unit_component("girl01")) girl->action("stand");
    }
    dance_room* room = director_neighbours::dance.get();
    if (room) room->resetCam();
    if (m_danceGUI) m_danceGUI->set_active(false);
    if (m_gui) m_gui->set_active(true);
    if (story) {
        story->stopMusic();
        story->hide_object("Pole");
        story->hide_object("ChairDance_chair");
    }
    if (m_hegSlider) m_hegSlider->set_value(kSliderAfterDance);
    // The screen is uncovered last, so the player does not see the pieces being put back.
    if (room) room->maskOut();
}
