// Animator controller files on arbitrary bytes: whatever loads names only states and parameters it
// has, and its machine, driven by parameter changes and frames of every length the input picks, stays
// in a state with finite times and a cross-fade between 0 and 1.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_machine.h"
#include "engine/log.h"

namespace {

void check(const engine::AnimatorMachine& m) {
    const auto& c = m.controller();
    const auto n = int(c.states.size());
    if (m.current().state < 0 || m.current().state >= n || !std::isfinite(m.current().time)) std::abort();
    if (m.in_transition() && (m.next().state >= n || !std::isfinite(m.next().time))) std::abort();
    if (!(m.transition_progress() >= 0.0f && m.transition_progress() <= 1.0f)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::set_log_to_stderr(false);
    // The document runs up to the first zero byte; the rest drives the machine.
    std::size_t end = 0;
    while (end < size && data[end] != 0) ++end;
    auto controller =
        engine::AnimatorController::from_bytes(std::vector<std::uint8_t>(data, data + end), "fuzz");
    if (!controller) return 0;
    const auto states = int(controller->states.size());
    const auto parameters = int(controller->parameters.size());
    if (controller->default_state < 0 || controller->default_state >= states) std::abort();
    for (const auto& t : controller->transitions) {
        if (t.from < -1 || t.from >= states || t.to < 0 || t.to >= states || !(t.duration >= 0.0f))
            std::abort();
        for (const auto& k : t.conditions) {
            if (k.parameter < 0 || k.parameter >= parameters) std::abort();
        }
    }
    engine::AnimatorMachine machine(controller);
    check(machine);
    for (std::size_t i = end + 1; i + 1 < size; i += 2) {
        const std::uint8_t op = data[i], arg = data[i + 1];
        switch (op % 4) {
            case 0:
                if (parameters > 0) machine.set_value(arg % parameters, float(arg) / 16.0f - 4.0f);
                break;
            case 1:
                machine.play(arg % states, float(arg) / 64.0f);
                break;
            case 2:
                machine.cross_fade(arg % states, float(arg) / 100.0f, 0.0f);
                break;
            default:
                machine.step(float(arg) / 200.0f);
                break;
        }
        check(machine);
    }
    return 0;
}
