#pragma once
// The seam between the engine and a renderer. A backend that can draw (the desktop window) installs
// itself for the run; from then on, in the render phase of every frame, the engine builds the
// frame's scene and interface records (scene_draw.h, ui_draw.h) and hands them over, so tasks that
// wait for the end of the frame see the frame drawn. Headless runs have no backend and draw nothing.
//
// capture_screen() gives the last frame drawn as an image (top row first): what the photo mode
// saves. Without a backend it is a black picture of the screen's size (logged once a run).

#include <memory>
#include <optional>

#include "engine/image/image.h"

namespace engine {

class Camera;
struct SceneFrame;
struct UIFrame;
class GlyphAtlas;

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void draw(const SceneFrame& scene, const UIFrame& ui) = 0;
    // Draws only the views that have a target texture, into their textures (the screen is left as
    // it is).
    virtual void draw_targets(const SceneFrame& scene) = 0;
    // The last frame drawn, top row first.
    [[nodiscard]] virtual Image read_frame() = 0;
};

// For this run (the next run starts without one); null uninstalls at once.
void install_render_backend(std::shared_ptr<RenderBackend> backend);
// Makes this run's render output (RunOrder::renderer), the last hook of the render phase; the run's
// start does this. It draws nothing until a backend is installed.
void join_renderer();
[[nodiscard]] bool has_render_backend();

[[nodiscard]] Image capture_screen();

// Draws one camera into a picture of this size now, through the backend's own drawing of target
// textures (what photos take). Nothing, with one error line, when no backend is installed (a
// headless run has no GL context to draw with).
[[nodiscard]] std::optional<Image> render_camera(Camera& camera, int width, int height);

// Seconds the last frame spent building records and drawing (benchmarks and the debug overlay).
[[nodiscard]] double last_render_seconds();

}  // namespace engine
