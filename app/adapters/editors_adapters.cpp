// The shop as the look editors reach it: its wardrobe, makeup strip and ad offer.

#include "app/adapters/adapters.h"
#include "editors/editors_neighbours.h"
#include "shop/ShopManager.h"

namespace app::adapters {
namespace {

class editors_shop_link final : public editors_shop {
  public:
    static ShopManager* shop() { return ShopManager::_instance.get(); }
    void openDressGUI(engine::SceneObject* caller) override { shop()->openDressGUI(caller); }
    void openMakeupGUI(engine::SceneObject* caller) override { shop()->openMakeupGUI(caller); }
    void Primaryclothing(engine::SceneObject* caller) override { shop()->Primaryclothing(caller); }
    void open_pose_shop(engine::SceneObject* caller) override { shop()->openPoseGUI(caller); }
};

}  // namespace

editors_shop* shop_for_the_editors() {
    static editors_shop_link link;
    return ShopManager::_instance.get() ? &link : nullptr;
}

}  // namespace app::adapters
