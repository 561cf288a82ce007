#pragma once
// The pieces above the day that it reaches: the room screen with its popups and main view, and the
// itinerary page. (The heroine, her outfit choice and the director sit below the day, and the reward
// layer is its own: it calls them directly.) Each is an interface of exactly what the day asks of it;
// the game's wiring (app/registration.cpp) plugs in, once, a getter that gives the live piece or null
// while that piece is not in the room. The day then skips what is missing: no mood display and no page
// opens without the room screen. Tests plug in stand-ins.
//
// Main thread only.

#include "core/neighbour_link.h"
#include "core/table_rows.h"
#include "director/director_neighbours.h"

// The room screen (TrainMainPage) with its main view and the popups shown over it; whether its view is
// covered, and its HUD root, are the story pieces' room_view.
class day_room_screen : public room_view {
  public:
    // A story scene takes over the room: the main panel hides, the hide/show toggle appears
    // (ShowjumpGui) and every collections popup closes (HoldingPageManager.CloseAllGui).
    virtual void make_way_for_story() = 0;
    virtual void UpdateMoodItem(int mood) = 0;
    virtual void updateShowTime(int schedule_time) = 0;
    virtual void HideHelpGUI() = 0;
    virtual void OpenMainVive() = 0;
    // The album picture popup (HoldingPageManager.m_albumShaer); true when it showed the picture.
    virtual bool ShowAlbumMessage(const s_t_value& picture) = 0;
    // The promo page (the shop controller's m_taobao_ctrl).
    virtual void OpenTaobaoPage() = 0;
    // Shows the balance and the affection level anew.
    virtual void UpdateDia() = 0;
    // A flying reward reached its counter: the diamonds (true) or the affection bar (false) react.
    virtual void UpdateDia(bool isEffect) = 0;
    // Lists a payment on the reward receipt, diamonds first, without granting it again.
    virtual void ShowReceipt(int dia, int fell) = 0;
    // Asks for the video that triples the idle collection; the screen pays once it is watched.
    virtual void RequestCollectAds() = 0;
    // The offline-reward popup over the hidden main panel, offering a video for part of what the time
    // away earned; true when it shows.
    virtual bool InstantiateOfflineReward(int dia, int fell) = 0;
    // Asks for the video that pays the offline reward's offer; the screen pays once it is watched.
    virtual void RequestOfflineRewardAds(int dia, int fell) = 0;
    // The affection bar's depth: raised above the super-reward game while it runs, lowered after
    // (lowering also shows a level-up held back during the game).
    virtual void HightFeelGUI(int depth) = 0;
    virtual void LowerFeelGUI(int depth) = 0;
    // Shows the affection level anew.
    virtual void UpdateLevel() = 0;
};

// The itinerary page (strokePage) with the day's food wish.
class day_itinerary {
  public:
    virtual ~day_itinerary() = default;
    virtual void UpdatePage() = 0;
    virtual void ShowWishFood(int schedule_time) = 0;
    // Makes and stores the day's food wish.
    virtual void CurrentTime() = 0;
};

// The backpack (BackpackManager), which uses up owned items for her needs.
class day_backpack {
  public:
    virtual ~day_backpack() = default;
    // Uses up one owned item of the type for a need and hands it to her own behaviour; false when
    // nothing of the type is owned.
    virtual bool SearchMaxType(int item_type) = 0;
};

struct day_neighbours {
    static inline neighbour_link<day_room_screen> room_screen{"day.room_screen"};
    static inline neighbour_link<day_itinerary> itinerary{"day.itinerary"};
    static inline neighbour_link<day_backpack> backpack{"day.backpack"};
};
