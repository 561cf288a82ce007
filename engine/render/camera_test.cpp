// Cameras: projection, screen and world conversions, rays and the order they draw in.

#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

class CameraTest : public testing::EngineTest {
  protected:
    // A fixed screen size makes the expected pixels below exact: its centre is (640, 360).
    CameraTest() { device().set_screen(1280, 720, 160); }
    Camera& camera(std::string name, Vec3 position, Vec3 euler = {}) {
        SceneObject& o = make_object(std::move(name));
        o.transform().set_position(position);
        o.transform().set_euler_angles(euler);
        return o.add_component<Camera>();
    }
};

void expect_near(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, PointsAheadLandOnTheScreenAndComeBack) {
    Camera& c = camera("cam", {0, 1, -10});
    // The camera stands at z = -10 looking along +z, so the origin's plane is 10 units ahead.
    expect_near(c.world_to_screen_point({0, 1, 0}), {640, 360, 10});
    // Up is up and right is right on the screen (y from the bottom, as input gives it).
    EXPECT_GT(c.world_to_screen_point({0, 2, 0}).y, 360.0f);
    EXPECT_GT(c.world_to_screen_point({1, 1, 0}).x, 640.0f);
    // The vertical field of view reaches the screen's top edge.
    const float top = std::tan(30.0f * deg2rad) * 10.0f;
    // Half of the default 60 degrees is 30, and tan(30) * 10 is about 5.77 units above the axis.
    EXPECT_NEAR(c.world_to_screen_point({0, 1 + top, 0}).y, 720.0f, 0.05f);

    // The points lie beyond the near plane on both sides of the axis; the last is just one unit
    // ahead.
    for (Vec3 p : {Vec3(3, -2, 5), Vec3(-4, 6, 30), Vec3(0.5f, 1, -9)}) {
        expect_near(c.screen_to_world_point(c.world_to_screen_point(p)), p, 2e-3f);
    }
    const Ray ray = c.screen_point_to_ray({640, 360});
    expect_near(ray.direction, {0, 0, 1});

    Camera& turned = camera("turned", {0, 0, 0}, {0, 90, 0});  // looking along +x
    // After the quarter turn, +x is forward, so x = 5 comes back as depth 5.
    expect_near(turned.world_to_screen_point({5, 0, 0}), {640, 360, 5});
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewsHeightAndViewportsShareTheScreen) {
    Camera& c = camera("ortho", {0, 0, -5});
    c.orthographic = true;
    c.orthographic_size = 2;
    // With a half height of 2, y = 2 is the top edge.
    EXPECT_NEAR(c.world_to_screen_point({0, 2, 0}).y, 720.0f, 1e-3f);
    EXPECT_NEAR(c.world_to_screen_point({0, 2, 50}).y, 720.0f, 1e-3f);  // no perspective
    c.rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(c.pixel_rect(), (ScreenRect{640, 0, 640, 720}));
    // The viewport covers pixels 640 to 1280, so a point on the axis lands in its middle, 640 +
    // 320 = 960.
    EXPECT_NEAR(c.world_to_screen_point({0, 0, 0}).x, 960.0f, 1e-3f);
}

TEST_F(CameraTest, CamerasDrawByDepthAndMainIsTheTaggedOne) {
    camera("b", {}).depth = 2;
    Camera& a = camera("a", {});
    a.depth = -1;
    Camera& off = camera("off", {});
    off.set_enabled(false);
    // Enabled cameras alone are not enough; without the tag there is no main camera.
    EXPECT_EQ(Camera::main(), nullptr);
    // The tag is read at each lookup, so setting it after the camera was enabled still counts.
    find("b")->set_tag("MainCamera");
    std::vector<std::string> names;
    for (Camera* c : Camera::all_cameras()) names.push_back(c->object().name());
    // "b" was made first but has the higher depth, and the disabled camera is absent.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(&Camera::main()->object(), find("b"));
}

}  // namespace
}  // namespace engine
