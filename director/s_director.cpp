/*
 * Tells when a script has nothing left to run, and compares timed commands.
 */
#include "director/s_director.h"

#include <algorithm>

bool s_director::finished() const {
    if (!is_time_pos) return pos >= static_cast<std::int32_t>(lists.size());
    // With no timed commands this is true at once, as all_of holds on an empty list.
    return std::all_of(time_lists.begin(), time_lists.end(), [](const auto& m) { return m->m_remove; });
}

int MessageCompare(const s_command& a, const s_command& b) {
    if (a.time > b.time) return 1;
    if (a.time < b.time) return -1;
    if (a.m_guid < b.m_guid) return -1;
    if (a.m_guid > b.m_guid) return 1;
    return 0;
}
