// The room screen's photo mode, the design files of its test-build menu (both in the look editors,
// above the room screen) and how the shop's pages open over its HUD.

#include "app/adapters/adapters.h"
#include "editors/FileFolder.h"
#include "editors/MakeupPage.h"
#include "editors/PhotoManager.h"
#include "editors/ShareManager.h"
#include "editors/save_file.h"
#include "room_ui/AttributePage.h"
#include "room_ui/CalendarManager.h"
#include "room_ui/TaobaoUrl.h"
#include "room_ui/TrainMainPage.h"
#include "shop/BackpackManager.h"
#include "shop/GiftManagerPage.h"
#include "shop/ShopManager.h"

namespace app::adapters {
namespace {

// The getter tests for PhotoManager and each call tests again, so a pointer kept after the photo
// mode has gone does nothing when used.
class room_photo_mode_link final : public room_photo_mode {
  public:
    void OpenPhotoCam(engine::SceneObject* caller) override {
        if (PhotoManager* photo = PhotoManager::_instance.get()) photo->OpenPhotoCam(caller);
    }
    void ClosePhotoCam() override {
        if (PhotoManager* photo = PhotoManager::_instance.get()) photo->ClosePhotoCam();
    }
};

// These calls reach four different singletons, while designs_of_the_room() tests only save_file.
// Each call therefore checks the one it needs, and one menu entry can work while another does
// nothing.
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

}  // namespace

room_photo_mode* photo_mode_of_the_room() {
    static room_photo_mode_link link;
    return PhotoManager::_instance.get() ? &link : nullptr;
}

// save_file alone decides whether the menu gets its designs; the makeup page, folder and share
// panel may still be missing behind a non-null result.
room_designs* designs_of_the_room() {
    static room_designs_link link;
    return save_file::_instance.get() ? &link : nullptr;
}

engine::SceneObject* open_calendar(CalendarManager& calendar, engine::SceneObject* caller) {
    return calendar.OpenCalendarPage(caller);
}

engine::SceneObject* open_attributes(AttributePage& attributes, engine::SceneObject* caller) {
    return attributes.OpenView(caller);
}

// The page object is read after OpenTaobaoPage() has run and is handed back as the opened page.
// The caller is ignored, so the promo page has nothing to return to by way of this door.
engine::SceneObject* open_promo(TaobaoUrl& promo, engine::SceneObject* /*caller*/) {
    promo.OpenTaobaoPage();
    return promo.m_page.get();
}

namespace {
// The dress-up scene is loaded and its makeup page opens the editor on arrival; in a scene that has
// the editor, the settings' own message opens it.
struct face_editor_door final : room_face_editor {
    // Does nothing where a makeup page already exists, or where there is no room screen to start
    // the load from.
    void open_face_editor() override {
        if (MakeupPage::_instance) return;
        TrainMainPage* room = TrainMainPage::_instance.get();
        if (!room) return;
        // Raised before LoadButto() so that the makeup page finds it on arrival, and only after
        // the room check: set without a load to follow, it would stay up and open the editor on
        // some later visit.
        MakeupPage::s_face_shapes_on_arrival = true;
        room->LoadButto();
    }
};
}  // namespace

// Never null; whether a call has any effect is decided inside open_face_editor().
room_face_editor* face_editor_of_the_room() {
    static face_editor_door door;
    return &door;
}

engine::SceneObject* open_shop(ShopManager& shop, engine::SceneObject* caller) {
    return shop.OpenShopGUI(caller);
}

// Hands back the shop's own scene object as the opened page, unlike the other shop doors, which
// pass on what their opening call returns.
engine::SceneObject* open_recharge(ShopManager& shop, engine::SceneObject* caller) {
    shop.openRechargeGUI(caller);
    return &shop.object();
}

engine::SceneObject* open_backpack(BackpackManager& backpack, engine::SceneObject* caller) {
    return backpack.openShopGUI(caller);
}

engine::SceneObject* open_mystery_shop(ShopManager& shop, engine::SceneObject* caller) {
    return shop.openMystrcalGUI(caller);
}

engine::SceneObject* open_gift_room(GiftManagerPage& room, engine::SceneObject* caller) {
    return room.OpenGiftsGUI(caller);
}

}  // namespace app::adapters
