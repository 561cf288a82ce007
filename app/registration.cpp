/*
 * Assembles the game for the runner: it registers the component types of the engine and of each
 * game module, then connects modules that must not include one another. A lower module declares
 * ports, and this file, which may include everything, plugs a function into each. The function
 * finds the current object when it is called, so the wiring can be done before any scene exists
 * and holds across scene changes. Where a class does not offer the wanted interface itself, a
 * function from the adapters stands between.
 */
#include "app/registration.h"

#include "app/adapters/adapters.h"
#include "app/demo_components.h"
#include "core/core_components.h"
#include "core/core_neighbours.h"
#include "core/sys.h"
#include "director/AppearPage.h"
#include "director/director.h"
#include "director/director_components.h"
#include "director/director_neighbours.h"
#include "editors/AlbumShaer.h"
#include "editors/FileManager.h"
#include "editors/editors_components.h"
#include "editors/editors_neighbours.h"
#include "engine/anim/anim_components.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_commands.h"
#include "engine/ui/ui_components.h"
#include "extras/SkyboxManager.h"
#include "extras/extras_components.h"
#include "extras/extras_neighbours.h"
#include "heroine/heroine_components.h"
#include "heroine/heroine_neighbours.h"
#include "heroine/unit.h"
#include "life/ErrandSystemPage.h"
#include "life/MoodPage.h"
#include "life/day_neighbours.h"
#include "life/life_components.h"
#include "life/strokePage.h"
#include "room_ui/AttributePage.h"
#include "room_ui/CalendarManager.h"
#include "room_ui/TaobaoUrl.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/object_pool.h"
#include "room_ui/room_neighbours.h"
#include "room_ui/room_ui_components.h"
#include "room_ui/show_mode.h"
#include "services/Login_Validate.h"
#include "services/services_components.h"
#include "shop/BackpackManager.h"
#include "shop/GiftManagerPage.h"
#include "shop/ShopManager.h"
#include "shop/shop_components.h"
#include "shop/shop_neighbours.h"
#include "springs/spring_bone_components.h"

namespace app {

namespace {

// The pieces above core that the hub reaches, each while it is in the scene.
void plug_modules_into_core() {
    // The pointer is read inside the lambda, at each call, and not while plugging. Plugging the
    // present instance would freeze whatever was there at registration. The written return type
    // turns the manager into the interface that core knows, so core never sees the class; callers
    // must expect null while no manager is there.
    core_neighbours::design_lists.plug([]() -> core_design_lists* { return FileManager::_instance.get(); });
    core_neighbours::object_pool.plug([]() -> core_object_pool* { return object_pool::_instance.get(); });
    // Unlike its neighbours this one asks unit for the heroine, since units have no single
    // instance to read.
    core_neighbours::heroine_looks.plug([]() -> core_heroine_looks* { return unit::heroine(); });
    core_neighbours::backdrops.plug([]() -> core_backdrops* { return SkyboxManager::_instance.get(); });
    core_neighbours::dance.plug([]() -> core_dance* { return AppearPage::_instance.get(); });
    core_neighbours::login_screen.plug(
        []() -> core_login_screen* { return Login_Validate::_instance.get(); });
}

// Units reach the story director, which sits above them (or her saved look where none is there).
void plug_director_into_the_heroine() {
    heroine_neighbours::director.plug(&app::adapters::director_of_the_heroine);
}

// The mini-game refreshes the room screen's counters when it closes.
void plug_room_into_the_extras() {
    extras_neighbours::room_screen.plug(
        []() -> extras_room_screen* { return TrainMainPage::_instance.get(); });
}

// The director sits below the room, so its requests for rooms, shop, prompts, chapters and dance
// go through adapters. The room screen implements room_view itself and needs none.
void plug_room_into_the_director() {
    director_neighbours::room.plug(&adapters::story_room_of_the_room);
    director_neighbours::shop.plug(&adapters::tutorial_shop_of_the_room);
    director_neighbours::prompt.plug(&adapters::prompt_of_the_room);
    director_neighbours::chapters.plug(&adapters::chapters_of_the_room);
    director_neighbours::dance.plug(&adapters::dance_of_the_room);
    director_neighbours::room_screen.plug([]() -> room_view* { return TrainMainPage::_instance.get(); });
}

// Where the day reaches the room screen and the itinerary above it.
void plug_room_into_the_day() {
    // The same TrainMainPage also answers the director's and the mini-game's room screen ports,
    // each through its own interface. A change to that class can therefore touch three modules.
    day_neighbours::room_screen.plug([]() -> day_room_screen* { return TrainMainPage::_instance.get(); });
    day_neighbours::itinerary.plug(&adapters::itinerary_for_the_day);
}

// Runs both ways: the editors get a shop, and the room gets photo mode, saved designs and the
// album. Neither side includes the other for this.
void plug_editors_into_the_room() {
    editors_neighbours::shop.plug(&adapters::shop_for_the_editors);
    room_neighbours::photo_mode.plug(&adapters::photo_mode_of_the_room);
    room_neighbours::designs.plug(&adapters::designs_of_the_room);
    room_neighbours::album.plug([]() -> room_album* { return AlbumShaer::_instance.get(); });
}

// The room's own pages and settings.
void plug_room_pages_into_the_room() {
    using adapters::page_door;
    room_neighbours::face_editor.plug(&adapters::face_editor_of_the_room);
    room_neighbours::display_mode.plug([]() -> room_display_mode* { return show_mode::_instance.get(); });
    // Each page has a port of its own, chosen by the room_page value. The door pairs the page's
    // class with the function that opens it; a new page needs a value in that list and a line like
    // this one.
    room_pages::port(room_page::calendar).plug(&page_door<CalendarManager, &adapters::open_calendar>);
    room_pages::port(room_page::attributes).plug(&page_door<AttributePage, &adapters::open_attributes>);
    room_pages::port(room_page::promo).plug(&page_door<TaobaoUrl, &adapters::open_promo>);
}

// Three of these doors lead to the same ShopManager and differ only in the opening function: the
// shop, the recharge and the mystery shop. The page class alone does not say which view is meant,
// so keep the pair together when changing a line.
void plug_shop_into_the_room() {
    using adapters::page_door;
    room_pages::port(room_page::shop).plug(&page_door<ShopManager, &adapters::open_shop>);
    room_pages::port(room_page::recharge).plug(&page_door<ShopManager, &adapters::open_recharge>);
    room_pages::port(room_page::backpack).plug(&page_door<BackpackManager, &adapters::open_backpack>);
    room_pages::port(room_page::mystery_shop).plug(&page_door<ShopManager, &adapters::open_mystery_shop>);
    room_pages::port(room_page::gift_room).plug(&page_door<GiftManagerPage, &adapters::open_gift_room>);
}

// The room screen's clock opens the itinerary, which its scripted requests reach too; its mood and
// errand buttons open theirs.
void plug_day_pages_into_the_room() {
    using adapters::page_door;
    // The itinerary has two ways in from the room: this port carries the scripted requests, and
    // the page port below serves the clock.
    room_neighbours::itinerary.plug(&adapters::itinerary_of_the_room);
    room_pages::port(room_page::itinerary).plug(&page_door<strokePage, &adapters::open_itinerary>);
    room_pages::port(room_page::mood).plug(&page_door<MoodPage, &adapters::open_mood>);
    room_pages::port(room_page::errands).plug(&page_door<ErrandSystemPage, &adapters::open_errands>);
}

// Her needs use up items through the backpack, which hands each to her own behaviour.
void plug_needs_into_the_room() {
    // The two ports form a chain: the day asks the backpack for an item, and the shop module
    // passes the item on to whoever uses it. With only one of them plugged, the chain would stop
    // halfway.
    day_neighbours::backpack.plug(&adapters::backpack_for_the_day);
    shop_neighbours::item_user.plug(&adapters::item_user_of_the_room);
}

}  // namespace

// One call per module that has component types; a module adds its line with its first type.
void register_game() {
    // Types have to be known before a scene that names them is loaded, so the runner is given this
    // function and calls it itself. Engine modules come first, then the game's own.
    engine::register_scene_components();
    engine::register_audio_components();
    engine::register_tween_components();
    engine::register_ui_components();
    engine::register_render_components();
    engine::register_anim_components();
    engine::register_physics_components();
    room_ui::register_room_ui_components();
    demo::register_demo_components();
    register_core_components();  // the bus, the hub and its pieces, and the script command "post"
    register_editors_components();
    register_spring_bone_components();
    register_heroine_components();
    register_director_components();
    register_shop_components();
    register_services_components();
    register_extras_components();
    register_life_components();

    engine::register_ui_script_commands();
    // The order among these calls is free, because each fills different ports and none looks up an
    // object yet. A port plugged in two of them would depend on the order, so keep each port in
    // one place.
    plug_modules_into_core();
    plug_director_into_the_heroine();
    plug_room_into_the_director();
    plug_room_into_the_extras();
    plug_room_into_the_day();
    plug_editors_into_the_room();
    plug_shop_into_the_room();
    plug_room_pages_into_the_room();
    plug_day_pages_into_the_room();
    plug_needs_into_the_room();
}

}  // namespace app
