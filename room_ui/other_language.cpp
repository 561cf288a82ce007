/*
 * Fills in the text of a fixed label or input field once, when the component starts; an object
 * with neither is left as it is.
 */
#include "room_ui/other_language.h"

#include "core/game_data.h"
#include "core/game_player.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"

namespace {

void show(engine::SceneObject& object, const std::string& value) {
    if (auto* label = object.get_component<engine::UILabel>()) {
        label->set_text(value);
    } else if (auto* input = object.get_component<engine::UIInput>()) {
        input->set_value(value);
    }
}

}  // namespace

void other_language::describe(engine::Fields& f) {
    f.add("text", &other_language::text);
}

void other_language::start() {
    if (!text.empty()) {
        const auto found = game_data::_instance().get_t_language(text);
        if (found && !found->empty()) show(object(), *found);
    }
    // Runs last, so for this object name the role name replaces any text found by key.
    if (object().name() == "gril_name") show(object(), game_player::_instance().role_name);
}
