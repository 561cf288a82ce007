#pragma once
// The adapters behind the ports whose interface spans several pieces of the room: each getter gives
// the adapter while its pieces are there (or always, where each call skips a missing piece), and null
// otherwise. Where one class is the piece, it implements the port's interface itself and needs no
// adapter here. Plugged in app/registration.cpp, the one place ports are plugged.
//
// - director_adapters.cpp: what story commands, the guide, the chapter browser and the dance show ask
//   of the room.
// - room_adapters.cpp: the room screen's photo mode, the design files of its test-build menu, the
//   doors of the pages its buttons open, and the settings' way to the face-shape editor.
// - editors_adapters.cpp: the shop as the look editors reach it.
// - day_adapters.cpp: the itinerary as the day and the room screen reach it, the doors of the day's
//   pages, and the backpack and her behaviour as her needs reach them.
// - heroine_adapters.cpp: the story director as her model reaches it, and her saved look where the
//   scene has no director.
//
// Main thread only.

#include "room_ui/room_neighbours.h"

class story_room;
class tutorial_shop;
class prompt_room;
class chapter_room;
class dance_room;
class AttributePage;
class CalendarManager;
class TaobaoUrl;
class editors_shop;
class ShopManager;
class BackpackManager;
class GiftManagerPage;
class day_itinerary;
class day_backpack;
class shop_item_user;
class strokePage;
class MoodPage;
class ErrandSystemPage;
class unit_director;

namespace app::adapters {

story_room* story_room_of_the_room();
tutorial_shop* tutorial_shop_of_the_room();
prompt_room* prompt_of_the_room();
chapter_room* chapters_of_the_room();
dance_room* dance_of_the_room();

room_photo_mode* photo_mode_of_the_room();
room_designs* designs_of_the_room();
// The settings' way to the dress-up scene's face-shape editor; always there.
room_face_editor* face_editor_of_the_room();

editors_shop* shop_for_the_editors();

// The story director while it is in the scene; in a scene without one a stand-in that dresses her in
// her saved look, so she looks there as she does in the room. Never null.
unit_director* director_of_the_heroine();

// A room page's door: it opens the page through its owner (a scene singleton) while the owner is in
// the room; until then the room screen's button says the page is not open yet.
template <class Owner, engine::SceneObject* (*Open)(Owner& owner, engine::SceneObject* caller)>
room_page_door* page_door() {
    struct door final : room_page_door {
        engine::SceneObject* open(engine::SceneObject* caller) override {
            Owner* owner = Owner::_instance.get();
            return owner ? Open(*owner, caller) : nullptr;
        }
    };
    static door the_door;
    return Owner::_instance ? &the_door : nullptr;
}

// The room's own pages; the promo page takes no caller.
engine::SceneObject* open_calendar(CalendarManager& calendar, engine::SceneObject* caller);
engine::SceneObject* open_attributes(AttributePage& attributes, engine::SceneObject* caller);
engine::SceneObject* open_promo(TaobaoUrl& promo, engine::SceneObject* caller);

// How the shop's pages open over a caller.
engine::SceneObject* open_shop(ShopManager& shop, engine::SceneObject* caller);
engine::SceneObject* open_recharge(ShopManager& shop, engine::SceneObject* caller);
engine::SceneObject* open_backpack(BackpackManager& backpack, engine::SceneObject* caller);
engine::SceneObject* open_mystery_shop(ShopManager& shop, engine::SceneObject* caller);
engine::SceneObject* open_gift_room(GiftManagerPage& room, engine::SceneObject* caller);

// The itinerary page (strokePage) while it is in the room, and how the day's pages open.
day_itinerary* itinerary_for_the_day();
room_itinerary* itinerary_of_the_room();
engine::SceneObject* open_itinerary(strokePage& page, engine::SceneObject* caller);
engine::SceneObject* open_mood(MoodPage& page, engine::SceneObject* caller);
engine::SceneObject* open_errands(ErrandSystemPage& page, engine::SceneObject* caller);

// The backpack as her needs use items up, and her own behaviour as the backpack hands them over.
day_backpack* backpack_for_the_day();
shop_item_user* item_user_of_the_room();

}  // namespace app::adapters
