// Input scripts from arbitrary bytes: words, quotes, two-word command names, waits. Checks: nothing
// crashes, every word of a call has its start, and rest_after stays inside the line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log.h"
#include "engine/runner/input_script.h"
#include "engine/runner/script_commands.h"

namespace {

bool check_call(const engine::ScriptCall& call) {
    if (call.word_starts.size() < call.words.size()) __builtin_trap();
    for (std::size_t n = 0; n <= call.words.size() + 1; ++n) {
        const std::string_view rest = call.rest_after(n);
        if (!rest.empty() && (rest.data() < call.line.data() ||
                              rest.data() + rest.size() > call.line.data() + call.line.size())) {
            __builtin_trap();
        }
    }
    return call.words.size() % 2 == 0;  // some lines fail on purpose
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        engine::set_log_to_stderr(false);
        for (const char* name : {"click", "type", "key", "dump ui", "dump"})
            engine::ScriptCommands::add(name, check_call);
        return true;
    }();
    (void)ready;
    engine::InputScript script(std::string_view(reinterpret_cast<const char*>(data), size));
    // A thousand frames of a second each; a wait past that ends the script.
    script.set_time_limit(1000.0);
    for (int frame = 0; frame < 1000 && !script.finished(); ++frame) script.advance(1.0);
    if (!script.finished() && script.ended_early()) __builtin_trap();
    return 0;
}
