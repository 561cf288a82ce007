// The real-name form and the play-time gate of the loader.

#include "core/Certification.h"
#include "core/GameLoad.h"
#include "core/game_player.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"

namespace {

// The box stays up for 3 s after each message, through the delayed call that show_message makes.
constexpr float kMessageSeconds = 3.0f;
// Shorter than the 3 s of the message, so the gate answers while the acceptance text is still on
// the screen.
constexpr float kAcceptedToGateSeconds = 2.0f;

}  // namespace

// The gate's one question is play_time_refusal: an empty answer admits the player, a text is shown
// and the room scene stays held. The early return is what keeps a refused player from reaching
// admit().
void GameLoad::continue_game() {
    if (const auto refusal = game_player::_instance().play_time_refusal()) {
        engine::logf("GameLoad: refused: {}", *refusal);
        show_message(*refusal);
        return;
    }
    admit();
}

// Both inputs are looked up before either is read, so a form that lacks one is logged and stores
// nothing. The record is written only when the name, the number and the age check all pass; the
// checks run left to right, so the age is read only from a number that CheckIDCard has accepted.
void GameLoad::PlayerCertification() {
    engine::SceneObject* number_bar = part(kNumberInput);
    engine::SceneObject* name_bar = part(kNameInput);
    auto* number_input = number_bar ? number_bar->get_component<engine::UIInput>() : nullptr;
    auto* name_input = name_bar ? name_bar->get_component<engine::UIInput>() : nullptr;
    if (!number_input || !name_input) {
        engine::log_error("GameLoad: the real-name form has no name or number input");
        return;
    }
    const std::string number = number_input->value();
    const std::string real_name = name_input->value();
    if (Certification::CheckRealName(real_name) && Certification::CheckIDCard(number) &&
        game_player::CheckIDCardAge(number)) {
        game_player& player = game_player::_instance();
        player.SetCertificationCode(number);
        player.Certification();
        // The number is not left on the screen once it is taken.
        number_input->clear();
        engine::log("GameLoad: the real-name record is accepted");
        show_message("认证成功");
        // Acceptance of the form does not admit by itself: the gate still runs 2 s later and can
        // refuse a minor for the hour or the time played.
        invoke("continue_game", kAcceptedToGateSeconds);
        return;
    }
    // A refusal empties both inputs and leaves the form open for another try.
    number_input->clear();
    name_input->clear();
    engine::log("GameLoad: the real-name form is refused");
    show_message("认证失败");
}

void GameLoad::OpenCertification() {
    show(kBackPage, false);
    show(kForm, true);
}

void GameLoad::OpenCertification_back() {
    show(kBackPage, true);
    show(kForm, false);
}

// Hides only the box, not the real-name panel around it, so a form that was open under the message
// can be used again.
void GameLoad::ColseMessagePanel() {
    show(kMessage, false);
}

void GameLoad::show_message(const std::string& text) {
    engine::SceneObject* label_object = part(kMessageLabel);
    if (auto* label = label_object ? label_object->get_component<engine::UILabel>() : nullptr) {
        label->set_text(text);
    }
    // The box lives on the real-name panel, which a player with a record has not seen yet.
    show(kCertificationPanel, true);
    // Comes with the panel's own activation because the box is its child: while the parent is
    // inactive, activating the box alone shows nothing.
    show(kMessage, true);
    invoke("ColseMessagePanel", kMessageSeconds);
}
