#pragma once
// The pieces of the room that the day reaches but does not own: the heroine and her own outfit
// choice, the story director, the room screen with its popups and main view, the reward layer and the
// itinerary page. Each is an interface of exactly what the day asks of it; the game's wiring
// (app/registration.cpp) plugs in, once, a getter that gives the live piece or null while that piece
// is not in the room. The day then skips what is missing, as it skips the mood display without a room
// screen: no outfit changes without the heroine, no page opens without the room screen. Tests plug in
// stand-ins.
//
// Main thread only.

#include <string>

#include "core/neighbour_link.h"
#include "core/table_rows.h"
#include "engine/scene/task.h"

// The heroine "girl01", as the director's unit registry finds her.
class day_heroine {
  public:
    virtual ~day_heroine() = default;
    // Sets her up for the chosen role.
    virtual void InitUnit() = 0;
    // Puts on the part of that name from her unit script.
    virtual void change_part(const std::string& name, int level) = 0;
};

// The heroine's own outfit choice (DressUpBehavior).
class day_outfit {
  public:
    virtual ~day_outfit() = default;
    // The outfit slot that suits a schedule type: 1, 2, 12 wear slot 50; 3, 7 slot 40; 4 nothing; else 1.
    virtual void Change(int schedule_type) = 0;
    // Her own item of that outfit slot (with her shoes for slot 1).
    virtual void ChangeDress(int slot) = 0;
    // Her everyday outfit and shoes.
    virtual void ChangeDress() = 0;
};

// The story director's direct operations; script requests travel on the bus ("play_director").
class day_director {
  public:
    virtual ~day_director() = default;
    // Plays "file,label", clearing what it was playing.
    virtual void play_director(const std::string& reference) = 0;
    // Destroys what scripts spawned.
    virtual void remove_TempObject() = 0;
};

// The room screen (TrainMainPage), its main view (main_gui) and the popups shown over it.
class day_room_screen {
  public:
    virtual ~day_room_screen() = default;
    [[nodiscard]] virtual bool main_panel_active() const = 0;  // m_gui is active
    [[nodiscard]] virtual bool page_open() const = 0;          // m_OpenGui is set
    [[nodiscard]] virtual bool shown() const = 0;              // isHideOrShow
    virtual void show_main_panel() = 0;                        // activates m_gui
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

// The reward bubbles and the idle collection (RandomReward_gui).
class day_rewards {
  public:
    virtual ~day_rewards() = default;
    virtual void SetMoodMagnification(int mood) = 0;
    // Restores the super-reward bubbles; the day manager runs it as a task of its own.
    virtual engine::Task InitAddSuperReward() = 0;
    // Projects the idle earnings into the player record.
    virtual void CountOfflineFlck() = 0;
    virtual void AddSuperReward() = 0;
    virtual void InitGameRewardDia(int seconds_away) = 0;
    virtual void InitGameRewardGood(int seconds_away) = 0;
    // What the idle collection holds now.
    [[nodiscard]] virtual int GetNowCollectDiaNum() = 0;
    [[nodiscard]] virtual int GetNowCollectFellNum() = 0;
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

struct day_neighbours {
    static inline neighbour_link<day_heroine> heroine{"day.heroine"};
    static inline neighbour_link<day_outfit> outfit{"day.outfit"};
    static inline neighbour_link<day_director> director{"day.director"};
    static inline neighbour_link<day_room_screen> room_screen{"day.room_screen"};
    static inline neighbour_link<day_rewards> rewards{"day.rewards"};
    static inline neighbour_link<day_itinerary> itinerary{"day.itinerary"};
};
