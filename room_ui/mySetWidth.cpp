#include "room_ui/mySetWidth.h"

#include "core/sys.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"

void mySetWidth::describe(engine::Fields& f) {
    f.add("m_Screenscale", &mySetWidth::m_Screenscale);
}

void mySetWidth::start() {
    // The hub's interface width; without a hub, the same width of the interface root.
    const float view_width =
        sys::_instance ? sys::_instance->m_phoneViewWid : engine::UIRoot::screen_width_units();
    if (auto* sprite = object().get_component<engine::UISprite>()) {
        sprite->set_width(static_cast<int>(view_width * m_Screenscale));
    }
    set_enabled(false);
}
