// Skinned meshes in the window: the shader bends a two-bone strip where the CPU says it goes, and
// blend shapes reach the screen.

#include <gtest/gtest.h>

#include "engine/backends/sdl/window_test_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

using testing::near;

const Color kBackground{0.1f, 0.1f, 0.15f, 1};

class SkinnedWindowTest : public testing::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!m_window) return;
        SceneObject& eye = make_object("eye");
        eye.transform().set_position({0, 1, -4});
        auto& camera = eye.add_component<Camera>();
        m_camera = &camera;
        camera.clear_flags = int(CameraClear::solid_color);
        camera.background_color = kBackground;
        render_settings().ambient_light = Color{0.6f, 0.6f, 0.6f, 1};
    }

    // A flat strip 0.4 wide from y = 0 to y = 2 facing the camera, in rings of two vertices every
    // 0.25: the lower half on the upper arm, the upper half on the forearm, the elbow ring shared.
    SkinnedMeshRenderer& make_strip() {
        SceneObject& root = make_object("strip");
        SceneObject& upper = root.create_child("upper");
        SceneObject& lower = upper.create_child("lower");
        lower.transform().set_local_position({0, 1, 0});
        std::vector<Vec3> vertices;
        std::vector<BoneWeight> weights;
        std::vector<std::uint32_t> triangles;
        for (int ring = 0; ring <= 8; ++ring) {
            const float y = float(ring) * 0.25f;
            BoneWeight w;
            if (ring == 4) {
                w.bone = {0, 1, 0, 0};
                w.weight = {0.5f, 0.5f, 0, 0};
            } else {
                w.bone = {std::uint16_t(ring < 4 ? 0 : 1), 0, 0, 0};
                w.weight = {1, 0, 0, 0};
            }
            for (float x : {-0.2f, 0.2f}) {
                vertices.push_back({x, y, 0});
                weights.push_back(w);
            }
            if (ring > 0) {
                const auto a = std::uint32_t(ring * 2 - 2);
                // Clockwise seen from the camera at -z: the front.
                triangles.insert(triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
            }
        }
        auto mesh = std::make_shared<Mesh>("strip");
        EXPECT_TRUE(mesh->set(vertices, triangles));
        EXPECT_TRUE(mesh->set_bind_poses({Mat4(1.0f), glm::inverse(lower.transform().local_to_world())}));
        EXPECT_TRUE(mesh->set_bone_weights(weights));
        std::vector<Vec3> widen(vertices.size(), Vec3(0));
        for (std::size_t i = 0; i < vertices.size(); ++i) widen[i].x = vertices[i].x;  // doubles the width
        EXPECT_TRUE(mesh->add_blend_shape("widen", widen));
        auto& r = root.add_component<SkinnedMeshRenderer>();
        r.set_shared_mesh(mesh);
        r.bones = {Ref<Transform>(&upper.transform()), Ref<Transform>(&lower.transform())};
        auto material = std::make_shared<Material>("strip");
        material->set_color(Color{0.9f, 0.4f, 0.3f, 1});
        r.set_shared_material(material);
        return r;
    }

    Rgba8 pixel_at(const Image& shot, Vec3 world) {
        const Vec3 s = m_camera->world_to_screen_point(world);
        return shot.get_pixel(int(s.x), shot.height() - 1 - int(s.y));
    }

    Camera* m_camera = nullptr;
};

TEST_F(SkinnedWindowTest, TheShaderBendsTheStripWhereTheCpuSaysItGoes) {
    SkinnedMeshRenderer& strip = make_strip();
    find("strip/upper/lower")
        ->transform()
        .set_local_rotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1)));
    frames(2);
    const Image shot = capture_screen();
    const Rgba8 background = to_rgba8(kBackground);

    Mesh baked;
    strip.bake_mesh(baked);
    // The forearm now runs from the elbow toward -x: the middle of its bent span is drawn, the place
    // it held unbent is background, and so is the middle of where the shader would put it unskinned.
    const Vec3 forearm_middle = (baked.vertices()[12] + baked.vertices()[13]) * 0.5f;
    EXPECT_NEAR(forearm_middle.x, -0.5f, 1e-4f);
    EXPECT_FALSE(near(pixel_at(shot, forearm_middle), background, 8));
    EXPECT_TRUE(near(pixel_at(shot, {0, 1.5f, 0}), background, 8));
    EXPECT_FALSE(near(pixel_at(shot, {0, 0.5f, 0}), background, 8));  // the upper arm stays

    // Widened by its blend shape, the strip covers points it did not reach before.
    const Vec3 beside{0.3f, 0.5f, 0};
    EXPECT_TRUE(near(pixel_at(shot, beside), background, 8));
    strip.set_blend_shape_weight(0, 100);
    frames(1);
    EXPECT_FALSE(near(pixel_at(capture_screen(), beside), background, 8));
}

}  // namespace
}  // namespace engine
