#include "app/registration.h"

#include "app/demo_components.h"
#include "core/core_components.h"
#include "core/core_neighbours.h"
#include "core/sys.h"
#include "director/AppearPage.h"
#include "director/director.h"
#include "director/director_components.h"
#include "director/director_neighbours.h"
#include "editors/FileFolder.h"
#include "editors/FileManager.h"
#include "editors/MakeupPage.h"
#include "editors/PhotoManager.h"
#include "editors/ShareManager.h"
#include "editors/editors_components.h"
#include "editors/editors_neighbours.h"
#include "editors/save_file.h"
#include "engine/anim/anim_components.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_commands.h"
#include "engine/ui/ui_components.h"
#include "extras/SkyboxManager.h"
#include "extras/extras_components.h"
#include "extras/extras_neighbours.h"
#include "heroine/DressUpBehavior.h"
#include "heroine/heroine_components.h"
#include "heroine/heroine_neighbours.h"
#include "heroine/unit.h"
#include "life/ManagerCtrl.h"
#include "life/RandomRewardManager.h"
#include "life/RandomReward_gui.h"
#include "life/day_neighbours.h"
#include "life/life_components.h"
#include "room_ui/CamRootControl.h"
#include "room_ui/HoldingPageManager.h"
#include "room_ui/MaskManager.h"
#include "room_ui/ReceiveAwardPage.h"
#include "room_ui/TrainMainPage.h"
#include "room_ui/object_pool.h"
#include "room_ui/room_neighbours.h"
#include "room_ui/room_screen_link.h"
#include "room_ui/room_ui_components.h"
#include "services/services_components.h"
#include "shop/BackpackManager.h"
#include "shop/ShopManager.h"
#include "shop/buy_dialog_box.h"
#include "shop/pack_res.h"
#include "shop/shop_components.h"
#include "springs/spring_bone_components.h"

namespace app {

namespace {

// The pieces above core that the hub reaches, each while it is in the scene.
void plug_modules_into_core() {
    core_neighbours::design_lists.plug([]() -> core_design_lists* { return FileManager::_instance.get(); });
    core_neighbours::object_pool.plug([]() -> core_object_pool* { return object_pool::_instance.get(); });
    core_neighbours::heroine_looks.plug([]() -> core_heroine_looks* { return unit::heroine(); });
    core_neighbours::backdrops.plug([]() -> core_backdrops* { return SkyboxManager::_instance.get(); });
    core_neighbours::dance.plug([]() -> core_dance* { return AppearPage::_instance.get(); });
}

// Units reach the story director, which sits above them.
void plug_director_into_the_heroine() {
    heroine_neighbours::director.plug([]() -> unit_director* { return director::_instance.get(); });
}

// The mini-game refreshes the room screen's counters when it closes.
void plug_room_into_the_extras() {
    extras_neighbours::room_screen.plug(
        []() -> extras_room_screen* { return TrainMainPage::_instance.get(); });
}

// The room pieces story commands call; each call is skipped while its piece is not in the room.
class story_room_link final : public story_room {
  public:
    void maskOut() override {
        if (MaskManager* mask = MaskManager::_instance.get()) mask->maskOut();
    }
    void maskIn() override {
        if (MaskManager* mask = MaskManager::_instance.get()) mask->maskIn();
    }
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
    void InitNewbieGuide(engine::SceneObject& card, int id) override {
        if (auto* filled = card.get_component<pack_res>()) filled->InitNewbieGuide(id);
    }
    void openDialog(engine::SceneObject& dialog, const std::shared_ptr<s_t_item>& row) override {
        if (auto* box = dialog.get_component<buy_dialog_box>()) box->openDialog(row, nullptr, false);
    }
};

// The guide's speech box and learning panel reach the room screen, the day and the shop through this.
class prompt_room_link final : public prompt_room {
  public:
    bool main_panel_active() const override {
        const day_room_screen* screen = room_screen_of_the_room();
        return screen && screen->main_panel_active();
    }
    bool page_open() const override {
        const day_room_screen* screen = room_screen_of_the_room();
        return screen && screen->page_open();
    }
    bool shown() const override {
        const day_room_screen* screen = room_screen_of_the_room();
        return !screen || screen->shown();
    }
    void show_main_panel(bool shown) override {
        TrainMainPage* room = TrainMainPage::_instance.get();
        if (room && room->m_gui) room->m_gui->set_active(shown);
    }
    void PlayerNideDirector() override {
        if (ManagerCtrl* day = ManagerCtrl::_instance.get()) day->PlayerNideDirector();
    }
    void OpenShopGUI() override {
        TrainMainPage* room = TrainMainPage::_instance.get();
        (void)room_pages::open(room_page::shop, room ? room->m_gui.get() : nullptr);
    }
};

// The chapter browser reaches the room screen, the day's clock, the collection popups and the receipt;
// it is there while the room's collections are.
class chapter_room_link final : public chapter_room {
  public:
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
    void CloseAllGui() override { HoldingPageManager::_instance->CloseAllGui(); }
    void ShowReceipt(const s_t_id_counts& paid) override {
        if (ReceiveAwardPage* receipt = ReceiveAwardPage::_instance.get()) receipt->ShowReceipt(paid);
    }
};

// The dance show reaches the fade, the room camera and the shop's video offer; it is there with the fade.
class dance_room_link final : public dance_room {
  public:
    void maskIn(std::function<void()> covered) override {
        MaskManager::_instance->maskIn(std::move(covered));
    }
    void maskOut() override { MaskManager::_instance->maskOut(); }
    void resetCam() override {
        if (CamRootControl* camera = CamRootControl::_instance.get()) camera->resetCam();
    }
    void Primaryclothing(engine::SceneObject* caller) override {
        if (ShopManager* shop = ShopManager::_instance.get()) shop->Primaryclothing(caller);
    }
};

dance_room* dance_of_the_room() {
    static dance_room_link link;
    return MaskManager::_instance ? &link : nullptr;
}

chapter_room* chapters_of_the_room() {
    static chapter_room_link link;
    return HoldingPageManager::_instance ? &link : nullptr;
}

void plug_room_into_the_director() {
    director_neighbours::room.plug([]() -> story_room* {
        static story_room_link link;
        return &link;
    });
    director_neighbours::shop.plug([]() -> tutorial_shop* {
        static tutorial_shop_link link;
        return &link;
    });
    director_neighbours::prompt.plug([]() -> prompt_room* {
        static prompt_room_link link;
        return &link;
    });
    director_neighbours::chapters.plug(&chapters_of_the_room);
    director_neighbours::dance.plug(&dance_of_the_room);
}

// The day reaches the heroine through the narrow interface it asks of her.
class day_heroine_link final : public day_heroine {
  public:
    void InitUnit() override {
        if (unit* girl = unit::heroine()) girl->InitUnit();
    }
    void change_part(const std::string& name, int level) override {
        if (unit* girl = unit::heroine()) girl->change_part(name, level);
    }
};

day_heroine* heroine_of_the_room() {
    static day_heroine_link link;
    return unit::heroine() ? &link : nullptr;
}

class day_outfit_link final : public day_outfit {
  public:
    void Change(int schedule_type) override { DressUpBehavior::_instance->Change(schedule_type); }
    void ChangeDress(int slot) override { DressUpBehavior::_instance->ChangeDress(slot); }
    void ChangeDress() override { DressUpBehavior::_instance->ChangeDress(); }
};

day_outfit* outfit_choice_of_the_room() {
    static day_outfit_link link;
    return DressUpBehavior::_instance ? &link : nullptr;
}

// The day plays its hand-over story and removes what an activity's script made when it ends.
class day_director_link final : public day_director {
  public:
    void play_director(const std::string& reference) override {
        (void)director::_instance->play_director(reference);
    }
    void remove_TempObject() override { director::_instance->remove_TempObject(); }
};

day_director* director_of_the_room() {
    static day_director_link link;
    return director::_instance ? &link : nullptr;
}

// Where the day reaches pieces of the room it does not own; the ones not plugged in are not built yet.
void plug_neighbours_into_the_day() {
    day_neighbours::director.plug(&director_of_the_room);
    day_neighbours::heroine.plug(&heroine_of_the_room);
    day_neighbours::outfit.plug(&outfit_choice_of_the_room);
    day_neighbours::room_screen.plug(&room_screen_of_the_room);
}

// The room screen reaches the photo mode and the makeup page's design files through these.
class room_photo_mode_link final : public room_photo_mode {
  public:
    void OpenPhotoCam(engine::SceneObject* caller) override {
        if (PhotoManager* photo = PhotoManager::_instance.get()) photo->OpenPhotoCam(caller);
    }
    void ClosePhotoCam() override {
        if (PhotoManager* photo = PhotoManager::_instance.get()) photo->ClosePhotoCam();
    }
};

class room_designs_link final : public room_designs {
  public:
    void initMakeup() override {
        if (MakeupPage* page = MakeupPage::_instance.get()) page->initMakeup();
    }
    void openMakeupDialog(engine::SceneObject* caller) override {
        if (save_file* dialog = save_file::_instance.get()) dialog->openMakeupDialog(caller);
    }
    void openFileFolder(int type, engine::SceneObject* caller) override {
        if (FileFolder* folder = FileFolder::_instance.get()) folder->openFileFolder(type, caller);
    }
    void openImportPanel(int type, engine::SceneObject* caller) override {
        if (ShareManager* share = ShareManager::_instance.get()) share->openImportPanel(type, caller);
    }
    void openSharePanel(int type, engine::SceneObject* caller) override {
        if (ShareManager* share = ShareManager::_instance.get()) share->openSharePanel(type, caller);
    }
};

// The look editors reach the shop's wardrobe, makeup strip and ad offer through this.
class editors_shop_link final : public editors_shop {
  public:
    static ShopManager* shop() { return ShopManager::_instance.get(); }
    void openDressGUI(engine::SceneObject* caller) override { shop()->openDressGUI(caller); }
    void openMakeupGUI(engine::SceneObject* caller) override { shop()->openMakeupGUI(caller); }
    void Primaryclothing(engine::SceneObject* caller) override { shop()->Primaryclothing(caller); }
    void open_pose_shop() override { engine::log("photo mode: the pose-item shop is not in this room"); }
};

void plug_editors_into_the_room() {
    editors_neighbours::shop.plug([]() -> editors_shop* {
        static editors_shop_link link;
        return ShopManager::_instance.get() ? &link : nullptr;
    });
    room_neighbours::photo_mode.plug([]() -> room_photo_mode* {
        static room_photo_mode_link link;
        return PhotoManager::_instance.get() ? &link : nullptr;
    });
    room_neighbours::designs.plug([]() -> room_designs* {
        static room_designs_link link;
        return save_file::_instance.get() ? &link : nullptr;
    });
}

// The reward layer as the day reaches it.
class rewards_link final : public day_rewards {
  public:
    static RandomReward_gui* layer() { return RandomReward_gui::_instance.get(); }
    void SetMoodMagnification(int mood) override { layer()->SetMoodMagnification(mood); }
    engine::Task InitAddSuperReward() override { return layer()->InitAddSuperReward(); }
    void CountOfflineFlck() override { layer()->CountOfflineFlck(); }
    void AddSuperReward() override { layer()->AddSuperReward(); }
    void InitGameRewardDia(int seconds) override { layer()->InitGameRewardDia(seconds); }
    void InitGameRewardGood(int seconds) override { layer()->InitGameRewardGood(seconds); }
    int GetNowCollectDiaNum() override { return layer()->GetNowCollectDiaNum(); }
    int GetNowCollectFellNum() override { return layer()->GetNowCollectFellNum(); }
};

void plug_rewards_into_the_day() {
    day_neighbours::rewards.plug([]() -> day_rewards* {
        static rewards_link link;
        return RandomReward_gui::_instance ? &link : nullptr;
    });
}

// The room screen's buttons open the shop's pages while the room has them; until then they say so.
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

engine::SceneObject* open_shop(ShopManager& shop, engine::SceneObject* caller) {
    return shop.OpenShopGUI(caller);
}

engine::SceneObject* open_recharge(ShopManager& shop, engine::SceneObject* caller) {
    shop.openRechargeGUI(caller);
    return &shop.object();
}

engine::SceneObject* open_backpack(BackpackManager& backpack, engine::SceneObject* caller) {
    return backpack.openShopGUI(caller);
}

void plug_shop_into_the_room() {
    room_pages::port(room_page::shop).plug(&page_door<ShopManager, &open_shop>);
    room_pages::port(room_page::recharge).plug(&page_door<ShopManager, &open_recharge>);
    room_pages::port(room_page::backpack).plug(&page_door<BackpackManager, &open_backpack>);
}

}  // namespace

// One call per module that has component types; a module adds its line with its first type.
void register_game() {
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
    plug_modules_into_core();
    plug_director_into_the_heroine();
    plug_room_into_the_director();
    plug_room_into_the_extras();
    plug_neighbours_into_the_day();
    plug_editors_into_the_room();
    plug_shop_into_the_room();
    plug_rewards_into_the_day();
}

}  // namespace app
