#pragma once
// An operation that finishes some frames later (an HTTP request, a scene or resource load). Resumable
// tasks await it; the engine polls is_done() once per frame on the main thread.

namespace engine {

class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    [[nodiscard]] virtual bool is_done() const = 0;
    // 0..1; operations that cannot tell report 0 until done.
    [[nodiscard]] virtual float progress() const { return is_done() ? 1.0f : 0.0f; }
};

}  // namespace engine
