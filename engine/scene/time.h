#pragma once
// Time as the frame loop sees it. Engine::tick(dt) advances it once per frame; during fixed_update,
// delta() reads the fixed step.

#include <cstdint>

namespace engine {

class Time {
  public:
    // Scaled frame time: min(dt, maximum_delta) x time_scale (the fixed step inside fixed_update).
    [[nodiscard]] float delta() const { return m_in_fixed_step ? m_fixed_delta : m_delta; }
    // min(dt, maximum_delta), ignoring the time scale.
    [[nodiscard]] float unscaled_delta() const { return m_unscaled_delta; }
    // Scaled frame time smoothed over the last frames.
    [[nodiscard]] float smooth_delta() const { return m_smooth_delta; }
    // Scaled seconds since the engine started (the fixed-step clock inside fixed_update).
    [[nodiscard]] double time() const { return m_in_fixed_step ? m_fixed_time : m_time; }
    // Unscaled seconds since start, and the real seconds the frames reported (unclamped).
    [[nodiscard]] double unscaled_time() const { return m_unscaled_time; }
    [[nodiscard]] double real_time_since_startup() const { return m_real_time; }
    // Frames begun so far: 1 during the first frame.
    [[nodiscard]] std::uint64_t frame_count() const { return m_frame_count; }

    [[nodiscard]] float fixed_delta() const { return m_fixed_delta; }
    void set_fixed_delta(float seconds);
    [[nodiscard]] float time_scale() const { return m_time_scale; }
    // Negative scales are refused with an error; 0 freezes scaled time.
    void set_time_scale(float scale);
    [[nodiscard]] float maximum_delta() const { return m_maximum_delta; }
    void set_maximum_delta(float seconds);
    [[nodiscard]] bool in_fixed_step() const { return m_in_fixed_step; }

  private:
    friend class Engine;
    void begin_frame(float dt);

    float m_delta = 0.0f;
    float m_unscaled_delta = 0.0f;
    float m_smooth_delta = 0.0f;
    double m_time = 0.0;
    double m_fixed_time = 0.0;
    double m_unscaled_time = 0.0;
    double m_real_time = 0.0;
    std::uint64_t m_frame_count = 0;
    float m_fixed_delta = 0.02f;
    float m_time_scale = 1.0f;
    float m_maximum_delta = 1.0f / 3.0f;
    double m_fixed_accumulator = 0.0;  // scaled time not yet consumed by fixed steps
    bool m_in_fixed_step = false;
};

}  // namespace engine
