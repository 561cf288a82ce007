// The room's decorations: owned ones stand at start, an activity's object hides while she uses her own
// copy and comes back with the next activity, and a story shows one by name.

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/test_hub.h"
#include "room_ui/SceneObjectManager.h"
#include "room_ui/room_scene_test.h"
#include "room_ui/room_ui_components.h"

namespace {

constexpr const char* kMat = "300001";  // the yoga mat, the table's room object

class RoomObjects : public test_hub::HubTest {
  protected:
    RoomObjects() { room_ui::register_room_ui_components(); }

    // The manager over a second mat of the same name, an object no item names and the mat itself.
    SceneObjectManager& make_room(bool owned) {
        game_player::_instance().set_item_num(300001, owned ? 1 : 0);
        root = &make_object("room_objects");
        mat = &make_object(kMat, root);
        second_mat = &make_object(kMat, root);
        unnamed = &make_object("lamp", root);
        SceneObjectManager& manager = root->add_component<SceneObjectManager>();
        step();
        return manager;
    }
    void post(const std::string& key, const std::string& text) {
        auto m = std::make_shared<s_message>(key);
        m->m_string = {text};
        cmessage_center::post(std::move(m));
        step();
    }

    engine::SceneObject* root = nullptr;
    engine::SceneObject* mat = nullptr;
    engine::SceneObject* second_mat = nullptr;
    engine::SceneObject* unnamed = nullptr;
};

TEST_F(RoomObjects, AtStartOnlyTheFirstObjectOfAnOwnedItemStands) {
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned" : "not owned");
        make_room(owned);
        EXPECT_EQ(mat->active_self(), owned);
        EXPECT_FALSE(second_mat->active_self()) << "a later object of the same name stays as it was";
        EXPECT_FALSE(unnamed->active_self()) << "no item names it";
        engine::destroy(root);
        step();
    }
}

TEST_F(RoomObjects, AnActivitysObjectHidesAndTheNextActivityBringsItBack) {
    make_room(true);
    post("Hide_Scene_Object", kMat);
    EXPECT_FALSE(mat->active_self()) << "she uses her own copy";
    post("Hide_Scene_Object", "0");  // the next activity needs no room object
    EXPECT_TRUE(mat->active_self());
    post("Hide_Scene_Object", "lamp");
    EXPECT_TRUE(mat->active_self()) << "hiding another object shows the owned ones";
    EXPECT_FALSE(unnamed->active_self());
}

TEST_F(RoomObjects, AStoryShowsAnObjectByNameOwnedOrNotUntilAHideNamesIt) {
    SceneObjectManager& manager = make_room(false);
    post("Update_Scene_Object", kMat);
    EXPECT_TRUE(mat->active_self());
    manager.ShowObject();
    EXPECT_TRUE(mat->active_self()) << "showing the owned ones hides nothing";
    post("Hide_Scene_Object", kMat);
    EXPECT_FALSE(mat->active_self());
    post("Update_Scene_Object", "nothing by that name");
    post("Hide_Scene_Object", "");
    EXPECT_FALSE(mat->active_self());
}

TEST_F(RoomObjects, ADisabledManagerHearsNothing) {
    SceneObjectManager& manager = make_room(true);
    manager.object().set_active(false);
    post("Hide_Scene_Object", kMat);
    manager.object().set_active(true);
    step();
    EXPECT_TRUE(mat->active_self());
    post("Hide_Scene_Object", kMat);
    EXPECT_FALSE(mat->active_self()) << "enabled again, it listens again";
}

}  // namespace

namespace room_ui::testing {
namespace {

using RoomDecorations = RoomSceneTest;

// Each room object the shop sells has its place and its model in the room, named by its item id.
TEST_F(RoomDecorations, EveryRoomObjectOfTheShopHasItsModelInTheRoom) {
    const std::vector<int>* ids = game_data::_instance().get_itemList(SceneObjectManager::kRoomObjectType);
    ASSERT_NE(ids, nullptr);
    ASSERT_FALSE(ids->empty());
    for (const int id : *ids) {
        SCOPED_TRACE(id);
        engine::SceneObject* object = find_any("room_objects/" + std::to_string(id));
        ASSERT_NE(object, nullptr) << "no object under room_objects";
        EXPECT_FALSE(object->children().empty()) << "no model: the template of its `res` is missing";
    }
}

}  // namespace
}  // namespace room_ui::testing
