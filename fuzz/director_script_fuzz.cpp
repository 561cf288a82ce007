// Story scripts can come from the writable folder's config bundle. Any text reads as a script or as
// nothing: a read script's timed commands are numbered once each and in MessageCompare order, its kind
// is its last command's, and a failed read leaves the script empty. Every argument goes through the
// number and weight readers the commands use.
//
// An input may begin with "label:<name>\n" to choose the label read; otherwise it is "start".

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "director/director_args.h"
#include "director/director_ref.h"
#include "director/director_script.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "fuzz/labelled_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = read_labelled_input({reinterpret_cast<const char*>(data), size});
    if (!input) return 0;
    const std::string& label = input->label;
    const std::string_view text = input->script;
    // The whole document at once: nothing of a bad one.
    std::vector<labelled_director> whole;
    if (read_director_scripts(text, whole).result == director_read::outcome::bad_document && !whole.empty())
        std::abort();
    s_director script;
    const director_read read = read_director_script(text, label, script);
    if (read.result != director_read::outcome::ok) {
        if (!script.lists.empty() || !script.time_lists.empty() ||
            read.detail.empty() != (read.result == director_read::outcome::no_label))
            std::abort();
        return 0;
    }
    std::vector<bool> numbered(script.time_lists.size(), false);
    for (std::size_t i = 0; i < script.time_lists.size(); ++i) {
        const auto& timed = *script.time_lists[i];
        const auto guid = static_cast<std::size_t>(timed.m_guid);
        if (timed.m_guid < 0 || guid >= numbered.size() || numbered[guid]) std::abort();
        numbered[guid] = true;
        if (script.is_time_pos && i > 0 && MessageCompare(*script.time_lists[i - 1], timed) > 0) std::abort();
    }
    engine::Random random(1);
    for (const auto* list : {&script.lists, &script.time_lists}) {
        for (const auto& command : *list) {
            if (command->m_type.empty() && command->m_remove) std::abort();
            for (const std::string_view argument : command->m_string) {
                if (const auto numbers = parse_numbers(argument); numbers && numbers->empty()) std::abort();
            }
            if (const auto picked = weighted_pick(command->m_string, random);
                picked && *picked >= command->m_string.size())
                std::abort();
        }
    }
    return 0;
}
