/*
 * Looks for the scroll view at each enabling; an object without one is left alone.
 */
#include "room_ui/scroll_reset.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"

void scroll_reset::on_enable() {
    if (auto* view = object().get_component<engine::UIScrollView>()) view->reset_position();
}
