#pragma once
// The pieces of the room that story commands, the dialogue box, the guide's speech box, the chapter
// browser and the dance show call directly but that modules above the director own: the full-screen
// mask, the reward layer, the room camera, the schedule clock, the room screen (whether its view is
// covered, its HUD root and its toggle), the collection popups, the reward receipt, and the shop (its
// tutorial card and purchase dialog, its opening and its video offer). The day, above the director,
// asks the room screen's view through the same port. The game's wiring (app/registration.cpp) plugs
// in, once, a getter of the live piece; without one the call is skipped. Tests plug in stand-ins.

#include <functional>
#include <memory>

#include "core/neighbour_link.h"
#include "core/table_rows.h"
#include "engine/math/math.h"

namespace engine {
class SceneObject;
}
struct s_t_item;

class story_room {
  public:
    virtual ~story_room() = default;
    // The full-screen mask: fades out, or in to black with nothing after.
    virtual void maskOut() = 0;
    virtual void maskIn() = 0;
    // The reward layer: a super-reward bubble at a local position, and redeeming one.
    virtual void AddSuperReward(engine::Vec3 local_position) = 0;
    virtual void OnClickSuperGood() = 0;
    // The schedule clock runs again after a story.
    virtual void StartTimeUpdate() = 0;
    // The room screen's hide-and-show toggle.
    virtual void ShowjumpGui() = 0;
    // The affection reward effect and its "+ n" tip under `parent`.
    virtual void InstantiateReward(engine::SceneObject& parent, int diamonds, int feel) = 0;
    virtual void FeelGetTips(engine::SceneObject& parent, int feel) = 0;
};

// What the tutorial overlay asks of the shop's pieces on its own copies of their templates.
class tutorial_shop {
  public:
    virtual ~tutorial_shop() = default;
    // The item card on `card` shows the item as the tutorial's card: icon, name, price, a buy button
    // that cannot be tapped.
    virtual void InitNewbieGuide(engine::SceneObject& card, int id) = 0;
    // The purchase dialog on `dialog` opens for the row with its buttons not tappable.
    virtual void openDialog(engine::SceneObject& dialog, const std::shared_ptr<s_t_item>& row) = 0;
};

// The room screen as the story pieces and the day see it (TrainMainPage).
class room_view {
  public:
    virtual ~room_view() = default;
    // Its HUD root is active.
    [[nodiscard]] virtual bool main_panel_active() const = 0;
    // The room view is covered: the HUD root is hidden while a page is open over it, or the HUD is
    // folded away. Scripts and tutorial texts wait while it is.
    [[nodiscard]] virtual bool covered() const = 0;
    // Shows or hides the HUD root.
    virtual void show_main_panel(bool shown) = 0;
};

// What the guide's speech box and learning panel ask of the day and the shop.
class prompt_room {
  public:
    virtual ~prompt_room() = default;
    // The day's schedule starts, and the room screen comes back 1 s later.
    virtual void PlayerNideDirector() = 0;
    // Opens the shop with the room screen's HUD root as the caller it hides.
    virtual void OpenShopGUI() = 0;
};

// What the chapter browser asks of the room.
class chapter_room {
  public:
    virtual ~chapter_room() = default;
    // The affection level the room screen's bar last worked out; 0 before it has.
    [[nodiscard]] virtual int GetNowLever() const = 0;
    // Hides the room screen's hide-and-show toggle while a chapter plays.
    virtual void hidejumpGui() = 0;
    // The schedule's clock stops; the objects earlier scripts spawned go 0.9 s later.
    virtual void StopTimeUpdate() = 0;
    // Hides the collection popups, the browser's own among them.
    virtual void CloseAllGui() = 0;
    // Lists rewards already paid on the reward receipt.
    virtual void ShowReceipt(const s_t_id_counts& paid) = 0;
};

// What the dance show asks of the room and the shop.
class dance_room {
  public:
    virtual ~dance_room() = default;
    // The full-screen mask: to black, then `covered` runs once; and back from black.
    virtual void maskIn(std::function<void()> covered) = 0;
    virtual void maskOut() = 0;
    // The room camera's default view.
    virtual void resetCam() = 0;
    // The shop's rewarded-video offer of a free outfit, over `caller`.
    virtual void Primaryclothing(engine::SceneObject* caller) = 0;
};

namespace director_neighbours {
inline neighbour_link<story_room> room{"director.room"};
inline neighbour_link<tutorial_shop> shop{"director.shop"};
inline neighbour_link<prompt_room> prompt{"director.prompt"};
inline neighbour_link<room_view> room_screen{"director.room_screen"};
inline neighbour_link<chapter_room> chapters{"director.chapters"};
inline neighbour_link<dance_room> dance{"director.dance"};
}  // namespace director_neighbours
