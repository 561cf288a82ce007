// The room as the game reads it: the places the story scripts put her at are on the furniture they
// are meant for (the file is glTF, which the game mirrors into its own space).

#include "tools/content/room.h"

#include <gtest/gtest.h>

#include "engine/files/temp_folder.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"
#include "tools/content/glb_writer.h"

namespace content {
namespace {

class ContentRoomPlaces : public engine::testing::EngineTest {};

struct Box {
    engine::Vec3 lo{1e9f}, hi{-1e9f};
};

Box world_box(const engine::SceneObject& object) {
    Box box;
    const auto* filter = object.get_component<engine::MeshFilter>();
    if (!filter || !filter->shared_mesh()) return box;
    for (const engine::Vec3& v : filter->shared_mesh()->vertices()) {
        const engine::Vec3 p = object.transform().transform_point(v);
        box.lo = glm::min(box.lo, p);
        box.hi = glm::max(box.hi, p);
    }
    return box;
}

TEST_F(ContentRoomPlaces, EachPlaceOfTheScriptsIsOnItsFurniture) {
    const engine::TempFolder folder;
    const auto room = engine::Prefab::asset_loader().load(write_glb(room_model()),
                                                          {"roomyj", folder.path() / "roomyj.glb"});
    ASSERT_TRUE(room);
    struct Case {
        const char* object;
        engine::Vec3 place;  // as the scripts write it
    };
    const Case cases[] = {
        {"bed/mattress", {-1.65f, 0, -1.6f}},  // she lies along the bed
        {"chair", {1.75f, 0, -1.5f}},          // breakfast and study at the desk
        {"desk", {1.75f, 0, -2.2f}},           // what she faces from the chair
        {"bath", {-1.78f, 0, 1.25f}},          // in the tub
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        const engine::SceneObject* object = room->root().find(c.object);
        ASSERT_NE(object, nullptr);
        const Box box = world_box(*object);
        EXPECT_LT(box.lo.x, c.place.x);
        EXPECT_GT(box.hi.x, c.place.x);
        EXPECT_LT(box.lo.z, c.place.z);
        EXPECT_GT(box.hi.z, c.place.z);
    }
}

}  // namespace
}  // namespace content
