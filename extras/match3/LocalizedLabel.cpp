/*
 * On waking, looks up the key's text once and puts it on the object's label; with no label or an
 * empty text it logs a warning and leaves the label as it was.
 */
#include "extras/match3/LocalizedLabel.h"

#include "core/game_data.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "extras/match3/kit_resources.h"

void LocalizedLabel::describe(engine::Fields& f) {
    f.add("key", &LocalizedLabel::key);
}

void LocalizedLabel::awake() {
    auto* label = object().get_component<engine::UILabel>();
    const std::string text = language_text(key);
    if (!label || text.empty()) {
        engine::log_warningf("LocalizedLabel: \"{}\" has {}", object().path(),
                             label ? "no text for key \"" + key + "\"" : "no label");
        return;
    }
    label->set_text(text);
}
