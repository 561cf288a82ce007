// Reflection probes: six faces drawn through the backend on request, none headless.

#include "engine/render/reflection_probe.h"

#include <gtest/gtest.h>

#include "engine/files/texture.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_draw.h"
#include "engine/render/ui_draw.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

// Paints each picture it is asked for by where its camera looks: red for +x, green for +y, blue for
// +z, dark for the negative axes.
struct FacingBackend final : RenderBackend {
    int target_draws = 0;
    void draw(const SceneFrame&, const UIFrame&) override {}
    Image read_frame() override { return Image(2, 2, Rgba8{0, 0, 0, 255}); }
    void draw_targets(const SceneFrame& s) override {
        for (const CameraView& v : s.views) {
            if (!v.target) continue;
            ++target_draws;
            const Vec3 f = glm::transpose(glm::mat3(v.view))[2];  // the view's forward in world space
            const auto channel = [](float c) { return std::uint8_t(c > 0.5f ? 255 : c < -0.5f ? 60 : 0); };
            v.target->set_drawn(Image(v.target->width(), v.target->height(),
                                      Rgba8{channel(f.x), channel(f.y), channel(f.z), 255}));
        }
    }
};

class ReflectionProbeTest : public testing::EngineTest {};

TEST_F(ReflectionProbeTest, DrawsItsSixFacesAlongTheWorldAxesWhenAsked) {
    auto backend = std::make_shared<FacingBackend>();
    install_render_backend(backend);
    SceneObject& o = make_object("probe");
    o.transform().set_euler_angles({0, 45, 0});  // the faces keep to the world's axes
    auto& probe = o.add_component<ReflectionProbe>();
    probe.resolution = 16;
    step();
    EXPECT_EQ(backend->target_draws, 0);  // only on request
    probe.render_probe();
    EXPECT_EQ(backend->target_draws, 6);
    EXPECT_EQ(probe.render_count(), 1u);
    const std::array<Rgba8, 6> seen{Rgba8{255, 0, 0, 255}, Rgba8{60, 0, 0, 255},  Rgba8{0, 255, 0, 255},
                                    Rgba8{0, 60, 0, 255},  Rgba8{0, 0, 255, 255}, Rgba8{0, 0, 60, 255}};
    for (int i = 0; i < ReflectionProbe::face_count; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(probe.face(i)->width(), 16);
        EXPECT_EQ(probe.face(i)->image().get_pixel(3, 3), seen[std::size_t(i)]);
    }
    // Its eye draws nothing on the screen between requests.
    EXPECT_TRUE(Camera::all_cameras().empty());
    probe.set_enabled(false);
    probe.render_probe();
    EXPECT_EQ(backend->target_draws, 6);

    // A copy draws through the eye it was copied with.
    probe.set_enabled(true);
    auto& copy = *instantiate(o).get_component<ReflectionProbe>();
    copy.render_probe();
    EXPECT_EQ(backend->target_draws, 12);
    EXPECT_EQ(copy.object().children().size(), 1u);
}

TEST_F(ReflectionProbeTest, HeadlessItCountsItsRendersAndSaysOnceThatNothingIsDrawn) {
    auto& probe = make_object("probe").add_component<ReflectionProbe>();
    probe.resolution = 100000;
    step();
    for (int i = 0; i < 3; ++i) probe.render_probe();
    EXPECT_EQ(probe.render_count(), 3u);
    EXPECT_EQ(log().count("nothing is drawn without a window"), 1u);
    EXPECT_EQ(probe.face(0)->width(), ReflectionProbe::max_resolution);
    EXPECT_EQ(probe.face(0)->image().get_pixel(0, 0), (Rgba8{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
