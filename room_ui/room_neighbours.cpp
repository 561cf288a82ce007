/*
 * Opens a room page through its port; an unplugged port and a door that answers null both end in
 * the prompt and a null return.
 */
#include "room_ui/room_neighbours.h"

#include "core/game_data.h"
#include "core/sys.h"

engine::SceneObject* room_pages::open(room_page page, engine::SceneObject* caller) {
    room_page_door* door = port(page).get();
    engine::SceneObject* opened = door ? door->open(caller) : nullptr;
    if (!opened) say_not_open();
    return opened;
}

void room_pages::say_not_open() {
    sys::prompt_dialog_box(language_text("label_not_open"));
}
