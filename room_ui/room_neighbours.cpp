#include "room_ui/room_neighbours.h"

#include "core/game_data.h"
#include "core/sys.h"

engine::SceneObject* room_pages::open(room_page page, engine::SceneObject* caller) {
    opener open = s_openers[std::size_t(page)];
    engine::SceneObject* opened = open ? open(caller) : nullptr;
    if (!opened) say_not_open();
    return opened;
}

void room_pages::say_not_open() {
    const auto text = game_data::_instance().get_t_language("label_not_open");
    sys::prompt_dialog_box(text && !text->empty() ? *text : "label_not_open");
}
