#pragma once
// A platform's audio capture: the machine's microphones, one open at a time, delivering mono float
// samples at the rate it was opened with. The desktop backend plugs SDL's capture in
// (set_capture_input); a headless run has none, so the microphone says there is no device.

#include <string>
#include <vector>

namespace engine {

class CaptureInput {
  public:
    virtual ~CaptureInput() = default;
    // The capture devices there are, by name; empty when the machine has no microphone.
    [[nodiscard]] virtual std::vector<std::string> devices() = 0;
    // Opens the device of that name (empty: the default) for mono float at `rate`; false (logged) when
    // it cannot. Opening again closes the one open before.
    virtual bool open(const std::string& device, int rate) = 0;
    virtual void close() = 0;
    // Appends what was captured since the last call.
    virtual void take(std::vector<float>& out) = 0;
};

// The capture the platform offers, null for none; the backend that plugs one unplugs it before it goes.
void set_capture_input(CaptureInput* input);
[[nodiscard]] CaptureInput* capture_input();

}  // namespace engine
