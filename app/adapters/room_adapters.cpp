// The room screen's photo mode, the design files of its test-build menu (both in the look editors,
// above the room screen) and how the shop's pages open over its HUD.

#include "app/adapters/adapters.h"
#include "editors/FileFolder.h"
#include "editors/MakeupPage.h"
#include "editors/PhotoManager.h"
#include "editors/ShareManager.h"
#include "editors/save_file.h"
#include "shop/BackpackManager.h"
#include "shop/ShopManager.h"

namespace app::adapters {
namespace {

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

}  // namespace

room_photo_mode* photo_mode_of_the_room() {
    static room_photo_mode_link link;
    return PhotoManager::_instance.get() ? &link : nullptr;
}

room_designs* designs_of_the_room() {
    static room_designs_link link;
    return save_file::_instance.get() ? &link : nullptr;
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

}  // namespace app::adapters
