// Speak texts come from story scripts a download can replace. Any text parses without a crash; every
// queued syllable is one of the list and carries finite settings; expressions it points at exist.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "heroine/speak_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> syllables = {"src", "a",   "o",   "e",  "i",
                                                       "ni",  "hao", "wan", "你", "好"};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const speak_text line = parse_speak_text(text, syllables);
    for (const auto& s : line.syllables) {
        if (std::find(syllables.begin(), syllables.end(), s.syllable) == syllables.end()) std::abort();
        if (!std::isfinite(s.wait) || !std::isfinite(s.speed) || !std::isfinite(s.length)) std::abort();
        if (s.expression && *s.expression >= line.expressions.size()) std::abort();
    }
    // A text read whole ends with the tail's four rest mouths.
    if (line.refused_at.empty()) {
        if (line.syllables.size() < 4) std::abort();
        for (std::size_t k = line.syllables.size() - 4; k < line.syllables.size(); ++k)
            if (line.syllables[k].syllable != "src") std::abort();
    }
    return 0;
}
