#pragma once
// The pieces the room screen reaches but does not own: the pages its buttons open (shop, backpack,
// itinerary, calendar, mood, attributes, gift room, ...), the photo mode, the design files, the album popup
// and the display mode. Most live in modules built above the room interface, or are not built yet; each is a
// plug that the game's wiring (app/registration.cpp) fills once with a getter of the live piece, as the day
// does with its own neighbours (life/day_neighbours.h). A page that is not plugged in, or that answers no
// page, makes the button say so with the game's "not open yet" prompt instead of a dead click.
//
// Main thread only.

#include <array>
#include <cstddef>

#include "core/neighbour_link.h"
#include "core/table_rows.h"
#include "engine/scene/task.h"

namespace engine {
class SceneObject;
}

// The pages a button of the room screen opens with the HUD root as the caller to hide and come back to.
enum class room_page : std::size_t {
    shop,          // ShopManager.OpenShopGUI
    backpack,      // BackpackManager.openShopGUI
    mystery_shop,  // ShopManager.openMystrcalGUI
    recharge,      // ShopManager.openRechargeGUI, the diamond top-up
    gift_room,     // GiftManagerPage.OpenGiftsGUI
    itinerary,     // strokePage.ShowErrandPage
    calendar,      // CalendarManager.OpenCalendarPage
    mood,          // MoodPage.OpenCalendarPage
    errands,       // ErrandSystemPage.ShowErrandPage
    attributes,    // AttributePage.OpenView
    promo,         // the shop controller's promo page (m_taobao_ctrl); no caller
    count
};

// A page behind a button of the room screen.
class room_page_door {
  public:
    virtual ~room_page_door() = default;
    // Opens the page over the caller and returns it, or null when it did not open.
    virtual engine::SceneObject* open(engine::SceneObject* caller) = 0;
};

class room_pages {
  public:
    // The page's port, named "room.page.<page>".
    [[nodiscard]] static neighbour_link<room_page_door>& port(room_page page) {
        return s_doors[std::size_t(page)];
    }
    [[nodiscard]] static bool has(room_page page) { return port(page).plugged(); }
    // The opened page; null (and the "not open yet" prompt) when the page is not there.
    static engine::SceneObject* open(room_page page, engine::SceneObject* caller);
    // The prompt a button gives for a page that is not there yet (the language text "label_not_open").
    static void say_not_open();

  private:
    using door = neighbour_link<room_page_door>;
    static inline std::array<door, std::size_t(room_page::count)> s_doors{
        door{"room.page.shop"},       door{"room.page.backpack"},  door{"room.page.mystery_shop"},
        door{"room.page.recharge"},   door{"room.page.gift_room"}, door{"room.page.itinerary"},
        door{"room.page.calendar"},   door{"room.page.mood"},      door{"room.page.errands"},
        door{"room.page.attributes"}, door{"room.page.promo"}};
    static_assert(std::size_t(room_page::count) == 11, "each page has its port's name above");
};

// The photo mode (PhotoManager).
class room_photo_mode {
  public:
    virtual ~room_photo_mode() = default;
    virtual void OpenPhotoCam(engine::SceneObject* caller) = 0;
    virtual void ClosePhotoCam() = 0;
};

// The design files of the makeup page, for the test build's file menu (TrainMainPage.folderEvent).
class room_designs {
  public:
    virtual ~room_designs() = default;
    virtual void initMakeup() = 0;
    virtual void openMakeupDialog(engine::SceneObject* caller) = 0;
    virtual void openFileFolder(int type, engine::SceneObject* caller) = 0;
    virtual void openImportPanel(int type, engine::SceneObject* caller) = 0;
    virtual void openSharePanel(int type, engine::SceneObject* caller) = 0;
};

// The album-unlock popup (AlbumShaer); true when it showed the picture.
class room_album {
  public:
    virtual ~room_album() = default;
    virtual bool ShowAlbumMessage(const s_t_value& picture) = 0;
};

// The itinerary page's other entry points (strokePage), which scripts reach through the room screen.
class room_itinerary {
  public:
    virtual ~room_itinerary() = default;
    virtual void CloseGuo() = 0;
    virtual void OpenItemPage(int task) = 0;
    virtual void CloseItemPage() = 0;
};

// The display mode (show_mode): the augmented-reality view is on.
class room_display_mode {
  public:
    virtual ~room_display_mode() = default;
    [[nodiscard]] virtual bool m_bIsArMode() const = 0;
};

// The face-shape editor, which lives in the dress-up scene: opens it there (the scene is loaded).
class room_face_editor {
  public:
    virtual ~room_face_editor() = default;
    virtual void open_face_editor() = 0;
};

struct room_neighbours {
    static inline neighbour_link<room_photo_mode> photo_mode{"room.photo_mode"};
    static inline neighbour_link<room_designs> designs{"room.designs"};
    static inline neighbour_link<room_album> album{"room.album"};
    static inline neighbour_link<room_itinerary> itinerary{"room.itinerary"};
    static inline neighbour_link<room_display_mode> display_mode{"room.display_mode"};
    static inline neighbour_link<room_face_editor> face_editor{"room.face_editor"};
};
