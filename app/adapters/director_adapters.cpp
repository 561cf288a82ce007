// What story commands, the tutorial overlay, the guide's speech box, the chapter browser and the dance
// show ask of the room: each call is skipped while its piece is not in the room.

#include "app/adapters/adapters.h"
#include "director/director_neighbours.h"
#include "engine/scene/scene_object.h"
#include "life/ManagerCtrl.h"
#include "life/RandomRewardManager.h"
#include "life/RandomReward_gui.h"
#include "room_ui/CamRootControl.h"
#include "room_ui/HoldingPageManager.h"
#include "room_ui/MaskManager.h"
#include "room_ui/ReceiveAwardPage.h"
#include "room_ui/TrainMainPage.h"
#include "shop/ShopManager.h"
#include "shop/buy_dialog_box.h"
#include "shop/pack_res.h"

namespace app::adapters {
namespace {

// Holds no pointers of its own: each call looks its singleton up afresh, so one link serves the
// whole run. A piece that leaves the room between two calls turns the later call into a no-op, and
// a piece that comes back is found again.
class story_room_link final : public story_room {
  public:
    void maskOut() override {
        if (MaskManager* mask = MaskManager::_instance.get()) mask->maskOut();
    }
    void maskIn() override {
        if (MaskManager* mask = MaskManager::_instance.get()) mask->maskIn();
    }
    // The position arrives as one vector and is passed on as three separate coordinates, which is
    // how the reward layer takes it.
    void AddSuperReward(engine::Vec3 at) override {
        if (RandomReward_gui* layer = RandomReward_gui::_instance.get())
            layer->AddSuperReward(at.x, at.y, at.z);
    }
    void OnClickSuperGood() override {
        if (RandomReward_gui* layer = RandomReward_gui::_instance.get()) layer->OnClickSuperGood();
    }
    void StartTimeUpdate() override {
        if (ManagerCtrl* day = ManagerCtrl::_instance.get()) day->StartTimeUpdate();
    }
    void ShowjumpGui() override {
        if (TrainMainPage* room = TrainMainPage::_instance.get()) room->ShowjumpGui();
    }
    // The parent is a reference, so the caller must have a live object to hang the effect on; only
    // the effects manager may be missing.
    void InstantiateReward(engine::SceneObject& parent, int diamonds, int feel) override {
        if (RandomRewardManager* effects = RandomRewardManager::_instance.get())
            effects->InstantiateReward(parent, diamonds, feel);
    }
    void FeelGetTips(engine::SceneObject& parent, int feel) override {
        if (RandomRewardManager* effects = RandomRewardManager::_instance.get())
            effects->FeelGetTips(parent, feel);
    }
};

// The tutorial overlay fills its own copies of the shop's card and purchase dialog templates.
class tutorial_shop_link final : public tutorial_shop {
  public:
    // Works on the card it is handed and not on the shop singleton, so it needs no shop in the
    // room. An object without a pack_res component is left as it was.
    void InitNewbieGuide(engine::SceneObject& card, int id) override {
        if (auto* filled = card.get_component<pack_res>()) filled->InitNewbieGuide(id);
    }
    void openDialog(engine::SceneObject& dialog, const std::shared_ptr<s_t_item>& row) override {
        if (auto* box = dialog.get_component<buy_dialog_box>()) box->openDialog(row, nullptr, false);
    }
};

// The two calls treat a missing piece differently: the director prompt is dropped, while the shop
// request still goes out.
class prompt_room_link final : public prompt_room {
  public:
    void PlayerNideDirector() override {
        if (ManagerCtrl* day = ManagerCtrl::_instance.get()) day->PlayerNideDirector();
    }
    void OpenShopGUI() override {
        // The room screen's GUI serves as the caller when there is one, otherwise null is passed.
        // The page that room_pages::open returns is dropped, so the prompt never learns whether
        // the shop opened.
        TrainMainPage* room = TrainMainPage::_instance.get();
        (void)room_pages::open(room_page::shop, room ? room->m_gui.get() : nullptr);
    }
};

// The chapter browser is there while the room's collections are.
class chapter_room_link final : public chapter_room {
  public:
    // Without the room screen the answer is 0, which a caller cannot tell from a real level of 0.
    int GetNowLever() const override {
        const TrainMainPage* room = TrainMainPage::_instance.get();
        return room ? room->GetNowLever() : 0;
    }
    void hidejumpGui() override {
        if (TrainMainPage* room = TrainMainPage::_instance.get()) room->hidejumpGui();
    }
    void StopTimeUpdate() override {
        if (ManagerCtrl* day = ManagerCtrl::_instance.get()) day->StopTimeUpdate();
    }
    // Unchecked because chapters_of_the_room() gives this link only while HoldingPageManager is
    // there. Ask the getter again before use rather than keeping its pointer across a scene
    // change.
    void CloseAllGui() override { HoldingPageManager::_instance->CloseAllGui(); }
    void ShowReceipt(const s_t_id_counts& paid) override {
        if (ReceiveAwardPage* receipt = ReceiveAwardPage::_instance.get()) receipt->ShowReceipt(paid);
    }
};

// The dance show reaches the fade, the room camera and the shop's video offer.
class dance_room_link final : public dance_room {
  public:
    // Both mask calls rely on dance_of_the_room() having found MaskManager. Here a skipped call
    // would also lose the callback, which is moved on to the mask.
    void maskIn(std::function<void()> covered) override {
        MaskManager::_instance->maskIn(std::move(covered));
    }
    void maskOut() override { MaskManager::_instance->maskOut(); }
    // The getter vouches for the mask alone, so the camera here and the shop below are looked up
    // and checked on their own.
    void resetCam() override {
        if (CamRootControl* camera = CamRootControl::_instance.get()) camera->resetCam();
    }
    void Primaryclothing(engine::SceneObject* caller) override {
        if (ShopManager* shop = ShopManager::_instance.get()) shop->Primaryclothing(caller);
    }
};

}  // namespace

// Never null, even in an empty room, so a caller needs no check; the link's methods do the
// checking.
story_room* story_room_of_the_room() {
    static story_room_link link;
    return &link;
}

tutorial_shop* tutorial_shop_of_the_room() {
    static tutorial_shop_link link;
    return &link;
}

prompt_room* prompt_of_the_room() {
    static prompt_room_link link;
    return &link;
}

// There with the fade.
dance_room* dance_of_the_room() {
    static dance_room_link link;
    return MaskManager::_instance ? &link : nullptr;
}

chapter_room* chapters_of_the_room() {
    static chapter_room_link link;
    return HoldingPageManager::_instance ? &link : nullptr;
}

}  // namespace app::adapters
