#pragma once
// What each pass of the window's frames costs, measured directly: while it runs, the renderer waits
// for the GL to finish its work at every change of pass (glFinish), so the time between two changes
// is the pass's own, vertex work and rasterising included. Frames are slower while it runs: for
// benchmarks, off otherwise. It also counts the triangles and draws each pass asks for.

#include <array>
#include <chrono>
#include <cstddef>

namespace engine {

enum class RenderPass {
    setup,    // clears, the bone upload, the frame buffers
    shadow,   // the sun's shadow map
    depth,    // the still meshes' depth, laid down before their colour
    still,    // the cameras' meshes that are not skinned
    skinned,  // the cameras' skinned meshes
    outline,  // toon outlines (the inverted hulls)
    effects,  // particles, trails and lines
    ui,       // the interface
    present,  // the copy to the window and the swap
};
inline constexpr std::size_t kRenderPasses = std::size_t(RenderPass::present) + 1;

struct PassTotals {
    std::array<double, kRenderPasses> seconds{};
    std::array<long long, kRenderPasses> triangles{};
    std::array<long long, kRenderPasses> draws{};
    long long frames = 0;
};

class PassClock {
  public:
    // `finish` waits for the GL to complete everything asked so far.
    explicit PassClock(void (*finish)()) : m_finish(finish) {}

    void set_running(bool on);
    [[nodiscard]] bool running() const { return m_running; }
    // The work asked from now on belongs to `pass`.
    void enter(RenderPass pass);
    void count(RenderPass pass, std::size_t indices);
    // The frame is presented: its last pass ends here.
    void end_frame();
    [[nodiscard]] const PassTotals& totals() const { return m_totals; }
    void reset() { m_totals = {}; }

  private:
    using Clock = std::chrono::steady_clock;
    void (*m_finish)();
    bool m_running = false;
    RenderPass m_pass = RenderPass::setup;
    Clock::time_point m_since{};
    PassTotals m_totals;
};

}  // namespace engine
